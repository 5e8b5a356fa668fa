/*
 * Translates a depth to the name of its sorting layer and back; the three names survive the round
 * trip.
 */
#include "game/objects/layers/environment_layer.h"

#include <stdexcept>

namespace plonx {

std::string_view GameObjectSortingLayer::GetLayer(EnvironmentLayer layer) {
    switch (layer) {
        case EnvironmentLayer::Back:
            return Back;
        case EnvironmentLayer::Middle:
            return Middle;
        case EnvironmentLayer::Front:
            return Front;
    }
    // Reached when a number outside the enumerators was cast to the enum, since each enumerator
    // returns above.
    throw std::out_of_range("layer");
}

EnvironmentLayer GameObjectSortingLayer::Parse(std::string_view name) {
    if (name == Middle) {
        return EnvironmentLayer::Middle;
    }
    return name == Front ? EnvironmentLayer::Front : EnvironmentLayer::Back;
}

}  // namespace plonx
