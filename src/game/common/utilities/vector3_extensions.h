#pragma once

#include <span>

#include "game/common/prelude.h"

namespace plonx {

/// Marks the controller of a placed joint or tool, whose node's position says nothing of where a group lies.
class IToolObject {
public:
    virtual ~IToolObject() = default;
};

/// The box around the positions of a group of objects. All three give zero for an empty group.
struct Vector3Extensions {
    /// Tool objects do not count, unless one is the first.
    static Rect GetBounds(std::span<const Ref<Node>> objects);
    static Vec2 GetObjectsCenter(std::span<const Ref<Node>> objects) { return GetBounds(objects).Center(); }
    static Vec2 GetObjectsSize(std::span<const Ref<Node>> objects) { return GetBounds(objects).Size(); }
};

}  // namespace plonx
