/*
 * Supplies the tutorial's chapter titles and turns page names into the capitals under which they
 * are displayed. The capitals are worked out on code points, not bytes, so that letters beyond
 * ASCII change too.
 */
#include "game/tutorial/knowledge/tutorial_content.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/utf8.h"

namespace plonx {

std::string TutorialNameTypeExtenstion::GetName(TutorialType type) {
    switch (type) {
        case TutorialType::Library:
            return "LIBRARY";
        case TutorialType::Locations:
            return "LOCATIONS";
        case TutorialType::ObjectMenu:
            return "OBJECT MENU";
        case TutorialType::Settings:
            return "SETTINGS";
        case TutorialType::Tools:
            return "TOOLS";
        case TutorialType::Howto:
            return "HOWTO";
        case TutorialType::Empty:
            return "OTHERS";
    }
    // Reached by a value outside the enumeration. As the switch has no default, compilers can warn
    // when a new chapter lacks a title.
    throw std::out_of_range("_tutorialType");
}

std::string UpperCase(std::string_view text) {
    std::u32string characters = engine::DecodeUtf8(text);
    for (char32_t& c : characters) {
        if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F)) {
            c -= 0x20;
        } else if (c >= 0x450 && c <= 0x45F) {
            // This Cyrillic run lies 0x50 above its capitals: 0x451 becomes 0x401.
            c -= 0x50;
        } else if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
            // Latin Extended-A pairs its letters, the capital first, except in two runs that start on a capital.
            const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
            // Small letters are odd outside the two runs and even inside them: 0x101 becomes
            // 0x100, and 0x13A becomes 0x139.
            if ((c % 2 == 1) != oddRun) {
                --c;
            }
        }
    }
    return engine::EncodeUtf8(characters);
}

std::string TutorialDisplayName(std::string_view name) {
    std::string display(name);
    std::ranges::replace(display, '_', ' ');
    return UpperCase(display);
}

}  // namespace plonx
