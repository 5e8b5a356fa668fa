/*
 * Lets a saved model point at a live component, by pointer while running and by ids in an archive.
 * Each reference records the tracked id of the target's controller, kept current by a Follower,
 * and the ids of the provider and part that lead to the target. Restoring goes the other way, from
 * the tracked id to a controller, then to its provider and the mapped part.
 * SavableRuntimeReferenceBase holds two such references to one target, one recorded from the root
 * and one from the target's own keeper, and fills in whichever was not read.
 */
#include "game/saves/models/savable_runtime_reference.h"

#include "game/objects/object_controller.h"
#include "game/saves/models/model_provider.h"
#include "game/saves/models/reference_targets.h"

namespace plonx {
namespace {

// Gives null for no component, for one that is not a BaseObjectComponent and for one without a
// keeper, so callers test only the result.
BaseComponentsKeeper* KeeperOf(const Component* component) {
    BaseObjectComponent* part = component ? component->As<BaseObjectComponent>() : nullptr;
    return part ? part->Keeper().Get() : nullptr;
}

}  // namespace

/// Keeps a controller's tracked id up to date. It has its own address, so that the reference can be moved.
class SavableReferenceInternal::Follower final : public Object {
public:
    explicit Follower(ObjectController& controller) : _controller(controller) {
        controller.OnInitialized.Subscribe(this, &Follower::TakeId);
        controller.OnTrackedIdUpdated.Subscribe(this, &Follower::TakeId);
        // The controller may have its id already, in which case waiting for an event would leave
        // this one empty.
        TakeId(controller);
    }

    // The subscriptions are bound to this object's address, and a copy would have none.
    Follower(const Follower&) = delete;
    Follower& operator=(const Follower&) = delete;

    // A rewind makes followers by the thousand, so they do not leave ended subscriptions for the controller to sweep.
    ~Follower() override {
        // The controller may go first, and its events go with it.
        if (_controller) {
            _controller->OnInitialized.Unsubscribe(this);
            _controller->OnTrackedIdUpdated.Unsubscribe(this);
        }
    }

    const std::optional<std::string>& TrackedId() const { return _trackedId; }

private:
    void TakeId(ObjectController& controller) { _trackedId = controller.TrackedObjectId(); }

