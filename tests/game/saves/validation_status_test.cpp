/*
 * Pins down which names and descriptions the validators accept, which error they give for the
 * others, and how some of those errors are put into words. Save names and construction names are
 * judged side by side, since the same text can pass as one and fail as the other.
 */
#include <gtest/gtest.h>

#include "game/saves/registers/validation_status.h"

namespace plonx {
namespace {

using enum ValidationErrorType;

TEST(ValidationStatus, JudgesNamesOfSavesAndOfConstructions) {
    struct Case {
        std::string Name;
        ValidationErrorType AsSave;
        ValidationErrorType AsConstruction;
    };
    // The longest save name is 32 characters and the longest construction name 256, so 33 and 257
    // are the first to fail. Constructions still refuse a slash and a null character. The last
    // name is given its length of 4, because a plain literal would end at the null and leave only
    // "ab".
    const Case cases[] = {
        {"", IncorrectLength, IncorrectLength},
        {"\t\t\t", IncorrectLength, IncorrectLength},
        {" a ", IncorrectLength, IncorrectLength},
        {"a b", IncorrectLength, ValidationCorrect},
        {"..", IncorrectLength, ValidationCorrect},
        {"😀", IncorrectLength, ValidationCorrect},
        {"a b-C 9", ValidationCorrect, ValidationCorrect},
        {std::string(32, 'a'), ValidationCorrect, ValidationCorrect},
        {std::string(33, '_'), IncorrectLength, ValidationCorrect},
        {std::string(256, 'a'), IncorrectLength, ValidationCorrect},
        {std::string(257, 'a'), IncorrectLength, IncorrectLength},
        {"-abc", ProhibitedCharacter, ValidationCorrect},
        {" abc", ProhibitedCharacter, ValidationCorrect},
        {"abc-", ProhibitedCharacter, ValidationCorrect},
        {"ab -c", ProhibitedCharacter, ValidationCorrect},
        {"café", ProhibitedCharacter, ValidationCorrect},
        {"../x", ProhibitedCharacter, ProhibitedCharacter},
        {std::string("ab\0c", 4), ProhibitedCharacter, ProhibitedCharacter},
    };
    for (const auto& [name, asSave, asConstruction] : cases) {
        EXPECT_EQ(ValidationStatus::NameValidation(name), asSave) << name;
        EXPECT_EQ(ValidationStatus::ConstructionNameValidation(name), asConstruction) << name;
    }
    EXPECT_EQ(ValidationStatus::GetConstructionNameStatusInfo(ProhibitedCharacter),
              "Prohibited character. The name cannot hold a slash.");
    // For this error constructions share the text of save names; only the prohibited character
    // above is shown with wording of its own.
    EXPECT_EQ(ValidationStatus::GetConstructionNameStatusInfo(WrongName),
              ValidationStatus::GetNameStatusInfo(WrongName));
}

// Unlike a name, a description may be empty and may hold a line break. WrongName has no
// description text, so asking for one throws.
TEST(ValidationStatus, JudgesDescriptions) {
    EXPECT_EQ(ValidationStatus::DescriptionValidation(""), ValidationCorrect);
    EXPECT_EQ(ValidationStatus::DescriptionValidation("Well - it rolls,\nor not?!."), ValidationCorrect);
    EXPECT_EQ(ValidationStatus::DescriptionValidation("50%"), ProhibitedCharacter);
    EXPECT_EQ(ValidationStatus::DescriptionValidation(std::string(257, 'a')), IncorrectLength);
    EXPECT_THROW(ValidationStatus::GetDescriptionStatusInfo(WrongName), std::out_of_range);
}

}  // namespace
}  // namespace plonx
