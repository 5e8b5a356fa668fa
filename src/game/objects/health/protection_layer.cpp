/*
 * Lets a layer of armour deflect part of a hit and soak up part of the rest, at the cost of its
 * own value.
 */
#include "game/objects/health/protection_layer.h"

#include "game/common/prelude.h"

namespace plonx {

ProtectionLayer::ProtectionLayer(const ProtectionLayerData& data)
    : BaseValue(data.InitialArmorValue),
      Value(data.InitialArmorValue),
      CoverCoefficient(data.InitialCoverageValue),
      BaseReduce(data.InitialMaxReduceValue),
      MinimalReduce(data.MinReduceValue),
      ReduceCoefficient(data.InitialMaxReduceValue) {}

float ProtectionLayer::Reduce(float damage) {
    if (damage <= MinDamage || Value < 0) {
        return damage;
    }
    const float condition = BaseValue > 0 ? Value / BaseValue : 0;
    const float reduced = damage * (1 - Lerp(MinimalReduce, BaseReduce, condition));
    // With the default data a first hit of 100 is cut to 75, 60 of that is absorbed, `Value` drops
    // to 40 and 15 gets through.
    const float absorbed = std::min(reduced * condition * CoverCoefficient, Value);
    Value -= absorbed;
    const float passed = reduced - absorbed;
    return passed > MinDamage ? passed : 0;
}

}  // namespace plonx
