#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// One character, or one inline sprite, with the style that the tags around it gave it.
struct StyledCharacter {
    char32_t Code = 0;
    /// The size as a multiple of the text's own font size.
    float Scale = 1;
    bool Bold = false;
    bool Underline = false;
    std::optional<Color> Tint;
    /// An index into `StyledText::Links`, or -1.
    int Link = -1;
    /// An index into `StyledText::Sprites`, or -1.
    int Sprite = -1;
    /// A sprite is one em high and this many wide.
    float SpriteAspect = 1;
};

struct TextLink {
    std::string Id;
    /// What the player sees of the link.
    std::string Text;
};

/// A text taken apart into characters, ready to be laid out.
struct StyledText {
    /// Takes every character as it stands.
    static StyledText Plain(std::string_view text);

    /// Reads the tags `<b>`, `<u>`, `<size=40>`, `<size=130%>`, `<color=#RRGGBB[AA]>` and `<link=id>`, each with its
    /// closing tag, and `<sprite name=icons/star>`, `<br>` and `<lt>`. Anything else is shown as it stands.
    static StyledText Tagged(std::string_view text, float fontSize);

    /// The characters without tags and sprites.
    std::string Visible() const;

    std::vector<StyledCharacter> Characters;
    std::vector<TextLink> Links;
    std::vector<std::string> Sprites;
};

/// Makes a player's own text safe to put inside a tagged text.
std::string EscapeTags(std::string_view text);

}  // namespace engine
