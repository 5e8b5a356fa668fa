#pragma once

#include "game/common/prelude.h"
#include "game/common/utilities/serializable_dictionary.h"

namespace plonx {

/// The windows of the tutorial.
enum class WindowId {
    Unknown = 0,
    TutorialWindow = 1,
    RoadSignTutorialPopup = 2,
    RoadSignTutorialMicroHint = 3,
    GifHub = 4
};

/// The templates of the tutorial's windows, each with a `BaseWindow` on its root.
struct WindowStaticData {
    SerializableDictionary<WindowId, TemplatePtr> Windows;
};

/// The windows of the scenarios.
enum class UiStoryType { ModsScroller = 0, StoryModGUI = 1, WinPopup = 2, LosePopup = 3, ScenarioEndedPopup = 4 };

/// The templates of the scenarios' windows, each with a `BaseWindow` on its root.
struct ModStoreStaticData {
    SerializableDictionary<UiStoryType, TemplatePtr> StoryUiElements;
};

}  // namespace plonx
