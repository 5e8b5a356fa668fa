#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/objects/components/savable_part.h"
#include "game/objects/temperature/temperature_models.h"

namespace plonx {

class EnvironmentWeatherService;
class ObjectController;

/// The heat of an object or a limb. It drifts towards the location's, evens out with what it touches and with the rest
/// of its object, and burns at its fire point. Others find it only on the very node of a collider. It needs a collision
/// part in its keeper and, if it is to burn away, a health part on its node. Change its models through its setters
/// and `Initialize` only, since its hooks read a copy of them.
class ObjectTemperatureController final : public SavablePart<TemperatureInitializationModel, TemperatureRuntimeModel> {
public:
    /// The degrees that burning adds in a second.
    static constexpr float BurningTemperatureChangeSpeed = 1;

    /// Its own at first; templates may share one.
    std::shared_ptr<TemperatureInitializationModelContainer> temperatureInitializationModel =
        std::make_shared<TemperatureInitializationModelContainer>();

    Event<ObjectTemperatureController&, float> BurningPercentChanged;

private:
    /// Raised every fourth frame, changed or not. Heard through `HearTemperature`.
    Event<ObjectTemperatureController&, float> _temperatureChanged;

public:
    Event<ObjectTemperatureController&> OnInitalialized;

    /// Subscribes to the temperature, as `Event::Subscribe` does, every fourth frame and whenever it is announced.
    template <class... Subscription>
    void HearTemperature(Subscription&&... subscription) {
        _temperatureChanged.Subscribe(std::forward<Subscription>(subscription)...);
        WakeLateUpdate();
    }

    std::shared_ptr<TemperatureInitializationModel> DefaultInitializationModel() override {
        return temperatureInitializationModel->Model;
    }
    void Validate() override;

    bool IsInitialized() const { return _hot.State != nullptr; }
    /// Whether its object is switched on. This is not the component's own switch.
    bool IsEnabled() const;

    float Temperature() const { return _hot.Temperature; }
    /// Raises nothing.
    void SetTemperature(float temperature);
    /// Sets the temperature, and announces it at once.
    void OnEcsTemperatureChanged(float temperature);
    /// Only once it is initialized.
    float TemperatureToFire() const { return _hot.TemperatureToFire; }

    float BurningPercent() const { return _hot.BurningPercent; }
    /// It is stored as it is given, even outside 0..1.
    void SetBurningPercent(float percent);
    /// At or above the fire point, and not burnt out.
    bool IsBurning() const;

    /// A resistant part neither drifts nor burns, but still takes and gives heat by touch.
    bool IsFireResistance() const { return _hot.IsFireResistance; }
    /// Either way, the temperature becomes 0.
    void SetIsFireResistance(bool isResistant);

    /// Makes or ends a contact by hand, with a node that has a collider and a temperature part.
    void AddToTemperatureDictionary(const Node& other);
    void RemoveFromTemperatureDictionary(const Node& other);

private:
    friend class EnvironmentWeatherService;

    struct Contact {
        Ref<engine::Collider> Collider;
        Ref<ObjectTemperatureController> Part;
    };