    Ref<ObjectController> _controller;
    std::optional<std::string> _trackedId;
};

SavableReferenceInternal::SavableReferenceInternal() = default;

SavableReferenceInternal::SavableReferenceInternal(Component* target, bool referenceRoot)
    : _reference(target), _referenceRoot(referenceRoot) {
    RecordController();
    RecordPart();
}

// Only ids are known here. The target and the follower come when TryRestoreReference finds the
// controller.
SavableReferenceInternal::SavableReferenceInternal(bool referenceRoot, std::optional<std::string> controllerId,
                                                   std::optional<std::string> providerId, int componentId)
    : _referenceRoot(referenceRoot),
      _rootObjectControllerId(std::move(controllerId)),
      _modelProviderInternalId(std::move(providerId)),
      _componentIdInModel(componentId) {}

// The follower is not copied: its present id is taken instead, and BeforeWrite or
// TryRestoreReference makes a new one for the copy.
SavableReferenceInternal::SavableReferenceInternal(const SavableReferenceInternal& other)
    : _reference(other._reference),
      _referenceRoot(other._referenceRoot),
      _rootObjectControllerId(other.RootObjectControllerId()),
      _modelProviderInternalId(other._modelProviderInternalId),
      _componentIdInModel(other._componentIdInModel) {
    if (DetachedCopies::AreMade()) {
        // The id that BeforeWrite would follow now. Without a target, writing keeps the id that it has.
        if (const ObjectController* controller = ControllerOfTarget()) {
            _rootObjectControllerId = controller->TrackedObjectId();
        }
        // With no target, BeforeWrite finds no controller and leaves the recorded ids alone, so
        // the copy no longer depends on live objects.
        _reference = nullptr;
    }
}

SavableReferenceInternal::SavableReferenceInternal(SavableReferenceInternal&& other) noexcept = default;

SavableReferenceInternal& SavableReferenceInternal::operator=(const SavableReferenceInternal& other) {
    // The copy is complete before anything here is replaced, so assigning a reference to itself
    // works. The old follower ends, as the copy has none.
    return *this = SavableReferenceInternal(other);
}

SavableReferenceInternal& SavableReferenceInternal::operator=(SavableReferenceInternal&& other) noexcept = default;

SavableReferenceInternal::~SavableReferenceInternal() = default;

// A follower's id wins even when it is empty. The field may be out of date until Members refreshes
// it.
const std::optional<std::string>& SavableReferenceInternal::RootObjectControllerId() const {
    return _follower ? _follower->TrackedId() : _rootObjectControllerId;
}

bool SavableReferenceInternal::operator==(const SavableReferenceInternal& other) const {
    // The follower is not compared: it only keeps the controller's id current, and a copy has the id that it gave.
    return _reference == other._reference && _referenceRoot == other._referenceRoot &&
           RootObjectControllerId() == other.RootObjectControllerId() &&
           _modelProviderInternalId == other._modelProviderInternalId &&
           _componentIdInModel == other._componentIdInModel;
}

bool SavableReferenceInternal::TryRestoreReference(const ReferenceTargets& targets) {
    // This may refer to the id inside the present follower, which is destroyed when the new one is
    // made below, so it must not be read after that.
    const std::optional<std::string>& controllerId = RootObjectControllerId();
    ObjectController* controller = controllerId ? targets.Find(*controllerId) : nullptr;
    if (!controller) {
        return false;
    }
    const BaseComponentsKeeper* keeper = KeeperOf(controller);
    ModelProvider* provider = keeper ? keeper->TryToGetFirstComponentOfType<ModelProvider>(true) : nullptr;
    // The target may end up null while the result is true, which only tells that the controller
    // was found. When it was not, the old target, ids and follower all stay.
    _reference = provider && _modelProviderInternalId
                     ? provider->TryGetMappedComponent(*_modelProviderInternalId, _componentIdInModel)
                     : nullptr;
    _follower = std::make_unique<Follower>(*controller);
    return true;
}

void SavableReferenceInternal::Members(Archive& saved) {
    // The archive works on the plain field, so the follower's current id is brought into it first.
    _rootObjectControllerId = RootObjectControllerId();
    saved("ReferenceRoot", _referenceRoot);
    saved("RootObjectControllerId", _rootObjectControllerId);
    saved("ModelProviderInternalId", _modelProviderInternalId);
    saved("ComponentIdInModel", _componentIdInModel);
}

// A copied reference has a target but no follower, so its controller is looked up anew before its
// id is written.
void SavableReferenceInternal::BeforeWrite() {
    RecordController();
}

ObjectController* SavableReferenceInternal::ControllerOfTarget() const {
    BaseComponentsKeeper* keeper = KeeperOf(Reference());
    if (!keeper) {
        return nullptr;
    }
    // Only the controller depends on this flag: the provider and part ids are recorded in the same
    // way for both kinds.
    const BaseComponentsKeeper& top = _referenceRoot ? keeper->GetRoot() : *keeper;
    return top.TryToGetFirstComponentOfType<ObjectController>(true);
}

void SavableReferenceInternal::RecordController() {
    // Without a controller the previous follower and id are kept, not cleared.
    if (ObjectController* controller = ControllerOfTarget()) {
        _follower = std::make_unique<Follower>(*controller);
    }
}

void SavableReferenceInternal::RecordPart() {
    const BaseComponentsKeeper* keeper = KeeperOf(Reference());
    const ModelProvider* provider = keeper ? keeper->TryToGetFirstComponentOfType<ModelProvider>(false) : nullptr;
    // A part that no provider maps, such as a point on the ground, is referred to for as long as it lives.
    if (const std::optional<int> id = provider ? provider->IdOf(*_reference) : std::nullopt) {
        _modelProviderInternalId = provider->uniqueInternalId.Text();
        _componentIdInModel = *id;
    }
}

SavableRuntimeReferenceBase::SavableRuntimeReferenceBase(Component* target, bool referenceRoot)
    : _rootReference(SavableReferenceInternal(target, true)),
      _concreteReference(SavableReferenceInternal(target, false)),
      _referenceRoot(referenceRoot) {}

void SavableRuntimeReferenceBase::RestoreReference(const ReferenceTargets& targets) {
    for (Way* way : {&_rootReference, &_concreteReference}) {
        // The result is not needed: a way that finds no controller keeps its ids, and the other is
        // tried all the same.
        if (*way) {
            (*way)->TryRestoreReference(targets);
        }
    }
}

void SavableRuntimeReferenceBase::Members(Archive& saved) {
    saved("_rootReference", _rootReference);
    saved("_concreteReference", _concreteReference);
    saved("ReferenceRoot", _referenceRoot);
    saved("RootObjectControllerId", _rootObjectControllerId);
    saved("ModelProviderInternalId", _modelProviderInternalId);
    saved("ComponentIdInModel", _componentIdInModel);
}

// Data may hold just the single set of ids beside the two ways. Each missing way is built from
// that set with its own root flag, and one that was read is left as it is.
void SavableRuntimeReferenceBase::AfterRead() {
    if (!_rootReference) {
        _rootReference.emplace(true, _rootObjectControllerId, _modelProviderInternalId, _componentIdInModel);
    }
    if (!_concreteReference) {
        _concreteReference.emplace(false, _rootObjectControllerId, _modelProviderInternalId, _componentIdInModel);
    }
}

}  // namespace plonx
