#pragma once

#include <vector>

#include "game/objects/components/savable_part.h"

namespace engine {
class Light;
}

namespace plonx {

class SyringesEffectInitializationModel final
    : public Model<SyringesEffectInitializationModel, ISavableInitializationModel> {
public:
    void Members(Archive& /*saved*/) override {}
};

class SyringesEffectRuntimeModel final : public Model<SyringesEffectRuntimeModel, ISavableRuntimeModel> {
public:
    bool FireflyEnabled = false;
    bool IsCalsiumEnabled = false;

    bool operator==(const SyringesEffectRuntimeModel&) const = default;
    void Members(Archive& saved) override;
};

/// Runs the timed effect of a syringe or a flask on its ragdoll, one at a time, and keeps the two lasting ones: the
/// glow and the bones that hold.
class SyringsEffectController final
    : public SavablePart<SyringesEffectInitializationModel, SyringesEffectRuntimeModel> {
public:
    /// The glow, which travels with the ragdoll.
    Ref<Light> _fireflyEffect;

    /// Stops the running effect and runs this one in its place, on this part.
    template <class Effect>
    void StartEffect(Effect&& effect) {
        StopAllEffects();
        _effects.push_back(effect(*this));
    }
    void StopAllEffects();
    bool IsRunningEffect() const;

    bool FireflyEnabled() const { return RuntimeModel() && RuntimeModel()->FireflyEnabled; }
    void SetFireflyEnabled(bool enabled);
    bool IsCalsiumEnabled() const { return RuntimeModel() && RuntimeModel()->IsCalsiumEnabled; }
    void SetIsCalsiumEnabled(bool enabled) { EditState().IsCalsiumEnabled = enabled; }

private:
    void ApplyModels() override;

    std::vector<Routine> _effects;
};

}  // namespace plonx
