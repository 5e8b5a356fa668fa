#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/saves/models/model.h"

namespace plonx {

class ObjectController;

/// One way of finding a part again: the tracked id of an object controller, a provider's id and the part's id in that
/// provider. A copy has the same ids and target, but does not follow later changes of the tracked id. A detached copy
/// has no target, and the id of the controller that the target was under.
class SavableReferenceInternal {
public:
    SavableReferenceInternal();
    /// Records the target's ids. It must be mapped by the provider at its own keeper.
    SavableReferenceInternal(Component* target, bool referenceRoot);
    SavableReferenceInternal(bool referenceRoot, std::optional<std::string> controllerId,
                             std::optional<std::string> providerId, int componentId);
    SavableReferenceInternal(const SavableReferenceInternal& other);
    SavableReferenceInternal(SavableReferenceInternal&& other) noexcept;
    SavableReferenceInternal& operator=(const SavableReferenceInternal& other);
    SavableReferenceInternal& operator=(SavableReferenceInternal&& other) noexcept;
    ~SavableReferenceInternal();

    Component* Reference() const { return _reference.Get(); }
    const std::optional<std::string>& RootObjectControllerId() const;

    /// Whether both have the same target and would find it again by the same ids, as copies of either would.
    bool operator==(const SavableReferenceInternal& other) const;

    /// False, with nothing changed, if the object is not among the targets.
    bool TryRestoreReference(const ReferenceTargets& targets);

    void Members(Archive& saved);
    void BeforeWrite();

private:
    class Follower;

    /// The object controller that the target is under now, or null.
    ObjectController* ControllerOfTarget() const;
    void RecordController();
    void RecordPart();

    Ref<Component> _reference;
    /// Whether the controller is the root's of the whole object, or the nearest at or below the part.
    bool _referenceRoot = false;
    /// Counts only while there is no follower, which has the newer one.
    std::optional<std::string> _rootObjectControllerId;
    std::optional<std::string> _modelProviderInternalId;
    int _componentIdInModel = 0;
    std::unique_ptr<Follower> _follower;
};

/// What a SavableRuntimeReference is, whatever the type of its target.
class SavableRuntimeReferenceBase {
public:
    /// Links the reference to a live part again. It stays as it is if the object is not among the targets.
    void RestoreReference(const ReferenceTargets& targets);

    /// Whether both ways, and the ids of old files, are the same.
    bool operator==(const SavableRuntimeReferenceBase&) const = default;

    void Members(Archive& saved);
    void AfterRead();

protected:
    SavableRuntimeReferenceBase() = default;
    SavableRuntimeReferenceBase(Component* target, bool referenceRoot);

    Component* PreferredTarget() const { return TargetOf(_referenceRoot ? _rootReference : _concreteReference); }
    Component* OtherTarget() const { return TargetOf(_referenceRoot ? _concreteReference : _rootReference); }

private:
    using Way = std::optional<SavableReferenceInternal>;

    static Component* TargetOf(const Way& way) { return way ? way->Reference() : nullptr; }

    Way _rootReference;
    Way _concreteReference;
    bool _referenceRoot = false;
    // Used in old saved files, from before there were two ways.
    std::optional<std::string> _rootObjectControllerId;
    std::optional<std::string> _modelProviderInternalId;
    int _componentIdInModel = 0;
};

/// A model's reference to a part of any object, which survives saving, copying and rewinding. Hold it by value (in an
/// `optional` where "none" is saved as null), and restore it in the model's RestoreReference. A copy is a clone.
template <class T>
class SavableRuntimeReference final : public SavableRuntimeReferenceBase {
public:
    SavableRuntimeReference() = default;
    /// With `referenceRoot`, the way through the root controller of the target's object is preferred.
    SavableRuntimeReference(T* target, bool referenceRoot)
        : SavableRuntimeReferenceBase(dynamic_cast<Component*>(target), referenceRoot) {}

    /// The live target, or null.
    T* Reference() const {
        T* preferred = As(PreferredTarget());
        return preferred ? preferred : As(OtherTarget());
    }

private:
    static T* As(Component* target) { return target ? target->As<T>() : nullptr; }
};

}  // namespace plonx
