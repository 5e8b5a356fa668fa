/*
 * Authoring helpers that refill the guide's lines with blanks or shift their places.
 */
#include "game/tutorial/data/tutorial_sequence.h"

namespace plonx {

void TutorialDudeData::FillUpList() {
    constexpr int DefaultPlace = 3;
    ScreenPresentation.clear();
    // Stops before `Congratulations`, which is 14, so steps 0 to 13 get a line.
    for (int step = 0; step < static_cast<int>(TutorialDudeStep::Congratulations); ++step) {
        ScreenPresentation.push_back({.DudeStep = static_cast<TutorialDudeStep>(step), .PositionIndex = DefaultPlace});
    }
}

void TutorialDudeData::DecreaseIndex() {
    for (DudeScreenPresentation& line : ScreenPresentation) {
        --line.PositionIndex;
    }
}

}  // namespace plonx
