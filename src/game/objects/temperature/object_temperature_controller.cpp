/*
 * Moves the temperature and the burning percent of a part in two passes a frame. The update drifts
 * the temperature through the weather service, then burns the part and destroys it when it is due;
 * the late update evens out the parts of an object from its root, warms what is touched and raises
 * notices. The hooks read a copy of the models, so a setter has to write the model and the copy
 * together. Hooks go idle when they have nothing to do, and flags remember which parts are even,
 * so a change must also wake and unsettle whatever relied on the old value.
 */
#include "game/objects/temperature/object_temperature_controller.h"

#include <algorithm>
#include <bit>
#include <cstddef>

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
    // With no object above it, a part counts as switched on.
    return !_baseObjectController || _baseObjectController->Enabled();
}

// Inlined into the hooks, which ask it of every part in every frame.
[[gnu::always_inline]] inline void ObjectTemperatureController::Drift(float temperature) {
    // A step too small to tell is dropped, and neither the model nor the copy is written. Nothing
    // is unsettled here, since parts of equal temperature stay equal under the same drift.
    if (!Approximately(temperature, Temperature())) {
        WritableState().currentTemperature = temperature;
        _hot.Temperature = temperature;
        _hot.IsChanging = true;
        Stir();
    }
}

[[gnu::always_inline]] inline void ObjectTemperatureController::ChangeTemperature(float temperature) {
    // Tested before the drift is applied, since afterwards the two temperatures would be equal and
    // the change could no longer be told.
    if (!Approximately(temperature, Temperature())) {
        Drift(temperature);
        Unsettle();
    }
}

void ObjectTemperatureController::UnsettleOthers() {
    // Only flags are dropped; the sums are made again in the late updates of the root and of the
    // touching parts. Those hooks need no waking, as a root of several parts and a part with
    // contacts do not go idle.
    if (ObjectTemperatureController* root = _evenedBy.Get()) {
        root->_isEven = false;
    }
    for (const Ref<ObjectTemperatureController>& toucher : _touchedBy) {
        if (ObjectTemperatureController* part = toucher.Get()) {
            part->_areContactsEven = false;
        }
    }
}

bool ObjectTemperatureController::IsDrifting() const {
    return _hot.State && !_hot.IsFireResistance && _hot.IsObjectOn && IsActiveAndEnabled();
}

void ObjectTemperatureController::SetTemperature(float temperature) {
    ChangeTemperature(temperature);
}

void ObjectTemperatureController::OnEcsTemperatureChanged(float temperature) {
    SetTemperature(temperature);
    // Raised with the given value even if the change was too small to be stored.
    _temperatureChanged.Fire(*this, temperature);
}

void ObjectTemperatureController::SetBurningPercent(float percent) {
    if (!Approximately(percent, BurningPercent())) {
        WritableState().currentBurningPercent = percent;
        _hot.BurningPercent = percent;
        _hot.IsChanging = true;
        Stir();
        Unsettle();
        // Raised last, so that a listener that reads the percent or the burning back already finds
        // the new value.
        BurningPercentChanged.Fire(*this, percent);
    }
}

bool ObjectTemperatureController::IsBurning() const {
    // The state is asked first because without models both temperatures are 0, which would pass
    // for burning. At the fire point, a percent of 0.99 still burns and 1 does not.
    return _hot.State && _hot.Temperature >= _hot.TemperatureToFire && _hot.BurningPercent < 1;
}

void ObjectTemperatureController::SetIsFireResistance(bool isResistant) {
    WritableState().isFireResistance = isResistant;
    _hot.IsFireResistance = isResistant;
    // Called here as well as by the change of temperature below, which does neither when the
    // temperature is already 0.
    Stir();
    Unsettle();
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
    if (!_baseObjectController) {
        return;
    }
    // Read back rather than taken from the event, which a nested switch may have overtaken.
    _hot.IsObjectOn = _baseObjectController->Enabled();
    // Keeps the copy of the switch current from Awake on. The subscription made in Start is a
    // separate one, which only raises notices.
    _baseObjectController->OnSelfEnabledStateChanged.Subscribe(this,
                                                               [this](const ObjectController& object, bool /*isOn*/) {
                                                                   _hot.IsObjectOn = object.Enabled();
                                                                   Stir();
                                                                   Unsettle();
                                                               });
}

