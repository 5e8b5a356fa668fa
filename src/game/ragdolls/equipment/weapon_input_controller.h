#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/ragdolls/equipment/abstract_weapon_input.h"

namespace engine {
class Camera;
}

namespace plonx {

class IntersectionHandler;
class IWeaponShot;
class WeaponAimPanel;
class WeaponAimRedline;
class WeaponController;

/// Turns fingers into aim and shots. While one finger holds the weapon or its bearer, a second aims, and spreading the
/// two or adding a third fires. The space bar fires every weapon there is.
class WeaponInputController final : public AbstractWeaponInput {
public:
    /// How much further than at their landing the fingers must spread to fire, in shares of the screen's sides.
    static constexpr float shootDistanceThreshold = 0.15f;

    /// Empty for a weapon whose shot source, if it has one, is on this node.
    Ref<plonx::WeaponController> WeaponController;

    /// In every frame of an aim, with its direction as the bearer sees it.
    Event<Vec2> OnTwoFingersInput;

    void Validate() override;

    bool IsTracking() const { return _trackSecondFingerCoroutine.IsRunning(); }
    /// A second call only changes the finger and the direction.
    void StartTrackingInput(int fingerID, bool hasInvertDirection) override;
    void StopTrackingInput() override;

    /// Null for a weapon that does not shoot.
    IWeaponShot* WeaponShoot() const;
    /// The shot source decides whether anything comes out.
    void Shot() const;

private:
    struct Gesture {
        /// From the holding finger to the aiming one, in shares of the screen's sides.
        Vec2 Spread;
        bool HasThirdFinger = false;
    };

    void Construct(Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Routine TrackSecondFinger();
    std::optional<Gesture> ReadGesture() const;
    void Aim(const Gesture& gesture, float firingSpread);
    void EndAim();

    // A scene that has no fingers has none of these four.
    Ref<WeaponAimPanel> _weaponAimPanel;
    Ref<WeaponAimRedline> _activeAimRedline;
    Ref<IntersectionHandler> _intersectionHandler;
    Ref<Camera> _sceneCamera;

    Ref<IWeaponShot> _cachedWeaponShoot;
    Routine _trackSecondFingerCoroutine;
    int _startFinger = 0;
    bool _hasFlipped = false;
};

}  // namespace plonx
