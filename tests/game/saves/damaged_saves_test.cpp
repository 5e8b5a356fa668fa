#include <regex>

#include "engine/storage/files.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "harness/location_test.h"
#include "support/save_trial.h"
#include "support/test_data.h"

namespace plonx {
namespace {

/// Some of one object's saved values, replaced by what no game would write.
struct Damage {
    const char* Item;
    /// Matches the names of the members.
    const char* Members;
    const char* Value;
};

constexpr Damage Damages[] = {
    {"crate", "[xyz]", "\"NaN\""},
    {"human_ragdoll", "[xyz]", "3.4E+38"},
    {"human_ragdoll", "[xyz]", "0"},
    {"anvil", "Density|ConstantMass", "-1"},
    {"rifle", "bulletsPerSecond|currentBulletsInClip", "-2147483648"},
    {"thruster", "_repulsionForce", "-1"},
};

using DamagedSaves = LocationTest;

TEST_F(DamagedSaves, ArePlayedWithoutHarmToTheGame) {
    const LogCapture log;
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(fmt::format("{}: {} = {}", damage.Item, damage.Members, damage.Value));
        Spawn(damage.Item, {0, 0.6f});
        const std::string sound = WriteOpenObjects();
        Service<ObjectDestructionService>().DestroyAllObjects();
        const std::regex member(fmt::format(R"re(("(?:{})":)[^,}}]+)re", damage.Members));
        const std::string damaged = std::regex_replace(sound, member, fmt::format("$01{}", damage.Value));
        ASSERT_NE(damaged, sound);

        TrySavedObjects(Game, damaged);
        EXPECT_EQ(Errors::Take(), 0);
    }
    const ObjectController& crate = Spawn("crate", {0, 1});
    Game.Wait(1.5f);
    EXPECT_NEAR(crate.GetNode().Position().y, 0.19f, 0.02f);
}

/// Saves that damaged values made unplayable once, whole as they were found.
constexpr const char* DamagedFiles[] = {
    // Bodies at the edge of the float range pull a rope's points beyond it.
    "saves/rope_through_unreachable_points.sd",
};

TEST_F(DamagedSaves, FoundByFuzzingArePlayedWithoutHarmToTheGame) {
    const LogCapture log;
    for (const char* file : DamagedFiles) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(TrySavedObjects(Game, ReadFile(TestDataPath(file)).value()));
        EXPECT_EQ(Errors::Take(), 0);
    }
}

// The pieces of an object nest in its record, and whatever reads or builds them goes down as far as they do.
TEST_F(DamagedSaves, ObjectsNestedBeyondTheBoundAreRefusedWhole) {
    Spawn("crate", {0, 0.6f});
    const std::string sound = std::regex_replace(WriteOpenObjects(), std::regex(R"("\$id":"\d+",)"), "");
    Service<ObjectDestructionService>().DestroyAllObjects();
    const std::size_t begin = sound.find('[') + 1;
    const std::string object = sound.substr(begin, sound.rfind(']') - begin);
    const std::string noPieces = R"("childObjectModelsList":[])";
    ASSERT_NE(object.find(noPieces), std::string::npos);
    const auto nested = [&](int depth) {
        std::string whole = object;
        for (int level = 1; level < depth; ++level) {
            std::string outer = object;
            outer.replace(outer.find(noPieces), noPieces.size(),
                          fmt::format(R"("childObjectModelsList":[{{"objectModel":{}}}])", whole));
            whole = std::move(outer);
        }
        return fmt::format(R"({{"ObjectModels":[{}]}})", whole);
    };

    const LogCapture log;
    EXPECT_TRUE(TrySavedObjects(Game, nested(4)));
    EXPECT_FALSE(TrySavedObjects(Game, nested(200)));
    EXPECT_EQ(Errors::Take(), 0);
}

}  // namespace
}  // namespace plonx
