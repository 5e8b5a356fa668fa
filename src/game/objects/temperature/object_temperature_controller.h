#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/objects/components/savable_part.h"
#include "game/objects/temperature/temperature_models.h"

namespace plonx {

class EnvironmentWeatherService;
class ObjectController;

/// The heat of an object or a limb. It drifts towards the location's, evens out with what it touches and with the rest
/// of its object, and burns at its fire point. Others find it only on the very node of a collider. It needs a collision
/// part in its keeper and, if it is to burn away, a health part on its node.
class ObjectTemperatureController final : public SavablePart<TemperatureInitializationModel, TemperatureRuntimeModel> {
public:
    /// The degrees that burning adds in a second.
    static constexpr float BurningTemperatureChangeSpeed = 1;

    /// Its own at first; templates may share one.
    std::shared_ptr<TemperatureInitializationModelContainer> temperatureInitializationModel =
        std::make_shared<TemperatureInitializationModelContainer>();

    Event<ObjectTemperatureController&, float> BurningPercentChanged;
    /// Raised every fourth frame, changed or not.
    Event<ObjectTemperatureController&, float> TemperatureChanged;
    Event<ObjectTemperatureController&> OnInitalialized;

    std::shared_ptr<TemperatureInitializationModel> DefaultInitializationModel() override {
        return temperatureInitializationModel->Model;
    }
    void Validate() override;

    bool IsInitialized() const { return RuntimeModel() != nullptr; }
    /// Whether its object is switched on. This is not the component's own switch.
    bool IsEnabled() const;

    float Temperature() const { return IsInitialized() ? RuntimeModel()->currentTemperature : 0; }
    /// Raises nothing.
    void SetTemperature(float temperature);
    /// Sets the temperature, and announces it at once.
    void OnEcsTemperatureChanged(float temperature);
    /// Only once it is initialized.
    float TemperatureToFire() const { return CurrentInitializationModel()->TemperatureToFire; }

    float BurningPercent() const { return IsInitialized() ? RuntimeModel()->currentBurningPercent : 0; }
    /// It is stored as it is given, even outside 0..1.
    void SetBurningPercent(float percent);
    /// At or above the fire point, and not burnt out.
    bool IsBurning() const;

    /// A resistant part neither drifts nor burns, but still takes and gives heat by touch.
    bool IsFireResistance() const { return IsInitialized() && RuntimeModel()->isFireResistance; }
    /// Either way, the temperature becomes 0.
    void SetIsFireResistance(bool isResistant);

    /// Makes or ends a contact by hand, with a node that has a collider and a temperature part.
    void AddToTemperatureDictionary(const Node& other);
    void RemoveFromTemperatureDictionary(const Node& other);

private:
    struct Contact {
        Ref<engine::Collider> Collider;
        Ref<ObjectTemperatureController> Part;
    };

    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void PrefetchForHooks() const override;
    void ApplyModels() override;

    void Burn();
    void DieIfBurntAway();
    void EvenOutObject();
    void WarmContacts();
    void MoveHalfWayTo(float temperature);
    /// Of several parts, each of which leads to its runtime model: fetches the parts, alive or not, and then, once the
    /// dead ones are gone, their models.
    template <class Range, class Projection>
    static void PrefetchStates(const Range& parts, Projection part);
    template <class Range, class Projection>
    static void PrefetchModels(const Range& parts, Projection part);
    void AddContact(const Ref<Collider>& collider);
    void RemoveContact(const Ref<Collider>& collider);
    void CollectParts();
    void OnSwitched(ObjectController& object, bool isOn);

    EnvironmentWeatherService* _environmentWeatherService = nullptr;
    Ref<ObjectController> _baseObjectController;
    /// At the root, every temperature part of the object. Elsewhere it is empty.
    std::vector<Ref<ObjectTemperatureController>> _objectTemperatureControllers;
    bool _arePartsStale = true;
    std::vector<Contact> _collidedTempControllersDict;
};

}  // namespace plonx
