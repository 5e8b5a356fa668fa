#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "engine/storage/record.h"
#include "game/common/prelude.h"
#include "game/saves/models/copy_arena.h"

namespace plonx {

class ReferenceTargets;

template <class T, class... Args>
std::shared_ptr<T> MakeCopy(Args&&... args);

/// A plain record of a part's set-up or state. Models are held by `shared_ptr` and are known by identity.
class IModel : public engine::Record {
public:
    /// An independent copy of the same class. Callers use Clone.
    virtual std::shared_ptr<IModel> CloneModel() const = 0;
    /// Whether the other is known to be as good as a new clone of this one.
    virtual bool IsCopiedBy(const IModel& /*other*/) const { return false; }
};

/// A part's set-up values, authored or saved.
class IInitializationModel : public IModel {};

/// A part's live state.
class IRuntimeModel : public IModel {};

/// An initialization model that goes into saves.
class ISavableInitializationModel : public IInitializationModel {};

/// A runtime model that goes into saves.
class ISavableRuntimeModel : public IRuntimeModel {};

/// Implemented by models that hold SavableRuntimeReferences: restores every one of them.
class ISavableRuntimeReferenceHolder {
public:
    virtual ~ISavableRuntimeReferenceHolder() = default;
    virtual void RestoreReference(const ReferenceTargets& targets) = 0;
};

/// Base of every concrete model: `class FuseModel final : public Model<FuseModel, ISavableRuntimeModel>`. `Base` is a
/// model interface or another model. A clone is made by the copy constructor, so hold nested records by value.
/// A model that many objects have should declare `operator==`: rewind snapshots then share it while it is unchanged.
template <class Self, class Base>
class Model : public Base {
public:
    using Base::Base;

    std::shared_ptr<Self> Clone() const { return std::static_pointer_cast<Self>(this->CloneModel()); }

    std::shared_ptr<IModel> CloneModel() const override { return MakeCopy<Self>(static_cast<const Self&>(*this)); }

    bool IsCopiedBy(const IModel& other) const override {
        if constexpr (std::equality_comparable<Self>) {
            return typeid(other) == typeid(Self) && static_cast<const Self&>(*this) == static_cast<const Self&>(other);
        }
        return sizeof(Self) == sizeof(IModel) && typeid(other) == typeid(Self);
    }

    /// Lets a model default its `operator==`, unless that would overlook members of its base. It takes nothing but
    /// this very class, so that no model inherits an equality which is always true.
    template <std::same_as<Model> Other>
        requires(sizeof(Base) == sizeof(IModel))
    bool operator==(const Other& /*other*/) const {
        return true;
    }
};

/// While one lives, copies of models made on its thread keep no link to the live scene: what writing would read of
/// the scene through such a link is read at the copy. So a copy made under it can be written later and on any thread,
/// and gives the text that the model would have given at the moment of the copy. Copy only models under it, never into
/// a part, since a part's model needs its links.
class DetachedCopies {
public:
    /// Copies take their memory as those of any outer one do.
    DetachedCopies() : _outerArena(_arena) { ++_depth; }
    /// Copies take their memory from the arena, which may go before them.
    explicit DetachedCopies(CopyArena& arena) : _outerArena(_arena) {
        ++_depth;
        _arena = &arena;
    }
    ~DetachedCopies() {
        --_depth;
        _arena = _outerArena;
    }
    DetachedCopies(const DetachedCopies&) = delete;
    DetachedCopies& operator=(const DetachedCopies&) = delete;

    static bool AreMade() { return _depth > 0; }
    /// Where copies made on this thread now take their memory; null for the heap.
    static CopyArena* Arena() { return _arena; }

private:
    static inline thread_local int _depth = 0;
    static inline thread_local CopyArena* _arena = nullptr;

    CopyArena* _outerArena;
};

/// A new model, in the arena of the detached copies being made on this thread, if any.
template <class T, class... Args>
std::shared_ptr<T> MakeCopy(Args&&... args) {
    if (CopyArena* arena = DetachedCopies::Arena()) {
        return std::allocate_shared<T>(CopyAllocator<T>(*arena), std::forward<Args>(args)...);
    }
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// An independent copy of a model of whatever class it really is. Null gives null.
template <class T>
std::shared_ptr<T> CloneOf(const std::shared_ptr<T>& model) {
    return model ? std::static_pointer_cast<T>(model->CloneModel()) : nullptr;
}

}  // namespace plonx
