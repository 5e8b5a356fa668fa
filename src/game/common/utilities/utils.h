#pragma once

#include <memory>
#include <vector>

#include "game/common/prelude.h"

namespace plonx {

/// What a receiver did with an event that was offered to it.
enum class ProcessResult { PassedThrough = 0, ModalCut = 1, Processed = 2 };

/// Walks over a node's children from the last to the first, which is from the topmost drawn to the lowest.
struct Utils {
    /// Calls the action for each child's `T`, and returns the first result that is not `PassedThrough`.
    template <class T, class Action>
    static ProcessResult ProcessModalChildReverse(const Node& parent, Action&& action) {
        const auto& children = parent.Children();
        for (std::size_t i = children.size(); i-- > 0;) {
            // The action may have taken children away.
            T* component = i < children.size() ? children[i]->GetComponent<T>() : nullptr;
            const ProcessResult result = component ? action(*component) : ProcessResult::PassedThrough;
            if (result != ProcessResult::PassedThrough) {
                return result;
            }
        }
        return ProcessResult::PassedThrough;
    }

    /// Calls the action for each child's `T` until one returns true, and says whether one did.
    template <class T, class Action>
    static bool ProcessChildReverse(const Node& parent, Action&& action) {
        const auto offer = [&](T& component) {
            return action(component) ? ProcessResult::Processed : ProcessResult::PassedThrough;
        };
        return ProcessModalChildReverse<T>(parent, offer) == ProcessResult::Processed;
    }

    template <class T>
    static void EnsureList(std::shared_ptr<std::vector<T>>& list) {
        if (!list) {
            list = std::make_shared<std::vector<T>>();
        }
    }
};

struct PoolUtils {
    /// The first element whose node is switched off, or else a new one. It is neither switched on nor taken out.
    template <class T>
    static T& GetOrCreateInPool(std::vector<Ref<T>>& pool, const TemplatePtr& elementTemplate, Node& parent) {
        for (const Ref<T>& element : pool) {
            if (element && !element->GetNode().IsActiveSelf()) {
                return *element;
            }
        }
        return *pool.emplace_back(Instantiate(elementTemplate, parent).RequireComponent<T>());
    }
};

/// What a look-up that finds nothing returns by reference.
template <class T>
struct EmptyList {
    static inline const std::vector<T> Value;
};

}  // namespace plonx
