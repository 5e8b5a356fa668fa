#pragma once

#include <string>
#include <vector>

#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/saves/models/object_model.h"
#include "harness/location_test.h"

namespace plonx {

/// The real location, seen from close by, in which tools are used by real fingers. Points are in the world.
class ToolBench : public LocationTest {
protected:
    using Placed = Ref<ObjectController>;

    void SetUp() override;

    static ObjectToolsManager& Tools() { return Service<ObjectToolsManager>(); }
    static void SetTimeScale(float scale);

    /// Makes the tool of that name the active one.
    static void Pick(const std::string& name);
    void LeaveTool();

    Placed Spawn(const std::string& id, Vec2 position);
    Placed SpawnFrozen(const std::string& id, Vec2 position);
    void Destroy(const Placed& object);

    void Down(int finger, Vec2 point) { Game.Down(finger, Game.ToScreen(point)); }
    void Slide(int finger, Vec2 point) { Game.Slide(finger, Game.ToScreen(point), 0.1f); }
    void Tap(Vec2 point) { Game.Tap(Game.ToScreen(point)); }
    void Draw(Vec2 from, Vec2 to) { Game.Drag(Game.ToScreen(from), Game.ToScreen(to), 0.05f); }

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

    /// Rewinds straight to a snapshot.
    void RewindTo(const std::vector<ObjectModelPtr>& snapshot);
};

}  // namespace plonx