void ObjectTemperatureController::Start() {
    _baseObjectController->OnSelfEnabledStateChanged.Subscribe(this, &ObjectTemperatureController::OnSwitched);

    const Ref collisions = FindSibling<ObjectCollisionsController>();
    collisions->CollisionEntered.Subscribe(this, [this](const Collision& collision) { AddContact(collision.Other); });
    collisions->CollisionExited.Subscribe(this, [this](const Collision& collision) { RemoveContact(collision.Other); });

    // A change in the keeper tree may change which parts a root leads. The list is only marked
    // here and collected in the late update, so that several changes in one frame cost one
    // collection.
    const auto markStale = [this] {
        _arePartsStale = true;
        WakeLateUpdate();
    };
    Keeper()->OnChildKeepersCountChanged.Subscribe(this, markStale);
    Keeper()->OnParentKeeperChanged.Subscribe(this, markStale);
}

[[gnu::always_inline]] inline void ObjectTemperatureController::UpdateOwn(DriftMemo& memo) {
    // Cleared before anything is written, so that after the update it tells whether this turn or
    // something later wrote to the model.
    _hot.IsChanging = false;
    if (!_hot.State || !IsObjectOn() || _hot.IsFireResistance) {
        return;
    }
    const float temperature = Temperature();
    const auto bits = std::bit_cast<std::uint32_t>(temperature);
    // Compared by bits, so that only the very same temperature reuses the result. Three calm parts
    // at 20 degrees in a row ask the service once; a fourth at 20.5 asks it again.
    if (!memo.Service || memo.Service != _environmentWeatherService || memo.Bits != bits) {
        const float drifted = _environmentWeatherService->CalculateEnvironmentTemperatureChange(temperature);
        memo = {_environmentWeatherService, bits, drifted, _environmentWeatherService->LocationTemperature(),
                !Approximately(drifted, temperature)};
    }
    if (memo.Changes) {
        // As `Drift`, whose test the memo has made.
        WritableState().currentTemperature = memo.Drifted;
        _hot.Temperature = memo.Drifted;
        _hot.IsChanging = true;
        Stir();
    }
    // Copied out, because burning empties the memo before the test for rest at the end.
    const float drifted = memo.Drifted;
    const float rest = memo.Rest;
    if (IsBurning()) {
        // Burning raises an event, and its listeners may run other code, so the drift worked out
        // before is not carried past it.
        memo = {};
        Burn();
    }
    // Tested after burning, so a part that reaches its limit in this update is destroyed in it:
    // with a limit of 0.5, a step of 0.02 takes 0.49 to 0.51. It does not ask whether the part
    // burns, so a percent set from outside counts as well.
    if (IsBurntAway()) [[unlikely]] {
        memo = {};
        BurnAway();
    }
    // Only a drift that has come to the location's temperature may have left the part at rest.
    if (drifted == rest) [[unlikely]] {
        memo = {};
        RestIfCalm();
    }
}

void ObjectTemperatureController::Update() {
    DriftMemo memo;
    UpdateOwn(memo);
    // The parts of an object lie together in the list, and mostly share one temperature: taking their turns here
    // spares a call through the pass for each, and the drift is worked out once. They are updated in the same order,
    // with nothing else run between them, as the pass would have done.
    TakeNextTurns<ObjectTemperatureController>(UpdateHook,
                                               [&memo](ObjectTemperatureController& next) { next.UpdateOwn(memo); });
}