    /// What the per-frame hooks read, of this part and of the parts that it evens out with: the values of the models,
    /// and whether its object is switched on. It fills half a line, so that another part is one fetch away. Before the
    /// first `Initialize` it holds what the part reports without models.
    struct alignas(32) HotState {
        /// The runtime model, to be written to. Null until the first `Initialize`.
        TemperatureRuntimeModel* State = nullptr;
        float Temperature = 0;
        float BurningPercent = 0;
        float TemperatureToFire = 0;
        float BurnSpeed = 0;
        float BurningPercentToDestroy = 0;
        bool IsFireResistance = false;
        bool IsDestroyOnBurningPercent = false;
        /// The object's switch as its last change left it.
        bool IsObjectOn = true;
        /// Whether the runtime model has been written since the part's last update began, and so is likely to be
        /// written again.
        bool IsChanging = false;
    };
    static_assert(sizeof(HotState) == 32, "Another part is to be one fetch away");

    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override { Unsettle(); }
    void OnDisable() override { Unsettle(); }
    void OnDestroy() override;
    /// Also updates the heat parts whose turns follow its own at once, most of them of one temperature, whose drift
    /// it then works out once.
    void Update() override;
    /// What a drift makes of one temperature, kept for the parts that follow while nothing but drifts happens.
    struct DriftMemo {
        const EnvironmentWeatherService* Service = nullptr;
        std::uint32_t Bits = 0;
        float Drifted = 0;
        float Rest = 0;
        bool Changes = false;
    };
    /// The update of this part alone. The memo is forgotten after anything but a drift.
    void UpdateOwn(DriftMemo& memo);
    void LateUpdate() override;
    /// Whether the late hook would do nothing: the part leads no object of several parts, touches no other's heat,
    /// and nobody hears its notices. It is idle then, and woken by whatever ends that.
    bool IsLateIdle() const;
    void WakeLateUpdate() { SetHookIdle(LateHook, false); }
    /// Makes the update idle while it would do nothing: the part lies at the location's temperature, neither burning
    /// nor burnt away. A change of its values or of the location's temperature wakes it.
    void RestIfCalm();
    void WakeFromRest();
    /// After any change of what the update reads: the part's values or its object's switch. Inline, as every drift of
    /// every part passes here.
    void Stir() {
        if (_isResting) [[unlikely]] {
            WakeFromRest();
        }
    }
    /// As `SetTemperature`.
    void ChangeTemperature(float temperature);
    /// The update's drift, which moves every part of one temperature alike.
    void Drift(float temperature);
    /// After any change of a part but its drift: its root must even out its parts again, and it and the parts that
    /// touch it must warm by touch again, before they may take them to be even.
    void Unsettle() {
        _areContactsEven = false;
        if (_evenedBy || !_touchedBy.empty()) [[unlikely]] {
            UnsettleOthers();
        }
    }
    void UnsettleOthers();
    /// Takes out one mention of a part that no longer has it among its contacts.
    void ForgetToucher(const ObjectTemperatureController& toucher);
    void PrefetchForHooks(Hook hook) const override;
    void ApplyModels() override;
    void CopyModels();
    TemperatureRuntimeModel& WritableState() { return _hot.State ? *_hot.State : EditState(); }
    /// Starts to fetch the runtime model of a part that is likely to write to it.
    static void PrefetchStateIfChanging(const HotState& part);
    /// As `IsEnabled`, but from the copy.
    bool IsObjectOn() const { return _hot.IsObjectOn || !_baseObjectController; }

    void Burn();
    bool IsBurntAway() const {
        return _hot.IsDestroyOnBurningPercent && _hot.BurningPercent >= _hot.BurningPercentToDestroy;
    }
    /// Has its health destroyed, as burnt away.
    void BurnAway();
    void EvenOutObject();
    /// Whether evening out would change nothing, as it did last time: the parts, all of them there, initialized,
    /// active, switched on and not resistant, had one temperature, and nothing but their drift, which moves them alike,
    /// has changed them since. The sum is added up as evening out adds it, so that the answer is the very same.
    bool StaysEven() const;
    void WarmContacts();
    /// As `StaysEven`, for the part and those that it touches.
    bool ContactsStayEven() const;
    /// Whether the part's update drifts it, as it does every part of one temperature alike.
    bool IsDrifting() const;
    void MoveHalfWayTo(float temperature);
    /// Of several parts: fetches what the hooks read of them, and whether they are alive.
    template <class Range, class Projection>
    void PrefetchStates(const Range& parts, Projection part) const;
    void AddContact(const Ref<Collider>& collider);
    void RemoveContact(const Ref<Collider>& collider);
    void CollectParts();
    void OnSwitched(ObjectController& object, bool isOn);

    // What the hooks read comes first. The object is looked at only while it is switched off.
    HotState _hot;
    /// Whether its update has been made idle for want of anything to do.
    bool _isResting = false;
    EnvironmentWeatherService* _environmentWeatherService = nullptr;
    /// At the root, every temperature part of the object. Elsewhere it is empty.
    std::vector<Ref<ObjectTemperatureController>> _objectTemperatureControllers;
    std::vector<Contact> _collidedTempControllersDict;
    bool _arePartsStale = true;
    /// The change of the location's temperature by which it last asked to be woken.
    std::uint32_t _weatherWatched = 0;
    /// Of the default model, copied with the others, by which the root evens out its parts.
    bool _takesAverage = false;
    /// At the root: whether its parts are even, as `StaysEven` tells.
    bool _isEven = false;
    /// The root that evens out this part, if any, which each change of the part but its drift unsettles.
    Ref<ObjectTemperatureController> _evenedBy;
    /// Whether it and the parts that it touches are even, as `ContactsStayEven` tells.
    bool _areContactsEven = false;
    /// Those that have it among their contacts, once for each contact, which each change of it but its drift
    /// unsettles.
    std::vector<Ref<ObjectTemperatureController>> _touchedBy;
    Ref<ObjectController> _baseObjectController;
};

}  // namespace plonx
