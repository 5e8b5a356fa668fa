#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authored/catalogue/building/object_sheet.h"
#include "engine/core/runtime.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/content/explosions/explosion_data.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/spawning/objects_spawner.h"

namespace plonx {

/// Notes the explosions that are asked for, and sets none off.
struct RecordedExplosions final : IExplosionService {
    std::vector<ExplosionData> Requests;

    void RequestExplosion(ExplosionData explosion) override { Requests.push_back(std::move(explosion)); }
};

/// A scene for tests of objects: the signal bus, the catalogue, the object services, and a ground whose top is at
/// y = 0. It has no camera, input or interface.
class ObjectWorld : public testing::Test {
protected:
    /// Adds a suite's own services and nodes to the scene before it starts.
    virtual void Install(Scene& /*scene*/) {}
    void SetUp() override;

    Scene& GetScene() const { return *_scene; }
    template <class T>
    T& Service() const {
        return _scene->Services().Resolve<T>();
    }
    ObjectsSpawner& Spawner() const { return Service<ObjectsSpawner>(); }
    ObjectTracker& Tracker() const { return Service<ObjectTracker>(); }
    ObjectDestructionService& Destruction() const { return Service<ObjectDestructionService>(); }

    /// Adds an object to this run's catalogue, so that it can be spawned, copied and loaded. The sheet needs only `Id`.
    void Define(ObjectSheet sheet);
    /// Throws for an unknown id.
    ObjectController& Spawn(const std::string& id, Vec2 position = {0, 1});
    /// Defines and spawns a plain wooden box, one unit wide, to which `build` adds what the test is about.
    ObjectController& SpawnBox(Vec2 position = {0, 1}, std::function<void(ObjectBuilder&)> build = {});

    /// The first `T` at or below the object's node, inactive nodes included. Throws when there is none.
    template <class T>
    static T& PartOf(const Component& object) {
        return *Ref<T>(object.GetNode().GetComponentInChildren<T>(Inactive::Include));
    }

    /// A copy of the object's model as it is now: what a rewind keeps.
    static ObjectModelPtr Snapshot(const ObjectController& object);
    /// Puts the object back into the state of a snapshot, as a rewind does.
    void Restore(const ObjectController& object, const ObjectModelPtr& snapshot);
    /// Writes every savable object to text, destroys them, and spawns what the text holds. Takes one frame.
    std::vector<Ref<ObjectController>> SaveAndLoad();

    void RunFrames(int count = 1) { _runtime.RunFrames(count); }
    /// Runs this many frames of exactly one physics step each.
    void RunSteps(int count = 1);
    void RunFor(float seconds) { _runtime.RunFor(seconds); }

private:
    Runtime _runtime;
    Ref<Scene> _scene;
    int _boxCount = 0;
};

}  // namespace plonx
