#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/saves/models/object_model.h"
#include "support/player.h"

namespace plonx {

/// The real meadow, seen from close by, in which tools are used by real fingers. Points are in the world.
class ToolBench : public testing::Test {
protected:
    using Placed = Ref<ObjectController>;

    void SetUp() override;

    template <class T>
    static T& Service() {
        return Scenes::Active().Services().Resolve<T>();
    }

    static ObjectToolsManager& Tools() { return Service<ObjectToolsManager>(); }
    static void SetTimeScale(float scale);

    /// Makes the tool of that name the active one.
    static void Pick(const std::string& name);
    void LeaveTool();

    Placed Spawn(const std::string& id, Vec2 position);
    Placed SpawnFrozen(const std::string& id, Vec2 position);
    void Destroy(const Placed& object);

    void Down(int finger, Vec2 point) { _player.Down(finger, _player.ToScreen(point)); }
    void Slide(int finger, Vec2 point) { _player.Slide(finger, _player.ToScreen(point), 0.1f); }
    void Tap(Vec2 point) { _player.Tap(_player.ToScreen(point)); }
    void Draw(Vec2 from, Vec2 to) { _player.Drag(_player.ToScreen(from), _player.ToScreen(to), 0.05f); }

    /// Picks a tool, uses it once and leaves it.
    void Join(const std::string& tool, Vec2 from, Vec2 to);
    void Pin(const std::string& tool, Vec2 point);

    /// The tracked objects of a type, the oldest first.
    static std::vector<Placed> Objects(ObjectType type);

    template <class T>
    static std::size_t CountOf() {
        return Scenes::FindComponents<T>(Inactive::Include).size();
    }

    static Vec2 At(const Placed& object) { return object->GetNode().Position(); }
    static float AngleOf(const Placed& object) { return DeltaAngle(0, object->GetNode().Rotation()); }

    /// Copies of the models of all objects.
    static std::vector<ObjectModelPtr> Snapshot();

    /// Writes all objects to text, destroys them, and spawns what the text holds.
    void SaveAndLoad();

    /// Makes the scene match a snapshot, as a rewind does.
    void RewindTo(const std::vector<ObjectModelPtr>& snapshot);

    Player _player;
};

}  // namespace plonx
