/*
 * Loads the packaged presets into a running game and checks that they come back complete, stay at
 * rest, and that two of them play out as built. State is read through snapshots from
 * GameShortcuts::Objects, so a later position needs a new call to Find or PositionOf.
 */
#include <algorithm>

#include "authored/locations/packaged_presets.h"
#include "game/functions_tools/gadgets/thruster.h"
#include "game/saves/registers/preset_save_file_register.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

class PackagedPresetsTest : public LocationTest {
protected:
    using PlacedObject = GameShortcuts::PlacedObject;

    // The member pointer serves as the projection of the search, so one function finds by name or
    // by tracked id. The first match wins when several objects share the value. The result is a
    // copy, because the snapshot it comes from ends with this call.
    static std::optional<PlacedObject> Find(std::string PlacedObject::* key, const std::string& value) {
        const std::vector<PlacedObject> objects = GameShortcuts::Objects();
        const auto found = std::ranges::find(objects, value, key);
        return found == objects.end() ? std::nullopt : std::optional(*found);
    }

    // value() throws when no object has the name, so a wrong name fails the test at once.
    static Vec2 PositionOf(const std::string& name) { return Find(&PlacedObject::Name, name).value().Position; }
};

// A failure here usually means that an object has changed since the files were made: run plonx-presets again.
TEST_F(PackagedPresetsTest, EachLoadsWholeAndStaysAsItIs) {
    const auto& presets = Service<PresetSaveFileRegister>();
    ASSERT_EQ(presets.MetaDataList().size(), PackagedPresets()->PresetDataContainers.size());
    for (const std::shared_ptr<SaveMeta>& meta : presets.MetaDataList()) {
        SCOPED_TRACE(meta->Name);
        // Created before the save is read, so that messages from reading, loading and the wait
        // below are all counted.
        const LogCapture log;
        const std::size_t savedCount = presets.GetSaveFromMeta(*meta)->ObjectModels.size();
        Shortcuts.Load(meta->Name);
        const std::vector<PlacedObject> loaded = GameShortcuts::Objects();
        EXPECT_EQ(loaded.size(), savedCount);

        Game.Wait(6);
        for (const PlacedObject& before : loaded) {
            // Matched by tracked id, which tells apart objects of the same name.
            const std::optional<PlacedObject> after = Find(&PlacedObject::TrackedId, before.TrackedId);
            ASSERT_TRUE(after && !after->IsDead) << before.Name;
            EXPECT_LT(Distance(after->Position, before.Position), 0.3f) << before.Name;
        }
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    }
}

TEST_F(PackagedPresetsTest, TheWeightOnTheButtonBringsTheTowerDown) {
    Shortcuts.Load(preset_names::DemolitionDay);
    const Vec2 weight = PositionOf("Weight");
    // A point 0.6 above the button's centre. The weight is first moved straight up or down to this
    // height and then sideways, so it reaches the button from above.
    const Vec2 aboveButton = PositionOf("Activation Button") + Vec2(0, 0.6f);
    Game.Down(0, Game.ToScreen(weight));
    Game.Slide(0, Game.ToScreen({weight.x, aboveButton.y}), 0.4f);
    Game.Slide(0, Game.ToScreen(aboveButton), 0.4f);
    Game.Wait(0.5f);
    Game.Up(0);
    // Passes once no object of this name is left, so with several barrels the last one has to go
    // too.
    EXPECT_NO_THROW(Game.WaitUntil([] { return !Find(&PlacedObject::Name, "Explosive Barrel"); }, 6));
}

TEST_F(PackagedPresetsTest, TheSledClearsTheJump) {
    Shortcuts.Load(preset_names::RocketSled);
    Scenes::FindComponent<Thruster>()->ChangeActivatedState(true);
    // Read once before any frame runs, so the sled must pass the place where the box stood, even
    // if the box is pushed along.
    const float boxes = PositionOf("Cardboard Box").x;
    EXPECT_NO_THROW(Game.WaitUntil([boxes] { return PositionOf("Steel Beam").x > boxes; }, 6));
}

}  // namespace
}  // namespace plonx
