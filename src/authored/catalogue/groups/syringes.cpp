/*
 * Turns a table of effects into sheets for syringes, and for flasks where an effect has one. Each
 * table row carries a function that adds and sets up its effect component, and the loop at the end
 * wraps that function in a dose and a builder. Nothing is looked up in the catalogue while the
 * sheets are being listed; that waits until a builder or an effect function runs. Ids, names and
 * picture paths are all formed from the row's Id and Name.
 */
#include "authored/catalogue/weapons/syringes.h"

#include <functional>

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/effects/emitters.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/living/ragdoll_animations.h"
#include "game/ragdolls/syringes/syring_effects.h"

namespace plonx {
namespace {

// This reads the catalogue, so it may be called only from code that runs once the entries exist.
// Its callers here are the mutation effect and the object builder, both inside functions that run
// later.
std::vector<ObjectDataContainerPtr> Ragdolls() {
    return {CatalogueEntry("human_ragdoll"), CatalogueEntry("alien_ragdoll"), CatalogueEntry("skeleton_ragdoll")};
}

// Serves effects that need no settings: the function it returns adds the component and hands it
// back as the base type. An effect with fields to fill in gets its own lambda in Fillings.
template <class Effect>
std::function<BaseSyringsEffect&(const ObjectBuilder&)> Plain() {
    return [](const ObjectBuilder& object) -> BaseSyringsEffect& { return object.Add<Effect>(); };
}

// The colours are captured by copy, so the builder does not depend on the caller's arguments still
// being there.
TemplatePtr BurstTemplate(std::string name, Color color, Color other) {
    return MakeTemplate(std::move(name), [color, other](Node& root) {
        ParticleSystem& burst = AddCloud(root, "Burst", Rect::FromCenter({0, 0}, {0.2f, 0.2f}), color, other);
        // The burst starts by itself when enabled and removes itself when done, so whoever spawns
        // it has nothing to keep or clean up.
        burst.DestroyWhenDone = true;
        burst.PlayOnEnable = true;
    });
}

using AddEffect = std::function<BaseSyringsEffect&(const ObjectBuilder&)>;

/// One effect of the tab, in a syringe and perhaps in a flask too.
struct Filling {
    const char* Id;
    const char* Name;
    Color Liquid;
    AddEffect Effect;
    // Rows that stop at the effect get no flask; acid and regen are the two that set this.
    bool HasFlask = false;
};

// The lambdas spell out their return type because a deduced one would drop the reference and
// return a copy, and settings made through it would miss the component on the object.
std::vector<Filling> Fillings() {
    const auto acid = [](const ObjectBuilder& object) -> BaseSyringsEffect& {
        auto& effect = object.Add<AcidPotionEffect>();
        effect._burningAnimationContainer = RagdollAnimation(RagdollAnimationId::Writhe);
        return effect;
    };
    const auto animatriks = [](const ObjectBuilder& object) -> BaseSyringsEffect& {
        auto& effect = object.Add<AnimatriksSyringEffect>();
        effect._possibleAnimations = {RagdollAnimation(RagdollAnimationId::Dance),
                                      RagdollAnimation(RagdollAnimationId::Wave)};
        effect._animationsCount = 2;
        effect._animationDuration = 3;
        return effect;
    };
    const auto exploder = [](const ObjectBuilder& object) -> BaseSyringsEffect& {
        auto& effect = object.Add<ExploderSyringEffect>();
        effect._explodeParticles =
            Once([] { return BurstTemplate("BoneBurst", Color::FromHex(0xFF7A3C), Color::FromHex(0xFFC93C)); });
        return effect;
    };
    const auto mutation = [](const ObjectBuilder& object) -> BaseSyringsEffect& {
        auto& effect = object.Add<MutationSyringEffect>();
        // The possible results are the same three ragdolls that a dose supports, so a changed body
        // can be injected again.
        effect._possibleRagdolls = Ragdolls();
        effect._particle =
            Once([] { return BurstTemplate("MutationCloud", Color::FromHex(0x9B59D6), Color::FromHex(0xD7B8F2)); });
        return effect;
    };
    const auto regen = [](const ObjectBuilder& object) -> BaseSyringsEffect& {
        auto& effect = object.Add<RegenSyringEffect>();
        effect._defaultAnimation = RagdollAnimation(RagdollAnimationId::Idle);
        return effect;
    };
    const auto tranquilizer = [](const ObjectBuilder& object) -> BaseSyringsEffect& {
        auto& effect = object.Add<TranquilizerSyringEffect>();
        effect._layRagdollAnimationContainer = RagdollAnimation(RagdollAnimationId::Lie);
        effect._tranquilizeDuration = 8;
        return effect;
    };
    return {
        {"acid", "Acid", Color::FromHex(0x9BE04A), acid, true},
        {"animatriks", "Animatriks", Color::FromHex(0xF2596B), animatriks},
        {"calcium", "Calcium", Color::FromHex(0xF7F3E8), Plain<CalciumSyringEffect>()},
        {"exploder", "Exploder", Color::FromHex(0xFF7A3C), exploder},
        {"firefly", "Firefly", Color::FromHex(0xC8F560), Plain<FireflySyringEffect>()},
        {"fireproof", "Fireproof", Color::FromHex(0x3F7FD6), Plain<FireproofSyringEffect>()},
        {"firestarter", "Firestarter", Color::FromHex(0xE5533D), Plain<FirestarterSyringEffect>()},
        {"immortality", "Immortality", Color::FromHex(0xFFC93C), Plain<ImmortalitySyringEffect>()},
        {"mutation", "Mutation", Color::FromHex(0x9B59D6), mutation},
        {"regen", "Regen", Color::FromHex(0x2EB8A0), regen, true},
        {"tranquilizer", "Tranquilizer", Color::FromHex(0x7CC4E8), tranquilizer},
    };
}

}  // namespace

ObjectSheets SyringesObjects() {
    ObjectSheets sheets;
    for (const Filling& filling : Fillings()) {
        // The last flag is true for acid alone. The Id is wrapped in a string_view to compare its
        // text, as comparing the bare pointers would compare addresses.
        const Dose dose{filling.Liquid, filling.Effect, {}, std::string_view(filling.Id) == "acid"};
        // The entries are looked up when an object is first made, once the catalogue stands.
        const auto build = [dose](bool isFlask) {
            // The dose is captured by copy at both levels, since the row and the loop variable are
            // gone by the time an object is built.
            return [dose, isFlask](ObjectBuilder& object) {
                // The captured dose is const inside this lambda, so the ragdolls are filled into a
                // fresh copy for each object.
                Dose filled = dose;
                filled.Supported = Ragdolls();
                if (isFlask) {
                    IsFlask(object, filled);
                } else {
                    IsSyringe(object, filled);
                }
            };
        };
        // For acid this gives "syringe_acid", "Acid Syringe" and "syringes/syringe_acid", with the
        // flask following right after. Eleven rows, two of them with flasks, make 13 sheets.
        sheets.push_back({fmt::format("syringe_{}", filling.Id), fmt::format("{} Syringe", filling.Name),
                          fmt::format("syringes/syringe_{}", filling.Id), build(false)});
        if (filling.HasFlask) {
            sheets.push_back({fmt::format("flask_{}", filling.Id), fmt::format("{} Flask", filling.Name),
                              fmt::format("syringes/flask_{}", filling.Id), build(true)});
        }
    }
    return sheets;
}

}  // namespace plonx
