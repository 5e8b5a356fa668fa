#pragma once

#include <memory>

#include "game/tutorial/data/tutorial_sequence.h"

namespace plonx {

/// The question of the welcome popup.
inline constexpr const char* WelcomeQuestion =
    "Hi! New here? Let me show you around the sandbox. It only takes a couple of minutes.";

/// The steps of a new player's tour of a fresh location.
std::shared_ptr<const DotTutorialSequenceData> OnboardingScript();

}  // namespace plonx
