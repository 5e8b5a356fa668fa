#include "game/objects/temperature/object_temperature_controller.h"

#include <algorithm>

#include "engine/core/prefetch.h"
#include "engine/injection/container.h"
#include "engine/physics/colliders/collider.h"
#include "game/locations/weather/environment_weather_service.h"
#include "game/objects/health/abstract_health_controller.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/object_collisions_controller.h"

namespace plonx {
namespace {

constexpr int FramesBetweenNotices = 4;

}  // namespace

void ObjectTemperatureController::Validate() {
    if (GetNode().GetComponent<ObjectTemperatureController>() != this) {
        Log::Warning("More then one temperature controller");
    }
}

bool ObjectTemperatureController::IsEnabled() const {
    return !_baseObjectController || _baseObjectController->Enabled();
}

void ObjectTemperatureController::SetTemperature(float temperature) {
    if (!Approximately(temperature, Temperature())) {
        EditState().currentTemperature = temperature;
    }
}

void ObjectTemperatureController::OnEcsTemperatureChanged(float temperature) {
    SetTemperature(temperature);
    TemperatureChanged.Fire(*this, temperature);
}

void ObjectTemperatureController::SetBurningPercent(float percent) {
    if (!Approximately(percent, BurningPercent())) {
        EditState().currentBurningPercent = percent;
        BurningPercentChanged.Fire(*this, percent);
    }
}

bool ObjectTemperatureController::IsBurning() const {
    return IsInitialized() && Temperature() >= TemperatureToFire() && BurningPercent() < 1;
}

void ObjectTemperatureController::SetIsFireResistance(bool isResistant) {
    EditState().isFireResistance = isResistant;
    OnEcsTemperatureChanged(0);
}

void ObjectTemperatureController::AddToTemperatureDictionary(const Node& other) {
    AddContact(other.GetComponent<Collider>());
}

void ObjectTemperatureController::RemoveFromTemperatureDictionary(const Node& other) {
    RemoveContact(other.GetComponent<Collider>());
}

void ObjectTemperatureController::Construct(Container& container) {
    container.Fill(_environmentWeatherService);
}

void ObjectTemperatureController::Awake() {
    BaseObjectComponent::Awake();
    _baseObjectController = GetNode().GetComponentInParent<ObjectController>();
}

void ObjectTemperatureController::Start() {
    _baseObjectController->OnSelfEnabledStateChanged.Subscribe(this, &ObjectTemperatureController::OnSwitched);

    const Ref collisions = FindSibling<ObjectCollisionsController>();
    collisions->CollisionEntered.Subscribe(this, [this](const Collision& collision) { AddContact(collision.Other); });
    collisions->CollisionExited.Subscribe(this, [this](const Collision& collision) { RemoveContact(collision.Other); });

    const auto markStale = [this] { _arePartsStale = true; };
    Keeper()->OnChildKeepersCountChanged.Subscribe(this, markStale);
    Keeper()->OnParentKeeperChanged.Subscribe(this, markStale);
}

void ObjectTemperatureController::Update() {
    if (!IsInitialized() || !IsEnabled() || IsFireResistance()) {
        return;
    }
    SetTemperature(_environmentWeatherService->CalculateEnvironmentTemperatureChange(Temperature()));
    if (IsBurning()) {
        Burn();
    }
    DieIfBurntAway();
}

void ObjectTemperatureController::LateUpdate() {
    if (!IsInitialized()) {
        return;
    }
    EvenOutObject();
    WarmContacts();
    if (Time::FrameCount() % FramesBetweenNotices == 0) {
        TemperatureChanged.Fire(*this, Temperature());
    }
}

void ObjectTemperatureController::PrefetchForHooks() const {
    if (RuntimeModel()) {
        Prefetch(RuntimeModel().get(), sizeof(TemperatureRuntimeModel));
        Prefetch(CurrentInitializationModel().get(), sizeof(TemperatureInitializationModel));
    }
    _baseObjectController.Identity().PrefetchLife();
    if (!_collidedTempControllersDict.empty()) {
        Prefetch(_collidedTempControllersDict.data(), _collidedTempControllersDict.size() * sizeof(Contact));
    }
    if (!_objectTemperatureControllers.empty()) {
        Prefetch(_objectTemperatureControllers.data(),
                 _objectTemperatureControllers.size() * sizeof(Ref<ObjectTemperatureController>));
    }
}

template <class Range, class Projection>
void ObjectTemperatureController::PrefetchStates(const Range& parts, Projection part) {
    for (const auto& entry : parts) {
        part(entry).Prefetch(sizeof(ObjectTemperatureController));
    }
}

template <class Range, class Projection>
void ObjectTemperatureController::PrefetchModels(const Range& parts, Projection part) {
    for (const auto& entry : parts) {
        if (const auto& model = part(entry)->RuntimeModel()) {
            Prefetch(model.get(), sizeof(TemperatureRuntimeModel));
        }
    }
}

void ObjectTemperatureController::ApplyModels() {
    BurningPercentChanged.Fire(*this, BurningPercent());
    OnInitalialized.Fire(*this);
}

void ObjectTemperatureController::Burn() {
    SetBurningPercent(Clamp01(BurningPercent() + CurrentInitializationModel()->BurnSpeed * Time::Delta()));
    SetTemperature(Temperature() + BurningTemperatureChangeSpeed * Time::Delta());
}

void ObjectTemperatureController::DieIfBurntAway() {
    const TemperatureInitializationModel& settings = *CurrentInitializationModel();
    if (!settings.IsDestroyOnBurningPercent || BurningPercent() < settings.BurningPercentToDestroy) {
        return;
    }
    if (auto* health = GetNode().GetComponent<AbstractHealthController>()) {
        health->ForceDestroy({.Reason = DamageType::Burned});
    }
}

void ObjectTemperatureController::EvenOutObject() {
    if (_arePartsStale) {
        CollectParts();
    }
    if (_objectTemperatureControllers.size() < 2) {
        return;
    }
    const auto self = [](const Ref<ObjectTemperatureController>& part) -> const auto& { return part; };
    PrefetchStates(_objectTemperatureControllers, self);
    std::erase(_objectTemperatureControllers, static_cast<ObjectTemperatureController*>(nullptr));
    PrefetchModels(_objectTemperatureControllers, self);

    float sum = 0;
    float highest = Temperature();
    for (const auto& part : _objectTemperatureControllers) {
        sum += part->Temperature();
        highest = std::max(highest, part->Temperature());
    }
    const bool takesAverage = DefaultInitializationModel()->ChildTemperatureSpreading == Spreading::Average;
    const float aggregate = takesAverage ? sum / static_cast<float>(_objectTemperatureControllers.size()) : highest;

    for (const auto& part : _objectTemperatureControllers) {
        if (part->IsEnabled()) {
            part->MoveHalfWayTo(aggregate);
        } else {
            part->SetTemperature(Temperature());
            part->SetBurningPercent(BurningPercent());
        }
    }
}

// Its own temperature changes when the others take their turns.
void ObjectTemperatureController::WarmContacts() {
    if (_collidedTempControllersDict.empty()) {
        return;
    }
    const auto part = [](const Contact& contact) -> const auto& { return contact.Part; };
    PrefetchStates(_collidedTempControllersDict, part);
    std::erase_if(_collidedTempControllersDict, [](const Contact& contact) { return !contact.Part; });
    PrefetchModels(_collidedTempControllersDict, part);

    float sum = Temperature();
    for (const Contact& contact : _collidedTempControllersDict) {
        sum += contact.Part->Temperature();
    }
    const float mean = sum / static_cast<float>(_collidedTempControllersDict.size() + 1);
    for (const Contact& contact : _collidedTempControllersDict) {
        contact.Part->MoveHalfWayTo(mean);
    }
}

void ObjectTemperatureController::MoveHalfWayTo(float temperature) {
    SetTemperature(Mix(Temperature(), temperature, 0.5f));
}

void ObjectTemperatureController::AddContact(const Ref<Collider>& collider) {
    auto* part = collider ? collider->GetNode().GetComponent<ObjectTemperatureController>() : nullptr;
    const auto isKnown = [&](const Contact& contact) { return contact.Collider == collider; };
    if (part && std::ranges::none_of(_collidedTempControllersDict, isKnown)) {
        _collidedTempControllersDict.push_back({collider, part});
    }
}

void ObjectTemperatureController::RemoveContact(const Ref<Collider>& collider) {
    std::erase_if(_collidedTempControllersDict, [&](const Contact& contact) { return contact.Collider == collider; });
}

void ObjectTemperatureController::CollectParts() {
    _arePartsStale = false;
    _objectTemperatureControllers.clear();
    if (Keeper()->IsRootKeeper()) {
        _objectTemperatureControllers = Keeper()
                                            ->GetAllComponentsOfType<ObjectTemperatureController>(true)
                                            .ToVector<Ref<ObjectTemperatureController>>();
    }
}

void ObjectTemperatureController::OnSwitched(ObjectController& /*object*/, bool isOn) {
    if (isOn) {
        BurningPercentChanged.Fire(*this, BurningPercent());
        TemperatureChanged.Fire(*this, Temperature());
    }
}

}  // namespace plonx
