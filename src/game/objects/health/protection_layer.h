#pragma once

namespace plonx {

/// What one layer of armour starts with.
struct ProtectionLayerData {
    /// How much damage it can soak up; must be positive.
    float InitialArmorValue = 100;
    /// The share of a hit that it soaks up while whole, 0..1.
    float InitialCoverageValue = 0.8f;
    /// The share of a hit that glances off while it is whole, and when it is worn out, 0..1.
    float InitialMaxReduceValue = 0.25f;
    float MinReduceValue = 0;
};

/// One layer of armour as it wears down. It is not saved.
struct ProtectionLayer {
    /// A hit up to this passes armour whole, and one that armour brings down to it is stopped.
    static constexpr float MinDamage = 10;

    float BaseValue;
    float Value;
    float CoverCoefficient;
    float BaseReduce;
    float MinimalReduce;
    float ReduceCoefficient;

    explicit ProtectionLayer(const ProtectionLayerData& data);

    /// Takes a hit, and returns what gets through.
    float Reduce(float damage);
};

}  // namespace plonx
