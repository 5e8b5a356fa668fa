#pragma once

#include "game/objects/destruction/on_destroy_base_effect.h"

namespace plonx {

/// The base of the effects that only change how an object looks. The look follows the object's life: it is wrecked when
/// it is loaded dead, and whole again when it is healed or rewound.
class WreckLookEffect : public OnDestroyBaseEffect {
public:
    void OnDestroyed(ObjectController* targetController, const DeathData& deathData) final;

protected:
    /// An override notes the whole look first, and then calls this one.
    void Start() override;

    virtual void ShowWreck() = 0;
    virtual void ShowWhole() = 0;

private:
    void Wreck();
    void Mend();

    bool _isWrecked = false;
};

}  // namespace plonx