void ObjectTemperatureController::RestIfCalm() {
    // At the location's temperature, the drift leaves the very same value, however long the frame.
    if (_hot.Temperature != _environmentWeatherService->LocationTemperature() || IsBurning() || IsBurntAway()) {
        return;
    }
    // The flag and the idle hook change together, since Stir decides by the flag alone whether
    // there is anything to wake.
    _isResting = true;
    SetHookIdle(UpdateHook, true);
    // Asks to be woken once for each count of changes. A part that rests at count 7, is stirred
    // and rests again at 7 does not ask a second time.
    if (_weatherWatched != _environmentWeatherService->Changes()) {
        _weatherWatched = _environmentWeatherService->Changes();
        _environmentWeatherService->WakeOnChange(*this);
    }
}

void ObjectTemperatureController::WakeFromRest() {
    _isResting = false;
    SetHookIdle(UpdateHook, false);
}

void ObjectTemperatureController::LateUpdate() {
    // Leaves before the idle test, so the late hook stays awake while there are no models.
    // Applying them does not wake it.
    if (!_hot.State) {
        return;
    }
    // Most parts neither lead an object nor touch another's heat, and are spared the calls.
    if (_arePartsStale || _objectTemperatureControllers.size() > 1) {
        EvenOutObject();
    }
    // Comes after evening out, so that the contacts are warmed from the temperature which that has
    // left.
    if (!_collidedTempControllersDict.empty()) {
        WarmContacts();
    }
    // The frame count is common to the parts, so they give notice in the same frames: a change in
    // frame 5 is heard in frame 8, unless it is announced sooner.
    if (Time::FrameCount() % FramesBetweenNotices == 0) {
        _temperatureChanged.Fire(*this, Temperature());
    }
    // Asked last, since the calls above may have emptied the lists. Once the last contact has gone
    // and been erased, the hook can go idle in the same frame.
    SetHookIdle(LateHook, IsLateIdle());
}

bool ObjectTemperatureController::IsLateIdle() const {
    return !_arePartsStale && _objectTemperatureControllers.size() < 2 && _collidedTempControllersDict.empty() &&
           !_temperatureChanged.HasSubscribers();
}

void ObjectTemperatureController::PrefetchForHooks(Hook hook) const {
    // These fetches are hints, which affect the speed and not the result.
    PrefetchStateIfChanging(_hot);
    if (!_hot.IsObjectOn) {
        _baseObjectController.Identity().PrefetchLife();
    }
    // Only the late hook reads the contacts and the parts.
    if (hook != LateHook) {
        return;
    }
    // While the flag holds, the check needs only the number of entries and not the entries
    // themselves, so there is nothing to fetch.
    if (!_collidedTempControllersDict.empty() && !_areContactsEven) {
        Prefetch(_collidedTempControllersDict.data(), _collidedTempControllersDict.size() * sizeof(Contact));
    }
    if (!_objectTemperatureControllers.empty() && !_isEven) {
        Prefetch(_objectTemperatureControllers.data(),
                 _objectTemperatureControllers.size() * sizeof(Ref<ObjectTemperatureController>));
    }
}

template <class Range, class Projection>
void ObjectTemperatureController::PrefetchStates(const Range& parts, Projection part) const {
    // Every part lies at the same offset, since the class is final.
    const auto offset =
        static_cast<std::size_t>(reinterpret_cast<const std::byte*>(&_hot) - reinterpret_cast<const std::byte*>(this));
    // The offset was measured on this part, so the state of another can be fetched from its
    // address alone, without reading the part first.
    for (const auto& entry : parts) {
        part(entry).PrefetchAt(offset, sizeof(HotState));
    }
}

void ObjectTemperatureController::PrefetchStateIfChanging(const HotState& part) {
    if (part.IsChanging) {
        Prefetch(part.State, sizeof(TemperatureRuntimeModel));
    }
}

void ObjectTemperatureController::ApplyModels() {
    // Copied before the events, because listeners read the values back through the copy. The
    // percent is announced even if it is the same as before.
    CopyModels();
    BurningPercentChanged.Fire(*this, BurningPercent());
    OnInitalialized.Fire(*this);
}

