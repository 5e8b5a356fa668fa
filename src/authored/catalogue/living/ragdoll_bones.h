#pragma once

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

struct RagdollKind;

/// Adds the hip and all the bones below it to a ragdoll's root, with their bodies, layers and face. They follow the
/// bones under `puppetRoot`. Returns the hip.
ObjectBuilder BuildBones(const ObjectBuilder& root, const Node& puppetRoot, const RagdollKind& kind);

}  // namespace plonx
