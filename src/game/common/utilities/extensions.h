#pragma once

#include <algorithm>
#include <string>

#include "game/common/prelude.h"

namespace plonx {

/// Puts the node and all below it on the layer.
inline void SetLayerRecursively(Node& inst, int layer) {
    inst.ForEachNode([layer](Node& node) { node.SetLayer(layer); });
}

/// The `T` on the first child whose name begins with `name`, or else a new one on a new child of that name.
template <class T>
T& EnsureChild(const Component& component, std::string_view name = TypeName<T>()) {
    for (const Node* child : component.GetNode().Children()) {
        if (T* match = child->Name().starts_with(name) ? child->GetComponent<T>() : nullptr) {
            return *match;
        }
    }
    return component.GetNode().AddChild(std::string(name)).AddComponent<T>();
}

template <class T>
bool IsDestroyed(const Ref<T>& target) {
    return !target;
}

/// For a pointer to a collection.
template <class Pointer>
bool IsNullOrEmpty(const Pointer& collection) {
    return !collection || std::empty(*collection);
}

template <class Pointer>
bool IsNotNullOrEmpty(const Pointer& collection) {
    return !IsNullOrEmpty(collection);
}

/// Also gives the position of the first equal element, or -1.
template <class Sequence, class T>
bool Contains(const Sequence& sequence, const T& element, int& index) {
    const auto match = std::find(std::begin(sequence), std::end(sequence), element);
    index = match == std::end(sequence) ? -1 : static_cast<int>(std::distance(std::begin(sequence), match));
    return index >= 0;
}

template <class Sequence, class T>
bool Contains(const Sequence& sequence, const T& element) {
    return std::find(std::begin(sequence), std::end(sequence), element) != std::end(sequence);
}

/// The value under the key, made first if there is none.
template <class Dictionary, class Key>
auto& EnsureValue(Dictionary& dictionary, const Key& key) {
    return dictionary[key];
}

template <class T>
    requires std::is_enum_v<T>
constexpr int ToInt(T value) {
    return static_cast<int>(value);
}

/// The base of the widgets, which make their own parts as they need them.
class ExtendedBehaviour : public Component {
public:
    template <class T>
    T& EnsureComponent() const {
        return GetNode().EnsureComponent<T>();
    }

    template <class T>
    T& EnsureChild(std::string_view name = TypeName<T>()) const {
        return plonx::EnsureChild<T>(*this, name);
    }
};

}  // namespace plonx
