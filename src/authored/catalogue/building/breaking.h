#pragma once

#include <initializer_list>

#include "authored/catalogue/building/object_builder.h"
#include "authored/catalogue/effects/stains.h"
#include "authored/catalogue/effects/wreckage.h"
#include "game/objects/health/death_data.h"

namespace plonx {

class ObjectHealthController;

/// How something takes hits and crashes. A drop from the top of the screen ends at about 8 units a second, and harms
/// nothing. A bullet crashes as well as shoots.
struct Toughness {
    float HarmfulSpeed;
    /// For each unit of a crash's speed.
    float CrashDamage;
    /// From this speed on, a crash is the end of it.
    float ShatterSpeed = 1000;
    /// Multiplies what blades do.
    float CutFactor = 1;
    /// Multiplies what explosions do.
    float BlastFactor = 1;
};

namespace toughness {

inline constexpr Toughness Brittle{.HarmfulSpeed = 9.5f, .CrashDamage = 0, .ShatterSpeed = 9.5f};
inline constexpr Toughness Timber{.HarmfulSpeed = 11, .CrashDamage = 2.5f, .CutFactor = 1.5f, .BlastFactor = 2.2f};
inline constexpr Toughness Hard{.HarmfulSpeed = 13, .CrashDamage = 1, .CutFactor = 0.2f};
inline constexpr Toughness Soft{.HarmfulSpeed = 1000, .CrashDamage = 0, .CutFactor = 2};

}  // namespace toughness

/// Some of one object of the hidden library.
struct Pieces {
    const char* Id;
    int Count = 1;
};

ObjectHealthController& HasHealth(const ObjectBuilder& object, float hitPoints, const Toughness& toughness);
/// It can be hit, which strikes chips from it, and comes to no harm.
void IsUnbreakable(const ObjectBuilder& object, const Wreckage& wreckage);

// What comes of its hits and of its death. Each needs health.

/// Hits strike chips from it, and its death is a burst. It stays where it is.
void IsWrecked(const ObjectBuilder& object, const Wreckage& wreckage);
/// As `IsWrecked`, but it goes, and leaves the pieces.
void Breaks(const ObjectBuilder& object, const Wreckage& wreckage, std::initializer_list<Pieces> pieces = {});
/// As `Breaks`, with a spray and a stain of about this radius on everything near.
void Splatters(const ObjectBuilder& object, Stain stain, float radius, std::initializer_list<Pieces> pieces = {});
/// One more piece, which is carried unseen at these fractions of the picture and so comes out just there.
ObjectBuilder CarriesPiece(const ObjectBuilder& object, const std::string& id, Vec2 place, float degrees = 0);
/// A patch of soot, at these fractions of the picture, that shows on its wreck.
void ScorchesAt(const ObjectBuilder& object, Vec2 place);

/// A character whose face touches it eats it, and drops the pieces.
void IsFood(const ObjectBuilder& object);

}  // namespace plonx
