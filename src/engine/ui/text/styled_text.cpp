/*
 * Parses tagged text into a flat list of characters that each carry their finished style, with
 * links and sprites in side lists that the characters index. TagReader walks the text once: a tag
 * it accepts changes the current state or adds a character, and everything else is appended as it
 * stands. Sizes and colours have a stack each, and bold and underline a counter each, so tags of
 * different kinds may overlap without closing in order.
 */
#include "engine/ui/text/styled_text.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/text.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr char32_t SpriteCharacter = 0xFFFC;
constexpr float LargestScale = 20;

// Only a surrounding pair of quotes is removed; a single quote mark stays part of the value.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view value) {
    constexpr size_t OpaqueLength = 7;
    constexpr size_t TranslucentLength = 9;
    if (!value.starts_with('#') || (value.size() != OpaqueLength && value.size() != TranslucentLength)) {
        return std::nullopt;
    }
    const auto bits = ParseNumber<uint32_t>(value.substr(1), 16);
    if (!bits) {
        return std::nullopt;
    }
    // With nine characters the lowest byte is the alpha: #11223380 gives the colour 0x112233 and
    // an alpha of 128 / 255, about 0.5.
    return value.size() == OpaqueLength ? Color::FromHex(*bits)
                                        : Color::FromHex(*bits >> 8).WithAlpha(static_cast<float>(*bits & 0xFF) / 255);
}

// Both notations become a multiple of the font size: 130% gives 1.3, and 40 at a font size of 32
// gives 1.25. An unreadable number counts as 0, which the range check refuses along with negative
// and oversized values.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const float number = ParseNumber<float>(value.substr(0, value.size() - (percent ? 1 : 0))).value_or(0);
    const float scale = number / (percent ? 100 : fontSize);
    return scale > 0 && scale <= LargestScale ? std::optional(scale) : std::nullopt;
}

/// Turns a tagged text into styled characters. Each kind of tag nests on its own.
class TagReader {
public:
    explicit TagReader(float fontSize) : _fontSize(fontSize) {}

    StyledText Read(std::string_view text) {
        for (size_t offset = 0; offset < text.size();) {
            // The search stops at a second opening bracket too, so a stray one is plain text and
            // cannot swallow the tag after it.
            const size_t close = text[offset] == '<' ? text.find_first_of("<>", offset + 1) : std::string_view::npos;
            const bool closed = close != std::string_view::npos && text[close] == '>';
            if (closed && Apply(text.substr(offset + 1, close - offset - 1))) {
                offset = close + 1;
            } else {
                // A refused tag loses nothing: its bracket is appended here, and the loop goes on
                // with the character after it.
                Append(ReadUtf8(text, offset));
            }
        }
        return std::move(_result);
    }

private:
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        const size_t equals = tag.find('=');
        return equals == std::string_view::npos ? Open(tag)
                                                : Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
    }

    bool Open(std::string_view name) {
        if (name == "b") {
            ++_bold;
        } else if (name == "u") {
            ++_underline;
        } else if (name == "br") {
            Append('\n');
        } else if (name == "lt") {
            Append('<');
        } else {
            return false;
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "size") {
            // The scale refers to the text's own font size, not to the enclosing tag: 200% inside
            // 50% gives 2, not 1.
            return Push(_scales, ParseScale(value, _fontSize));
        }
        if (name == "color") {
            return Push(_tints, ParseColor(value));
        }
        if (name == "link") {
            // Links do not nest. A second one takes over from the first, and one closing tag ends
            // both.
            _link = static_cast<int>(_result.Links.size());
            _result.Links.push_back({std::string(value), {}});
            return true;
        }
        if (name == "sprite name") {
            // The index is taken before the name is added, so it is that of the new entry.
            Append(SpriteCharacter).Sprite = static_cast<int>(_result.Sprites.size());
            _result.Sprites.emplace_back(value);
            return true;
        }
        return false;
    }

    bool Close(std::string_view name) {
        if (name == "b") {
            // A surplus closing tag is consumed but must not push the counter below zero, or the
            // next opening tag would have no effect.
            _bold = std::max(0, _bold - 1);
        } else if (name == "u") {
            _underline = std::max(0, _underline - 1);
        } else if (name == "size") {
            Pop(_scales);
        } else if (name == "color") {
            Pop(_tints);
        } else if (name == "link") {
            _link = -1;
        } else {
            return false;
        }
        return true;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);
        }
        // False makes Read show the whole tag as text.
        return value.has_value();
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    // The reference returned holds only until the next call, which may move the characters in
    // memory.
    StyledCharacter& Append(char32_t code) {
        // The open link is the last in the list, because entries are added only when a link opens.
        if (_link >= 0 && code != SpriteCharacter) {
            _result.Links.back().Text += EncodeUtf8({&code, 1});
        }
        StyledCharacter& character = _result.Characters.emplace_back();
        character.Code = code;
        character.Scale = _scales.empty() ? 1 : _scales.back();
        character.Bold = _bold > 0;
        character.Underline = _underline > 0;
        character.Link = _link;
        if (!_tints.empty()) {
            character.Tint = _tints.back();
        }
        return character;
    }

    float _fontSize;
    StyledText _result;
    int _bold = 0;
    int _underline = 0;
    int _link = -1;
    std::vector<float> _scales;
    std::vector<Color> _tints;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text) {
    StyledText plain;
    for (size_t offset = 0; offset < text.size();) {
        plain.Characters.emplace_back().Code = ReadUtf8(text, offset);
    }
    return plain;
}

StyledText StyledText::Tagged(std::string_view text, float fontSize) {
    return TagReader(fontSize).Read(text);
}

std::string StyledText::Visible() const {
    std::u32string visible;
    for (const StyledCharacter& character : Characters) {
        // Sprites are told by their index, not their code, so a U+FFFC written in the text itself
        // is kept.
        if (character.Sprite < 0) {
            visible += character.Code;
        }
    }
    return EncodeUtf8(visible);
}

std::string EscapeTags(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        // Going byte by byte is enough, because in UTF-8 this byte never occurs inside a longer
        // character. The closing bracket needs no escape, since it means nothing without an
        // opening one.
        escaped += byte == '<' ? std::string_view("<lt>") : std::string_view(&byte, 1);
    }
    return escaped;
}

}  // namespace engine
