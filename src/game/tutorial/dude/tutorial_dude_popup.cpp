/*
 * Init looks up the line of a step, applies its text, place and mirroring, and shows the popup;
 * for a line that needs a tap it then stays suspended until a press has begun and ended.
 * SetProgress works from the unreplaced line that Init stored, so it can be called repeatedly with
 * new values. The button over the figure runs one replaceable callback.
 */
#include "game/tutorial/dude/tutorial_dude_popup.h"

#include <stdexcept>

#include "engine/injection/container.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/game_gui.h"
#include "game/tutorial/game_gui_dot_mapper.h"

namespace plonx {
namespace {

// In seconds, about 2.8 hours, so in practice the lock holds until Init replaces it with one of
// zero seconds.
constexpr float TapLock = 10000;

bool PressBegan() {
    const auto touches = Input::Touches();
    return !touches.empty() && touches.front().Phase == TouchPhase::Began;
}

bool NothingPressed() {
    return std::ranges::none_of(Input::Touches(), &Touch::InContact);
}

// The search resumes after the inserted text, so a replacement that itself contains the
// placeholder is not expanded again: with placeholder "X" and replacement "aX", "X-X" becomes
// "aX-aX".
std::string Replaced(std::string text, std::string_view placeholder, std::string_view by) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + by.size())) {
        text.replace(at, placeholder.size(), by);
    }
    return text;
}

}  // namespace

void TutorialDudePopup::Construct(Container& container) {
    container.Fill(_tutorialDudeData, _gameGUI);
    _dudeButton->OnClick.Subscribe(this, &TutorialDudePopup::OnDudeClick);
}

Task<> TutorialDudePopup::Init(TutorialDudeStep step) {
    const auto& lines = _tutorialDudeData->ScreenPresentation;
    const auto line = std::ranges::find(lines, step, &DudeScreenPresentation::DudeStep);
    if (line == lines.end()) {
        throw std::out_of_range(fmt::format("The guide has no line for step {}", static_cast<int>(step)));
    }
    // Both checks come before the first change, so a bad entry throws and leaves the popup as it
    // was.
    if (line->PositionIndex < 0 || line->PositionIndex >= static_cast<int>(_positions.size())) {
        throw std::out_of_range(fmt::format("The guide has no place {}", line->PositionIndex));
    }
    const DudeScreenPresentation presentation = *line;
    _dudeLine = presentation.Text;
    _dialog->SetText(presentation.Text);
    ActivateTapToContinue(presentation.TapToContinue);
    SetPosition(presentation.PositionIndex);
    Flip(presentation.Flipped);
    GetNode().SetActive(true);
    if (!presentation.TapToContinue) {
        co_return;
    }
    GameGuiDotMapper& mapper = *_gameGUI->GameGuiDotMapper();
    _gameGUI->SetLogoMode(true);
    mapper.SetLockUIByTime(TapLock);
    co_await Until(PressBegan);
    // Waiting for the release as well keeps the interface locked for the whole of the tap, not
    // just its start.
    co_await Until(NothingPressed);
    _gameGUI->SetLogoMode(false);
    mapper.SetLockUIByTime(0);
    // Without AutoClose the line stays on screen until someone calls Close.
    if (presentation.AutoClose) {
        Close();
    }
}

void TutorialDudePopup::SetProgress(const std::string& progressText) const {
    _dialog->SetText(Replaced(_dudeLine, ProgressPlaceholder, progressText));
}

// The callback and the hit flag change together here and in ClearButton, so the figure takes
// touches only when there is something to run.
void TutorialDudePopup::SetDudeButton(std::function<void()> action) {
    _dudeCallback = std::move(action);
    _dudeButtonGraphic->TakesHits = true;
}

void TutorialDudePopup::ClearButton() {
    _dudeCallback = nullptr;
    _dudeButtonGraphic->TakesHits = false;
}

void TutorialDudePopup::OnDudeClick() const {
    if (_dudeCallback) {
        _dudeCallback();
    }
}

void TutorialDudePopup::Close() const {
    GetNode().SetActive(false);
}

void TutorialDudePopup::ActivateTapToContinue(bool isActive) const {
    _tapToContinue->SetActive(isActive);
}

void TutorialDudePopup::SetPosition(int index) const {
    const Vec3 place = _positions.at(index);
    _dude->SetAnchoredPosition({place.x, place.y});
}

void TutorialDudePopup::Flip(bool isFlipped) const {
    for (const Ref<Node>& node : _flippedObjects) {
        node->SetLocalScale({isFlipped ? -1.0f : 1.0f, 1, 1});
    }
}

}  // namespace plonx
