/*
 * Judges names and descriptions, and turns the verdicts into text for the player. Each check tests
 * the length before the characters, so a text that breaks both rules is reported as
 * IncorrectLength. None of the checks returns WrongName, which has a message for names only. The
 * length messages are built from the same constants that the checks use, so a changed limit shows
 * in both.
 */
#include "game/saves/registers/validation_status.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "engine/storage/files.h"

namespace plonx {
namespace {

using enum ValidationErrorType;

bool IsWhiteSpace(char32_t c) {
    // These are the blanks outside the two ranges below, starting with the ordinary space. The
    // zero width space, U+200B, lies just past the second range and does not count as white space.
    constexpr std::u32string_view Others = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= U'\t' && c <= U'\r') || (c >= U'\u2000' && c <= U'\u200A') || Others.find(c) != Others.npos;
}

bool IsLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

bool IsSeparator(char32_t c) {
    return c == U'-' || IsWhiteSpace(c);
}

/// Spaces count towards the maximum but not towards the minimum.
bool HasLengthWithin(std::u32string_view name, std::size_t minimum, std::size_t maximum) {
    const std::size_t length = engine::Utf16Length(name);
    const auto spaces = static_cast<std::size_t>(std::ranges::count(name, U' '));
    // The first test also turns away an empty name, since all_of is true of nothing. Only the
    // ordinary space is deducted, and it takes one unit, so the subtraction cannot wrap. "a b" has
    // length 3 and one space, which leaves 2: too short for a save's title, but enough for a
    // construction.
    return !std::ranges::all_of(name, IsWhiteSpace) && length - spaces >= minimum && length <= maximum;
}

[[noreturn]] void ThrowNoMessage(ValidationErrorType type) {
    throw std::out_of_range(fmt::format("_validationErrorType {} has no message", static_cast<int>(type)));
}

std::string LengthMessage(std::size_t minimum, std::size_t maximum) {
    return fmt::format("Incorrect length. The name length can be from {0} to {1} characters.", minimum, maximum);
}

}  // namespace

ValidationErrorType ValidationStatus::NameValidation(std::string_view fileName) {
    const std::u32string name = engine::DecodeUtf8(fileName);
    if (!HasLengthWithin(name, MinimumTitle, MaximumTitle)) {
        return IncorrectLength;
    }
    // False at the start and after a separator, so a name can neither begin with one nor hold two
    // in a row. "ab-1" passes, while "ab--1" is refused at its second hyphen.
    bool mayBeSeparator = false;
    for (const char32_t character : name) {
        if (!IsLetterOrDigit(character) && !(mayBeSeparator && IsSeparator(character))) {
            return ProhibitedCharacter;
        }
        mayBeSeparator = IsLetterOrDigit(character);
    }
    // The loop lets a last separator through, as in "abc-", so the end is tested here. The length
    // check has already refused an empty name, which back() could not take.
    return IsLetterOrDigit(name.back()) ? ValidationCorrect : ProhibitedCharacter;
}

ValidationErrorType ValidationStatus::ConstructionNameValidation(std::string_view fileName) {
    // The length is that of the bare name; the extension added below is not counted.
    if (!HasLengthWithin(engine::DecodeUtf8(fileName), MinimumConstructionTitle, MaximumConstructionTitle)) {
        return IncorrectLength;
    }
    // With its extension even ".." is an ordinary name.
    return engine::IsPlainFileName(std::string(fileName) + ".sm") ? ValidationCorrect : ProhibitedCharacter;
}

ValidationErrorType ValidationStatus::DescriptionValidation(std::string_view text) {
    // There is no test against the minimum, which is 0: an empty text passes here and again below.
    // Unlike in a save's name, separators may be repeated or stand at either end.
    if (engine::Utf16Length(text) > MaximumDescription) {
        return IncorrectLength;
    }
    const auto isAllowed = [](char32_t c) {
        return IsLetterOrDigit(c) || IsSeparator(c) || c == U',' || c == U'.' || c == U'!' || c == U'?';
    };
    return std::ranges::all_of(engine::DecodeUtf8(text), isAllowed) ? ValidationCorrect : ProhibitedCharacter;
}

std::string ValidationStatus::GetNameStatusInfo(ValidationErrorType type) {
    switch (type) {
        case ProhibitedCharacter:
            return "Prohibited character. The name can only consist of Latin characters and numbers.";
        case IncorrectLength:
            return LengthMessage(MinimumTitle, MaximumTitle);
        case WrongName:
            return "Incorrect name. Name has already been used.";
        case ValidationCorrect:
            return "Name correct";
    }
    // All four verdicts return above, so only a number cast to the type from outside them gets
    // here.
    ThrowNoMessage(type);
}

std::string ValidationStatus::GetConstructionNameStatusInfo(ValidationErrorType type) {
    // Any letter may be in the name of a construction, so the message for saves would send the player astray.
    switch (type) {
        case ProhibitedCharacter:
            return "Prohibited character. The name cannot hold a slash.";
        case IncorrectLength:
            return LengthMessage(MinimumConstructionTitle, MaximumConstructionTitle);
        default:
            return GetNameStatusInfo(type);
    }
}

std::string ValidationStatus::GetDescriptionStatusInfo(ValidationErrorType type) {
    switch (type) {
        case ProhibitedCharacter:
            return "Prohibited character. The description can only Latin characters, numbers, dash, comma, dot and !?.";
        case IncorrectLength:
            return fmt::format("Description should be between {0} and {1} symbols count and not be white space",
                               MinimumDescription, MaximumDescription);
        case ValidationCorrect:
            return "Description correct";
        case WrongName:
            break;
    }
    ThrowNoMessage(type);
}

}  // namespace plonx