void ObjectTemperatureController::CopyModels() {
    const TemperatureRuntimeModel& state = *RuntimeModel();
    const TemperatureInitializationModel& settings = *CurrentInitializationModel();
    _hot.Temperature = state.currentTemperature;
    _hot.BurningPercent = state.currentBurningPercent;
    _hot.IsFireResistance = state.isFireResistance;
    _hot.TemperatureToFire = settings.TemperatureToFire;
    _hot.BurnSpeed = settings.BurnSpeed;
    _hot.BurningPercentToDestroy = settings.BurningPercentToDestroy;
    _hot.IsDestroyOnBurningPercent = settings.IsDestroyOnBurningPercent;
    _takesAverage = DefaultInitializationModel()->ChildTemperatureSpreading == Spreading::Average;
    // Points into the runtime model without owning it, so the copy has to be made again whenever
    // that model is replaced.
    _hot.State = RuntimeModel().get();
    Stir();
    Unsettle();
}

void ObjectTemperatureController::OnDestroy() {
    // The quick checks for evenness count entries without asking whether they are alive, so the
    // flags that rely on this part must fall before it goes.
    Unsettle();
    for (const Contact& contact : _collidedTempControllersDict) {
        if (ObjectTemperatureController* other = contact.Part.Get()) {
            other->ForgetToucher(*this);
        }
    }
    SavablePart::OnDestroy();
}

void ObjectTemperatureController::ForgetToucher(const ObjectTemperatureController& toucher) {
    const auto found = std::ranges::find(_touchedBy, &toucher, &Ref<ObjectTemperatureController>::Get);
    // Erases one entry only. A part touched through two colliders is mentioned twice, and the end
    // of one contact must leave the other mention in place.
    if (found != _touchedBy.end()) {
        _touchedBy.erase(found);
    }
}

void ObjectTemperatureController::Burn() {
    // With a burn speed of 0.1 and a frame of half a second, 0.4 becomes 0.45 and the temperature
    // rises by 0.5. The percent goes first, so its listeners still see the temperature from before
    // this step.
    SetBurningPercent(Clamp01(BurningPercent() + _hot.BurnSpeed * Time::Delta()));
    SetTemperature(Temperature() + BurningTemperatureChangeSpeed * Time::Delta());
}

void ObjectTemperatureController::BurnAway() {
    // Without a health part on the same node nothing is destroyed. The part does not come to rest
    // either, so the question is put again in its next update.
    if (auto* health = GetNode().GetComponent<AbstractHealthController>()) {
        health->ForceDestroy({.Reason = DamageType::Burned});
    }
}

