#pragma once

#include "game/content/joystick/joystic_base_controller.h"

namespace plonx {

class IDailyRewardService;
class JoysticViewElement;
class UfoController;

/// Flies the saucer from the joystick window: the left stick steers, the right stick aims and, at its rim, fires. The
/// rays that the daily rewards have unlocked decide which one it fires; with no reward service neither is unlocked.
class UfoJoysticController final : public JoysticBaseController {
public:
    Ref<UfoController> _ufoController;
    /// Nothing reads it.
    Vec2 _changeFireHeightMinMaxValue{0, 0};

    bool AnimationFireButtonAvailable() const override { return false; }
    /// Both rays are unlocked.
    bool AlternativeFireButtonAvailable() const override;
    /// The magnetic ray is chosen; setting it chooses that ray or the death ray, while both are unlocked.
    bool AlternativeFireEnabled() const override;
    void SetAlternativeFireEnabled(bool value) override;

    void Enable(JoysticViewElement& leftJoystick, JoysticViewElement& rightJoystick) override;
    /// The saucer stops steering itself, but keeps its aim and firing.
    void Disable() override;

    /// Chooses the one ray that is unlocked, or none; with both unlocked the choice stays.
    void CheckStateAvailables();

private:
    void Construct(Container& container) override;
    void Start() override;
    void Update() override;

    bool IsUnlocked(std::string_view functionId) const;

    IDailyRewardService* _dailyRewardService = nullptr;
    Ref<JoysticViewElement> _leftJoystick;
    Ref<JoysticViewElement> _rightJoystick;
};

}  // namespace plonx
