#pragma once

#include <span>

#include "engine/physics/physics.h"
#include "game/common/prelude.h"

namespace plonx {

/// Shared buffers for physics queries. What one holds is valid only until the next query that uses it.
struct OneFrameUtilityes {
    static constexpr std::size_t Capacity = 300;

    static std::span<Ref<Collider>> Collider2Ds() { return PerRun<std::array<Ref<Collider>, Capacity>>(); }
    static std::span<CastHit> RayCasts2s() { return PerRun<std::array<CastHit, Capacity>>(); }
};

}  // namespace plonx