void ObjectTemperatureController::EvenOutObject() {
    if (_arePartsStale) {
        CollectParts();
    }
    if (_objectTemperatureControllers.size() < 2 || StaysEven()) {
        return;
    }
    // Dropped until the parts have been looked at again; only the early return below can set it.
    _isEven = false;
    const auto self = [](const Ref<ObjectTemperatureController>& part) -> const auto& { return part; };
    PrefetchStates(_objectTemperatureControllers, self);

    // Each part's life is asked once, here: those that have gone are left out, and then taken from the list.
    float sum = 0;
    float highest = Temperature();
    const HotState* first = nullptr;
    bool areAllEqualAndOn = true;
    bool areAllDrifting = true;
    bool hasAnyGone = false;
    for (const auto& entry : _objectTemperatureControllers) {
        const ObjectTemperatureController* part = entry.Get();
        if (!part) [[unlikely]] {
            hasAnyGone = true;
            continue;
        }
        const HotState& hot = part->_hot;
        PrefetchStateIfChanging(hot);
        first = first ? first : &hot;
        sum += hot.Temperature;
        highest = std::max(highest, hot.Temperature);
        // Compared exactly, not approximately, since only identical temperatures are sure to drift
        // to identical ones.
        areAllEqualAndOn = areAllEqualAndOn && hot.Temperature == first->Temperature && hot.IsObjectOn;
        // A part that is switched off or hidden has no update, and so does not drift with the rest.
        areAllDrifting = areAllDrifting && hot.State && !hot.IsFireResistance && part->IsActiveAndEnabled();
    }
    if (hasAnyGone) {
        std::erase(_objectTemperatureControllers, static_cast<ObjectTemperatureController*>(nullptr));
    }
    // Counted after the erasure, so that the sum and the count cover the same parts: 30, 10 and
    // one that has gone average 20, not 13.3.
    const float count = static_cast<float>(_objectTemperatureControllers.size());
    const float aggregate = _takesAverage ? sum / count : highest;

    // Parts of one temperature, all switched on, would each be moved to the same new one: if that is too near to
    // take, none of them changes.
    if (first && areAllEqualAndOn && Approximately(Mix(first->Temperature, aggregate, 0.5f), first->Temperature)) {
        // Its own temperature is among them, so that the next time the sum can be had from it alone.
        _isEven = areAllDrifting && !hasAnyGone && first->Temperature == Temperature();
        return;
    }
    for (const auto& part : _objectTemperatureControllers) {
        if (part->IsObjectOn()) {
            // Parts at 10 and 30 become 15 and 25 by the average of 20, or 20 and 30 by the
            // highest.
            part->MoveHalfWayTo(aggregate);
        } else {
            // A part that is switched off takes over the root's values whole. They are read at its
            // turn, so if the root stands earlier in the list, its already moved temperature is
            // passed on.
            part->SetTemperature(Temperature());
            part->SetBurningPercent(BurningPercent());
        }
    }
}

bool ObjectTemperatureController::StaysEven() const {
    if (!_isEven) {
        return false;
    }
    const float temperature = Temperature();
    float sum = 0;
    // Added up one by one, since a multiplication could round differently from the sum that
    // evening out makes.
    for (std::size_t i = 0; i < _objectTemperatureControllers.size(); ++i) {
        sum += temperature;
    }
    const float count = static_cast<float>(_objectTemperatureControllers.size());
    const float aggregate = _takesAverage ? sum / count : temperature;
    return Approximately(Mix(temperature, aggregate, 0.5f), temperature);
}

// Its own temperature changes when the others take their turns.
void ObjectTemperatureController::WarmContacts() {
    if (_collidedTempControllersDict.empty() || (_areContactsEven && ContactsStayEven())) {
        return;
    }
    _areContactsEven = false;
    const auto part = [](const Contact& contact) -> const auto& { return contact.Part; };
    PrefetchStates(_collidedTempControllersDict, part);

    // As in evening out, each part's life is asked once.
    float sum = Temperature();
    const HotState* first = nullptr;
    bool areAllEqual = true;
    bool hasAnyGone = false;
    for (const Contact& contact : _collidedTempControllersDict) {
        const ObjectTemperatureController* other = contact.Part.Get();
        if (!other) [[unlikely]] {
            hasAnyGone = true;
            continue;
        }
        const HotState& hot = other->_hot;
        PrefetchStateIfChanging(hot);
        first = first ? first : &hot;
        sum += hot.Temperature;
        areAllEqual = areAllEqual && hot.Temperature == first->Temperature;
    }
    if (hasAnyGone) {
        std::erase_if(_collidedTempControllersDict, [](const Contact& contact) { return !contact.Part; });
    }
    // This part counts too, hence the one more: at 40 degrees, touching a part at 10, the mean is
    // 25 and the other moves to 17.5.
    const float mean = sum / static_cast<float>(_collidedTempControllersDict.size() + 1);
    // As in evening out: the same new temperature for all, too near to take, changes none of them.
    if (first && areAllEqual && Approximately(Mix(first->Temperature, mean, 0.5f), first->Temperature)) {
        // Remembered only if both sides go on drifting alike. A resistant or switched-off
        // neighbour would be left behind by the next drift, so with one the sum is made afresh
        // each time.
        _areContactsEven = !hasAnyGone && first->Temperature == Temperature() && IsDrifting() &&
                           std::ranges::all_of(_collidedTempControllersDict,
                                               [](const Contact& contact) { return contact.Part->IsDrifting(); });
        return;
    }
    // A part touched through two colliders has two entries, so it weighs twice in the mean and is
    // moved twice: 40 here against 10 gives a mean of 20, and the other goes to 15 and then to
    // 17.5.
    for (const Contact& contact : _collidedTempControllersDict) {
        contact.Part->MoveHalfWayTo(mean);
    }
}

