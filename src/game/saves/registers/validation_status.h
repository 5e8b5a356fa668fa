#pragma once

#include <string>
#include <string_view>

namespace plonx {

/// The verdict on a name or a description.
enum class ValidationErrorType { ProhibitedCharacter = 0, IncorrectLength = 1, WrongName = 2, ValidationCorrect = 3 };

/// The rules for the names and descriptions of saves, and what the player is told. Lengths count UTF-16 units.
class ValidationStatus {
public:
    static constexpr std::size_t MinimumTitle = 3;
    static constexpr std::size_t MaximumTitle = 32;
    static constexpr std::size_t MinimumDescription = 0;
    static constexpr std::size_t MaximumDescription = 256;
    static constexpr std::size_t MinimumConstructionTitle = 2;
    static constexpr std::size_t MaximumConstructionTitle = 256;

    /// Latin letters and digits, with single hyphens or spaces between them.
    static ValidationErrorType NameValidation(std::string_view fileName);
    /// Anything that stays inside its folder as a file name.
    static ValidationErrorType ConstructionNameValidation(std::string_view fileName);
    static ValidationErrorType DescriptionValidation(std::string_view text);

    /// These throw std::out_of_range for a verdict that has no message, such as WrongName for a description.
    static std::string GetNameStatusInfo(ValidationErrorType type);
    static std::string GetConstructionNameStatusInfo(ValidationErrorType type);
    static std::string GetDescriptionStatusInfo(ValidationErrorType type);
};

}  // namespace plonx
