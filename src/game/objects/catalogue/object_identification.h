#pragma once

#include <memory>
#include <string>

#include "game/saves/models/model.h"

namespace plonx {

class ObjectFunctionsPreset;

/// The kind under which an object is tracked. Saves list objects in this order.
enum class ObjectType {
    None = 0,
    Character = 1,
    Environment = 2,
    Weapon = 3,
    ExplosiveObject = 4,
    ShootableWeapon = 5,
    MeleeWeapon = 6,
    CustomConstructions = 7,
    /// A piece that a destroyed object released.
    ObjectPart = 50,
    /// Placed by a tool: a rope, a wire.
    Tool = 100,
    /// Short-lived, and taken from the pool.
    PoolObject = 200,
    RagdollCloth = 300,
};

/// What an object is, in the running game and in every save.
class IObjectIdentificationParams : public ISavableInitializationModel {
public:
    plonx::ObjectType ObjectType = plonx::ObjectType::None;
    /// The catalogue id.
    std::string Id;
};

/// An identification with all that it takes to make the object. One that was read from a save lacks these.
class ISpawnableObjectParams : public IObjectIdentificationParams {
public:
    /// Its root carries an `ObjectController`.
    TemplatePtr Prefab;
    /// The functions of the object's menu.
    std::shared_ptr<ObjectFunctionsPreset> FunctionsPreset;
};

/// The authored record that an object's controller takes its identity from.
class IObjectIdentificationParamsContainer {
public:
    virtual ~IObjectIdentificationParamsContainer() = default;
    virtual std::shared_ptr<IObjectIdentificationParams> ObjectIdentificationParams() const = 0;
};

/// Such a record of something that can be spawned.
class ISpawnableObjectParamsContainer : public IObjectIdentificationParamsContainer {
public:
    virtual std::shared_ptr<ISpawnableObjectParams> SpawnableObjectIdentificationParams() const = 0;

    std::shared_ptr<IObjectIdentificationParams> ObjectIdentificationParams() const final {
        return SpawnableObjectIdentificationParams();
    }
};

}  // namespace plonx