bool ObjectTemperatureController::ContactsStayEven() const {
    const float temperature = Temperature();
    float sum = temperature;
    for (std::size_t i = 0; i < _collidedTempControllersDict.size(); ++i) {
        sum += temperature;
    }
    const float mean = sum / static_cast<float>(_collidedTempControllersDict.size() + 1);
    return Approximately(Mix(temperature, mean, 0.5f), temperature);
}

void ObjectTemperatureController::MoveHalfWayTo(float temperature) {
    // Half of the way for each call, whatever the length of the frame: from 10 towards 30 it goes
    // to 20, then to 25. As this is no drift, it also unsettles those that took the part to be
    // even.
    ChangeTemperature(Mix(Temperature(), temperature, 0.5f));
}

void ObjectTemperatureController::AddContact(const Ref<Collider>& collider) {
    auto* part = collider ? collider->GetNode().GetComponent<ObjectTemperatureController>() : nullptr;
    // Known by the collider and not by the part, so that each collider of one part makes and ends
    // a contact of its own.
    const auto isKnown = [&](const Contact& contact) { return contact.Collider == collider; };
    if (part && std::ranges::none_of(_collidedTempControllersDict, isKnown)) {
        _collidedTempControllersDict.push_back({collider, part});
        // Entered on the other side too, so that a change of the touched part can reach this one
        // and drop its flag. Whatever removes the contact has to take this entry back.
        part->_touchedBy.emplace_back(this);
        _areContactsEven = false;
        WakeLateUpdate();
    }
}

void ObjectTemperatureController::RemoveContact(const Ref<Collider>& collider) {
    std::erase_if(_collidedTempControllersDict, [&](const Contact& contact) {
        if (contact.Collider != collider) {
            return false;
        }
        // Withdrawn together with the contact, to keep one mention there for each contact here. A
        // part that has gone has no list left to correct.
        if (ObjectTemperatureController* other = contact.Part.Get()) {
            other->ForgetToucher(*this);
        }
        return true;
    });
    _areContactsEven = false;
}

void ObjectTemperatureController::CollectParts() {
    _arePartsStale = false;
    _isEven = false;
    for (const Ref<ObjectTemperatureController>& part : _objectTemperatureControllers) {
        // Released only if it still names this root, since another may have claimed it in the
        // meantime and that claim must stand.
        if (part && part->_evenedBy == this) {
            part->_evenedBy = nullptr;
        }
    }
    _objectTemperatureControllers.clear();
    // A part that is no longer at the root is left with an empty list, and so stops evening out
    // the others.
    if (Keeper()->IsRootKeeper()) {
        _objectTemperatureControllers = Keeper()
                                            ->GetAllComponentsOfType<ObjectTemperatureController>(true)
                                            .ToVector<Ref<ObjectTemperatureController>>();
    }
    // A lone part has nothing to be evened with and is given no root, which keeps its own changes
    // from looking for one.
    if (_objectTemperatureControllers.size() > 1) {
        for (const Ref<ObjectTemperatureController>& part : _objectTemperatureControllers) {
            part->_evenedBy = this;
        }
    }
}

void ObjectTemperatureController::OnSwitched(ObjectController& /*object*/, bool isOn) {
    if (isOn) {
        // Both values are announced again when the object is switched on, though neither need have
        // changed, so that listeners can catch up at once. Switching off announces nothing here.
        BurningPercentChanged.Fire(*this, BurningPercent());
        _temperatureChanged.Fire(*this, Temperature());
    }
}

}  // namespace plonx
