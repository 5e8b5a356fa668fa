#pragma once

#include <vector>

#include "game/common/prelude.h"

// How the parts of a ragdoll fill, when they are validated, the links that its template left empty.
namespace plonx {

/// The nearest `T` at or above the node.
template <class T>
void LinkAbove(const Node& node, Ref<T>& link) {
    if (!link) {
        link = node.GetComponentInParent<T>();
    }
}

/// The first `T` at or below the node.
template <class T>
void LinkBelow(const Node& node, Ref<T>& link) {
    if (!link) {
        link = node.GetComponentInChildren<T>(Inactive::Include);
    }
}

/// Every `T` at or below the node, parents before their children.
template <class T>
void LinkAllBelow(const Node& node, std::vector<Ref<T>>& links) {
    if (links.empty()) {
        const std::vector<T*> found = node.GetComponentsInChildren<T>(Inactive::Include);
        links.assign(found.begin(), found.end());
    }
}

}  // namespace plonx
