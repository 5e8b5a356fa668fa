#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/common/prelude.h"
#include "game/tutorial/data/tutorial_sequence.h"

namespace engine {
class Graphic;
class UiButton;
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

class GameGUI;

/// The guide of the tour: a figure with a speech bubble at one of a few places of the HUD. A line may wait for a tap
/// anywhere, with the HUD hidden and the rest of the interface locked.
class TutorialDudePopup final : public Component {
public:
    static constexpr const char* ProgressPlaceholder = "DUDEPROGRESSSHOOTLINE";

    /// The figure with its bubble, placed by anchored position.
    Ref<UiRect> _dude;
    Ref<Node> _tapToContinue;
    /// Over the figure; it takes touches only while a callback is set.
    Ref<UiButton> _dudeButton;
    Ref<Graphic> _dudeButtonGraphic;
    Ref<UiText> _dialog;
    /// Mirrored for a flipped line.
    std::vector<Ref<Node>> _flippedObjects;
    /// Anchored positions of the figure.
    std::vector<Vec3> _positions;

    /// Shows the line of the step. It ends at once, or after the tap for a line that waits for one.
    Task<> Init(TutorialDudeStep step);
    /// The line with its placeholder replaced.
    void SetProgress(const std::string& progressText) const;
    void SetDudeButton(std::function<void()> action);
    void ClearButton();
    void OnDudeClick() const;
    void Close() const;
    void ActivateTapToContinue(bool isActive) const;
    void SetPosition(int index) const;
    void Flip(bool isFlipped) const;

private:
    void Construct(Container& container) override;

    TutorialDudeData* _tutorialDudeData = nullptr;
    GameGUI* _gameGUI = nullptr;
    std::string _dudeLine;
    std::function<void()> _dudeCallback;
};

}  // namespace plonx
