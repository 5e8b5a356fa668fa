/*
 * Converts a page of HTML into text tags by an ordered list of replacements, then lays animation
 * players over the marker lines that the conversion leaves in the text. SetRawContent drives this:
 * it measures the separator, converts, sets the text, makes the players and places them. Update
 * repeats the whole path when the text's width changes and merely moves the players when its
 * height does. The marker line is a contract between the replacement rules, SetGif and PlaceGifs,
 * so its wording and spacing must change in step.
 */
#include "game/tutorial/knowledge/content_creator.h"

#include <cmath>
#include <regex>

#include "engine/injection/container.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/animated_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/tutorial/knowledge/tutorial_content.h"
#include "game/tutorial/knowledge/window_tutorial_service.h"

namespace plonx {
namespace {

// Stand-ins for "<" and ">" in the tags of links, which the rules that strip HTML leave alone.
constexpr std::string_view OpenMark = "\xF0\x93\x86\xA3";
constexpr std::string_view CloseMark = "\xF0\x93\x86\xA6";
constexpr std::string_view RuleCharacter = "\xE2\x80\x94";

struct Rule {
    std::regex Pattern;
    std::string Replacement;
};

std::string Marked(std::string_view tag) {
    return fmt::format("{}{}{}", OpenMark, tag, CloseMark);
}

/// The rules up to the rule of a line, in their order. The pictures and the marks follow by hand.
const std::vector<Rule>& HtmlRules() {
    // Order matters: the picture rule for animations needs the closing paragraph tag, so it must
    // run before the rule that strips those tags. Its 33 spaces and its wording must equal the
    // prefix that SetGif removes. A source ending in "howto:07.gif" becomes a line of 33 spaces
    // and "Play gif animation 07.gif", with blank lines around it to make room for the player.
    return Once([] {
        const std::string link = Marked("link=$1") + Marked("color=#FDD221") + Marked("u") + "$2" + Marked("/u") +
                                 Marked("/color") + Marked("/link");
        const std::string gif =
            std::string(6, '\n') + std::string(33, ' ') + "Play gif animation $1" + std::string(8, '\n');
        return std::vector<Rule>{
            {std::regex(R"re(<a href="[^"]+" class="wikilink1" title="[^"]+" data-wiki-id="([^"]+)">([^<]+)</a>)re"),
             link},
            {std::regex(R"re(<img\s+src="/_media/howto:(\d{2}\.gif)"[^>]*>\s*</p>)re"), gif},
            {std::regex(R"re(<p>|</p>)re"), ""},
            {std::regex(R"re(<div.*?>|</div>)re"), ""},
            {std::regex(R"re(<br/>)re"), ""},
            {std::regex(R"re(&#039;)re"), "'"},
        };
    });
}

const std::regex& HeadingRule() {
    // The title must stand on one line, as "." does not match a line break here. The id is
    // matched, but dropped.
    return Once([] { return std::regex(R"re(<h1[^>]*id="([^"]*)"[^>]*>(.*?)</h1>)re"); });
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// Each line, with its end.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    // The visitor gets the line without its line break, and the offset where it starts: "a\nb"
    // gives "a" at 0 and "b" at 2. Empty text gives one empty line, and so does the end of a text
    // that closes with a line break.
    size_t begin = 0;
    while (begin <= text.size()) {
        const size_t end = std::min(text.find('\n', begin), text.size());
        visit(text.substr(begin, end - begin), begin);
        if (end == text.size()) {
            break;
        }
        begin = end + 1;
    }
}

}  // namespace

std::vector<TutorialPageConverter::ImageMatch> TutorialPageConverter::FindImages(std::string_view line) {
    // As "<img.*((?<=:)(?<name>[^:]*)\..*(?=\?)).*>" would match: greedy, so the name follows the last ":" that has a
    // "." after it with a "?" further on and a ">" after that, and the match runs to the line's last ">".
    const size_t begin = line.find("<img");
    const size_t end = line.rfind('>');
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin + 4) {
        return {};
    }
    const size_t lastQuestion = line.rfind('?', end);
    if (lastQuestion == std::string_view::npos || lastQuestion < begin + 4) {
        return {};
    }
    // Tries the colons from the last one before the "?" backwards, until one has a dot between
    // itself and the next colon or the "?".
    for (size_t colon = line.rfind(':', lastQuestion); colon != std::string_view::npos && colon >= begin + 4;
         colon = colon == 0 ? std::string_view::npos : line.rfind(':', colon - 1)) {
        const size_t nameEnd = std::min(line.find(':', colon + 1), line.size());
        const size_t dotLimit = std::min(nameEnd, lastQuestion);
        // The last dot ends the name, so "icons:tree.big.png?w=64" gives "tree.big".
        const size_t dot = line.substr(0, dotLimit).rfind('.');
        if (dot != std::string_view::npos && dot > colon) {
            return {{begin, end + 1, std::string(line.substr(colon + 1, dot - colon - 1))}};
        }
    }
    return {};
}

int TutorialPageConverter::ImageSize(std::string_view content,
                                     const std::function<bool(std::string_view)>& isKnownSprite) {
    // A page without pictures keeps the base size.
    int size = BaseSize;
    ForEachLine(content, [&](std::string_view line, size_t) {
        for (const ImageMatch& image : FindImages(line)) {
            size = isKnownSprite(image.Name) ? LocationSize : BaseSize;
        }
    });
    return size;
}

std::string TutorialPageConverter::Convert(std::string_view content, const std::string& separator,
                                           const std::function<bool(std::string_view)>& isKnownSprite) {
    // Taken from the untouched page, and used for each picture in it, whichever picture decided
    // it.
    const int imageSize = ImageSize(content, isKnownSprite);
    std::string text(content);
    for (const Rule& rule : HtmlRules()) {
        text = std::regex_replace(text, rule.Pattern, rule.Replacement);
    }
    ReplaceAll(text, "<hr />", separator);
    text = std::regex_replace(text, HeadingRule(), "<size=56><b>$2</b></size>");

    std::string pictured;
    pictured.reserve(text.size());
    ForEachLine(text, [&](std::string_view line, size_t begin) {
        if (begin > 0) {
            // ForEachLine drops the line breaks, so they are put back before each line but the
            // first.
            pictured += '\n';
        }
        const auto images = FindImages(line);
        if (images.empty()) {
            pictured += line;
            return;
        }
        const ImageMatch& image = images.front();
        pictured += line.substr(0, image.Begin);
        // With a size of 500 and the name "cat", the tag becomes <size=500%><sprite
        // name="cat"></size>, and the text on both sides of it stays.
        pictured += fmt::format("<size={}%><sprite name=\"{}\"></size>", imageSize, image.Name);
        pictured += line.substr(image.End);
    });
    // The links get their real brackets last: FindImages runs to a line's last ">", and would
    // otherwise swallow a link that follows a picture.
    ReplaceAll(pictured, OpenMark, "<");
    ReplaceAll(pictured, CloseMark, ">");
    return pictured;
}

std::string TutorialPageConverter::LinkTarget(std::string_view id) {
    std::string_view last;
    size_t begin = 0;
    while (begin <= id.size()) {
        const size_t end = std::min(id.find(':', begin), id.size());
        // Empty parts are passed over: "howto:07.gif" gives "07.gif", "a:b:" gives "b", and ":"
        // gives an empty string.
        if (end > begin) {
            last = id.substr(begin, end - begin);
        }
        begin = end + 1;
    }
    return std::string(last);
}

void ContentCreator::Construct(Container& container) {
    _uiTutorialFactory = container.TryResolve<UITutorialTutorialFactory>();
}

void ContentCreator::Start() {
    for (const std::string& name : spriteAsset) {
        _sprites.emplace(name, Sprite::Load(name));
    }
}

const std::string& ContentCreator::Separator() {
    // A window that has just been made is laid out only at the end of the frame: the rule is measured again then.
    const float boxWidth = UiRect::Of(text->GetNode()).Width();
    if (_separator.empty() || boxWidth != _separatorWidth) {
        _separatorWidth = boxWidth;
        // The text itself serves as the ruler, which overwrites what it shows, so the caller has
        // to set its content afterwards.
        text->SetText(RuleCharacter);
        const float width = text->PreferredSize(Axis::Horizontal);
        // Rounded down so that the rule does not wrap: a box of 1000 and a character of 48 give
        // 20. A character without width gives an empty rule, which is measured again at the next
        // call.
        _lineSymbolCount = width > 0 ? static_cast<int>(std::floor(boxWidth / width)) : 0;
        _separator.clear();
        for (int i = 0; i < _lineSymbolCount; ++i) {
            _separator += RuleCharacter;
        }
    }
    return _separator;
}

void ContentCreator::SetRawContent(const std::string& content) {
    for (const Ref<AnimatedImage>& player : std::exchange(_gifElements, {})) {
        if (player) {
            player->GetNode().Destroy();
        }
    }
    _rawContent = content;
    const std::string& separator = Separator();
    const auto isKnown = [this](std::string_view name) {
        // The list of names is asked too, because a page may be set before Start has loaded the
        // sprites.
        return _sprites.contains(name) || std::ranges::find(spriteAsset, name) != spriteAsset.end();
    };
    const std::string page = TutorialPageConverter::Convert(content, separator, isKnown);
    text->SetText(page);
    if (!page.empty()) {
        SetGif();
    }
}

void ContentCreator::SetGif() {
    // Cleared here as well, since this can be called without SetRawContent.
    for (const Ref<AnimatedImage>& player : std::exchange(_gifElements, {})) {
        if (player) {
            player->GetNode().Destroy();
        }
    }
    const std::string visible = text->VisibleText();
    const std::string prefix = _spacePattern + std::string(TutorialPageConverter::GifMarker) + " ";
    ForEachLine(visible, [&](std::string_view line, size_t) {
        if (line.find(TutorialPageConverter::GifMarker) == std::string_view::npos) {
            return;
        }
        std::string name(line);
        // What remains of the line is the animation's name, such as "07.gif".
        ReplaceAll(name, prefix, "");
        auto& player = Instantiate(animatedImage, text->GetNode()).RequireComponent<AnimatedImage>();
        UiRect& rect = UiRect::Of(player.GetNode());
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        // Kept even when no animation is found below, so that the players still pair with the
        // markers by position.
        _gifElements.emplace_back(player);
        if (const FramesContainer* frames = gifContainer ? gifContainer->GetFrameContainer(name) : nullptr) {
            player.Play(frames->ListFrames);
        } else {
            Log::Error("No animation is named \"{}\"", name);
        }
    });
    _placedFor = {-1, -1};
    PlaceGifs();
}

void ContentCreator::Update() {
    // The separator's length depends on the width, so the page is converted anew. Separator stores
    // the new width, which ends the repetition. The copy keeps the argument apart from the member
    // that SetRawContent assigns.
    if (!_rawContent.empty() && UiRect::Of(text->GetNode()).Width() != _separatorWidth) {
        SetRawContent(std::string(_rawContent));
        return;
    }
    if (!_gifElements.empty() && UiRect::Of(text->GetNode()).Size() != _placedFor) {
        PlaceGifs();
    }
}

void ContentCreator::PlaceGifs() {
    const UiRect& rect = UiRect::Of(text->GetNode());
    _placedFor = rect.Size();
    // The marker's first letter, wherever wrapping has put its line.
    std::u32string marker;
    for (const char c : TutorialPageConverter::GifMarker) {
        marker += static_cast<char32_t>(c);
    }
    const auto characters = text->Layout().Characters();
    size_t player = 0;
    // The nth marker found belongs to the nth player, in the order in which SetGif made them.
    for (size_t i = 0; i + marker.size() <= characters.size() && player < _gifElements.size(); ++i) {
        bool matches = true;
        for (size_t k = 0; k < marker.size() && matches; ++k) {
            matches = characters[i + k].Character.Code == marker[k];
        }
        if (!matches) {
            continue;
        }
        // The index advances even for a player that is gone, so the later ones keep their own
        // markers.
        if (const Ref<AnimatedImage>& image = _gifElements[player++]) {
            // Turns a height within the box into an offset from its top edge, where the player is
            // anchored: a pen at 650 in a box of 800 gives -150.
            const float fromTop = characters[i].Pen.y - rect.Height();
            UiRect::Of(image->GetNode()).SetAnchoredPosition({0, fromTop});
        }
        // Together with the loop's own step, this skips the whole marker.
        i += marker.size() - 1;
    }
}

void ContentCreator::OnPointerClick(const PointerEvent& event) {
    const TextLink* link = text->LinkAt(event.Position);
    if (!link || !_uiTutorialFactory) {
        return;
    }
    const std::string part = TutorialPageConverter::LinkTarget(link->Id);
    // An id ending in "07.gif" opens the hint for that animation, while "tools:copy_tool" opens
    // the library window on "COPY TOOL".
    if (part.find(".gif") != std::string::npos) {
        _uiTutorialFactory->CreateTutorialRoadSignMicroHint(part);
    } else {
        _uiTutorialFactory->CreateTutorialWindow(TutorialType::Library, TutorialDisplayName(part));
    }
}

}  // namespace plonx
