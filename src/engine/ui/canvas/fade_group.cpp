/*
 * Switches a group's input as a whole, and finds out from a node upwards whether controls may
 * react.
 */
#include "engine/ui/canvas/fade_group.h"

#include "engine/scene/node.h"

namespace engine {

void FadeGroup::SetTakesInput(bool takesInput) {
    Interactable = takesInput;
    BlocksRays = takesInput;
}

bool FadeGroup::AllowsInteraction(const Node& node) {
    // Begins at the node itself. One enabled group that refuses is enough; an inner one cannot
    // overrule it.
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->GetComponent<FadeGroup>();
        if (group && group->IsEnabled() && !group->Interactable) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
