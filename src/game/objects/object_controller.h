#pragma once

#include <memory>
#include <string>

#include "engine/physics/contact_listener.h"
#include "game/objects/catalogue/object_identification.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class AbstractHealthController;
class AbstractObjectFlipper;
class ObjectRenderLayersController;
class ObjectsPhysicsController;
class ObjectTracker;
struct DeathData;

class ObjectControllerRuntimeModel final : public Model<ObjectControllerRuntimeModel, ISavableRuntimeModel> {
public:
    /// The id under which the tracker lists the object; empty while it lists none.
    std::string trackedObjectId;

    bool operator==(const ObjectControllerRuntimeModel&) const = default;
    void Members(Archive& saved) override;
};

/// The root part of a placed object: its identity, whether it is alive, and whether it is switched on.
class ObjectController : public SavablePart<IObjectIdentificationParams, ObjectControllerRuntimeModel>,
                         public ContactListener {
public:
    // Each of these four may be empty.
    Ref<plonx::ObjectsPhysicsController> ObjectsPhysicsController;
    Ref<AbstractObjectFlipper> ObjectFlipper;
    Ref<AbstractHealthController> ObjectHealthController;
    Ref<ObjectRenderLayersController> objectRenderLayersController;
    /// The object's catalogue record. The catalogue owns it, as it owns the template.
    std::weak_ptr<const IObjectIdentificationParamsContainer> defaultModelProvider;

    Event<ObjectController&> OnInitialized;
    /// Raised at every report of death, also of an object that was dead already.
    Event<ObjectController&, const DeathData&> OnDeath;
    Event<ObjectController&> OnDestroyed;
    Event<ObjectController&, bool> OnSelfEnabledStateChanged;
    Event<ObjectController&> OnTrackedIdUpdated;

    /// The catalogue record's identification. Throws when the template names no record.
    std::shared_ptr<IObjectIdentificationParams> DefaultInitializationModel() override;
    int InitializationPriority() const override { return -1; }
    void Validate() override;

    /// Null for an object without one.
    plonx::ObjectsPhysicsController* GetObjectsPhysicsController() const { return ObjectsPhysicsController.Get(); }
    /// Whether the object is switched on; see `ChangeSelfEnabledState`.
    bool Enabled() const { return _enabled; }
    bool IsDead() const { return _isDead; }
    /// Whether this is the root of a jointed character.
    virtual bool IsRagdoll() const { return false; }

    /// Empty before the first `Initialize`, and for an object that is not tracked.
    const std::string& TrackedObjectId() const;
    /// Only after the first `Initialize`.
    void SetTrackedObjectId(std::string id);

    /// Switches the object off while it is a piece of another, and on again. Off, it takes no fall damage, is sorted
    /// with what holds it and, if `affectsPhysics`, has no body of its own.
    virtual void ChangeSelfEnabledState(bool state, bool affectsPhysics);
    virtual void RegisterDeath(const DeathData& deathData);

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void Construct(Container& container) override;
    void Awake() override;
    void OnDestroy() override;
    void ApplyModels() override;

    void SetEnabledFlag(bool enabled) { _enabled = enabled; }

private:
    ObjectTracker* _objectTracker = nullptr;
    bool _enabled = true;
    bool _isDead = false;
};

}  // namespace plonx
