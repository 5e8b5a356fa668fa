/*
 * Checks the texts that two diagnostic panels compose from plain values, without building a scene.
 */
#include <gtest/gtest.h>

#include "game/hud/debug/diagnostic_panels.h"

namespace plonx {
namespace {

TEST(DiagnosticPanels, TheTrackerTextListsEachTypeInTheRegistrysOrder) {
    ObjectTracker::Dictionary dictionary;
    dictionary.emplace_back(ObjectType::Character, ObjectTracker::ObjectList(3));
    dictionary.emplace_back(ObjectType::Weapon, ObjectTracker::ObjectList(1));
    // The last line ends in a line break too.
    EXPECT_EQ(UiDebugTracker::Describe(dictionary), "Character 3\nWeapon 1\n");
    EXPECT_EQ(UiDebugTracker::Describe({}), "");
}

TEST(DiagnosticPanels, TheTimerShowsWholeMinutesAndTheSecondsLeft) {
    // 239 is 3 * 60 + 59. Minutes stay in the text when they are 0, and seconds get no leading
    // zero.
    EXPECT_EQ(AdsTimerButton::Format(239), "3 mins 59 sec");
    EXPECT_EQ(AdsTimerButton::Format(59), "0 mins 59 sec");
    EXPECT_EQ(AdsTimerButton::Format(0), "0 mins 0 sec");
}

}  // namespace
}  // namespace plonx
