/*
 * Tests small helpers that share little with each other: stored preferences, physics layers, text
 * formats, an ordered dictionary and enum descriptions. The tests on NodeUtilitiesTest need a
 * running game and work below one Root node: they look up children, reuse pooled elements, walk
 * windows and animate nodes.
 */
#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/render/textures/sprite.h"
#include "engine/scene/scene.h"
#include "game/common/game_object_physics_layer.h"
#include "game/common/presentation/custom_tween.h"
#include "game/common/presentation/random_scaler.h"
#include "game/common/presentation/sprites_animator.h"
#include "game/common/utilities/enum.h"
#include "game/common/utilities/extensions.h"
#include "game/common/utilities/format_extensions.h"
#include "game/common/utilities/player_prefs_extensions.h"
#include "game/common/utilities/secure_player_prefs.h"
#include "game/common/utilities/serializable_dictionary.h"
#include "game/common/utilities/utils.h"

namespace plonx {
namespace {

using testing::ElementsAre;
using Prefs = PlayerPrefsExtensions;

// A stored 2 reads as false, so a bool is not simply "nonzero", and the given default counts only
// for an absent key.
TEST(PlayerPrefsExtensions, ValuesComeBackAsTheyAreStored) {
    Preferences::SetInt("two", 2);
    EXPECT_FALSE(Prefs::GetBool("two", true));
    EXPECT_TRUE(Prefs::GetBool("absent", true));

    // Elements are joined with a bar and not escaped, so the bar inside "2x|-3" splits it and
    // three parts come back. "2x" is not a whole number and reads as 0.
    Prefs::SetArray<std::string>("array", {"1", "2x|-3"});
    EXPECT_THAT(Prefs::GetArray<int>("array"), ElementsAre(1, 0, -3));
    // An empty array is stored as empty text, which reads back as one empty string. Only an absent
    // key gives no elements.
    Prefs::SetArray<float>("array", {});
    EXPECT_THAT(Prefs::GetArray<std::string>("array"), ElementsAre(""));
    EXPECT_THAT(Prefs::GetArray<float>("absent"), ElementsAre());

    const std::map<std::string, int> table{{"a", 1}, {"b", 2}};
    Prefs::SetDictionary("table", table);
    EXPECT_EQ(Prefs::GetString("table"), R"({"keys":["a","b"],"values":[1,2]})");
    EXPECT_EQ((Prefs::GetDictionary<std::string, int>("table")), table);
    // Writing does not look for duplicate keys; the doubled 1 is refused when the dictionary is
    // read.
    Prefs::SetArrayPair<int, int>("table", {1, 1}, {2, 3});
    EXPECT_THROW((Prefs::GetDictionary<int, int>("table")), std::invalid_argument);
}

// The same text is stored under two keys and must look different each time, yet read back alike.
// The text is 10 bytes long in UTF-8 and takes 48 characters when stored.
TEST(SecurePlayerPrefs, StoresAFreshCipherTextAndRefusesAForgedOne) {
    SecurePlayerPrefs::SetString("a", "zażółć");
    SecurePlayerPrefs::SetString("b", "zażółć");
    EXPECT_EQ(Prefs::GetString("a").size(), 48u);
    EXPECT_NE(Prefs::GetString("a"), Prefs::GetString("b"));
    EXPECT_EQ(SecurePlayerPrefs::GetString("a"), "zażółć");
    EXPECT_EQ(SecurePlayerPrefs::GetString("absent", "plain"), "plain");

    // Written past SecurePlayerPrefs, so it is no valid cipher text. Reading it throws; a default
    // is returned only for an absent key.
    Prefs::SetString("a", "999");
    EXPECT_THROW(SecurePlayerPrefs::GetString("a"), std::invalid_argument);
}

// A mask has one bit for each layer. Team 1 is on layer 8, and its 9792 is 8192 + 1024 + 512 + 64,
// so layers 13, 10, 9 and 6 without 8. Team 0's mask also holds its own layer 6. A number that is
// no team gets every layer.
TEST(GameObjectPhysicsLayer, ATeamsEnemiesAreAllOtherRagdolls) {
    const std::pair<int, LayerMask> cases[] = {{0, 10048}, {1, 9792},      {2, 9536},      {3, 9024},
                                               {4, 1856},  {5, AllLayers}, {-1, AllLayers}};
    for (const auto& [team, enemies] : cases) {
        EXPECT_EQ(GameObjectPhysicsLayer::GetEnemies(static_cast<Team>(team)), enemies) << team;
    }
}

// Numbers outside 0 to 4 fall back to the layers of team 0, which are 6 and 12.
TEST(GameObjectPhysicsLayer, EachTeamHasItsLayerAndItsBulletsAndOthersHaveNone) {
    const struct {
        int Team;
        int Members;
        int Bullets;
    } cases[] = {{0, 6, 12}, {1, 8, 14}, {2, 9, 16}, {3, 10, 17}, {4, 13, 15}, {5, 6, 12}, {-1, 6, 12}};
    for (const auto& [team, members, bullets] : cases) {
        EXPECT_EQ(GameObjectPhysicsLayer::GetTeamLayer(static_cast<Team>(team)), members) << team;
        EXPECT_EQ(GameObjectPhysicsLayer::GetBulletLayer(static_cast<Team>(team)), bullets) << team;
    }
    // Each of these masks lacks a single layer: 0xF7FFFFFF lacks bit 27, and -2049, the complement
    // of 2048, lacks bit 11.
    EXPECT_EQ(GameObjectPhysicsLayer::ExplodingLayers(), 0xF7FFFFFFu);
    EXPECT_EQ(GameObjectPhysicsLayer::ExtendCheckLayer(), static_cast<LayerMask>(-2049));
}

// A size changes to the next unit well before it fills one: 128 bytes are 0.125 KB and print as
// "0.1 KB", while 127 stay bytes. 262,144 bytes are 0.25 MB and round up to "0.3 MB".
TEST(FormatExtensions, ChangesUnitsAtItsThresholds) {
    using namespace std::chrono_literals;
    // The short timer shows two units and the long one three, without padding. Hours run up to 48
    // before days appear: 48 hours print as "48h:0m", 49 as "2d:1h". Smaller units are cut off, so
    // 49 hours and 61 seconds lose their last second.
    const std::pair<std::string, const char*> cases[] = {
        {FormatExtensions::FormatFileSize(127), "127 bytes"},
        {FormatExtensions::FormatFileSize(128), "0.1 KB"},
        {FormatExtensions::FormatFileSize(262'144), "0.3 MB"},
        {FormatExtensions::FormatFileSize(536'870'912), "0.5 GB"},
        {FormatExtensions::ToShortRewardTimer(59min + 5s), "59m:5s"},
        {FormatExtensions::ToShortRewardTimer(1h), "1h:0m"},
        {FormatExtensions::ToShortRewardTimer(48h), "48h:0m"},
        {FormatExtensions::ToShortRewardTimer(49h), "2d:1h"},
        {FormatExtensions::ToRewardTimer(25h + 61s), "25h:1m:1s"},
        {FormatExtensions::ToRewardTimer(49h + 61s), "2d:1h:1m"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

// The constructor accepts a duplicate key and keeps both entries; looking up 'a' gives the later
// 4. Add refuses a key that exists, while Set changes it in place or appends it. Unlike std::map,
// the index operator throws for an absent key.
TEST(SerializableDictionary, KeepsItsOrderThroughChanges) {
    SerializableDictionary<char, int> table{{'a', 1}, {'b', 2}, {'c', 3}, {'a', 4}};
    EXPECT_EQ(table['a'], 4);
    EXPECT_THROW(table.Add('b', 0), std::invalid_argument);
    table.Remove('b');
    table.Set('c', 5);
    table.Set('d', 6);
    EXPECT_THAT(table.Keys(), ElementsAre('a', 'c', 'a', 'd'));
    EXPECT_THAT(table.Values(), ElementsAre(1, 5, 4, 6));
    EXPECT_THROW(table['b'], std::out_of_range);
}

enum class Fruit { Rotten = -1, Apple = 0, Pear = 5 };

// The argument is not read; its type alone selects this description. The members are listed out of
// order on purpose, so the sorting of the names can be seen.
std::vector<EnumMember<Fruit>> DescribeEnum(Fruit) {
    return {{Fruit::Rotten, "Rotten"}, {Fruit::Pear, "Pear", {2.5f}}, {Fruit::Apple, "Apple"}};
}

// Names come back neither in the listed order nor by signed value, as Rotten, which is -1, stands
// last. FromString is case-sensitive and returns its fallback when nothing matches. FromInt
// accepts a number without a member, so IsValidValue has to be asked separately.
TEST(Enum, KnowsNamesAndAttributes) {
    EXPECT_THAT(Enum<Fruit>::Names(), ElementsAre("Apple", "Pear", "Rotten"));
    EXPECT_EQ(Enum<Fruit>::FromString("Pear", Fruit::Rotten), Fruit::Pear);
    EXPECT_EQ(Enum<Fruit>::FromString("pear", Fruit::Rotten), Fruit::Rotten);
    EXPECT_FALSE(Enum<Fruit>::IsValidValue(Enum<Fruit>::FromInt(3)));
    EXPECT_EQ(*Enum<Fruit>::GetAttribute<float>(Fruit::Pear), 2.5f);
    // Attributes are found by type, and Pear carries only a float.
    EXPECT_EQ(Enum<Fruit>::GetAttribute<int>(Fruit::Pear), nullptr);
}

struct NodeUtilitiesTest : testing::Test {
    Runtime Game;
    Node& Root = Scenes::Persistent().AddRoot("Root");
};

TEST_F(NodeUtilitiesTest, ChildrenAndPoolElementsAreMadeOnlyWhenNoneFits) {
    const auto& parent = Root.AddComponent<ExtendedBehaviour>();
    Root.AddChild("Label");
    auto& numbered = Root.AddChild("Label 2").AddComponent<ExtendedBehaviour>();
    // The child named exactly "Label" lacks the component, so "Label 2" is taken: a name fits by
    // its beginning, and the component must be there.
    EXPECT_EQ(&parent.EnsureChild<ExtendedBehaviour>("Label"), &numbered);
    EXPECT_EQ(parent.EnsureChild<ExtendedBehaviour>().GetNode().Name(), "ExtendedBehaviour");

    const TemplatePtr cell = MakeTemplate("Cell", [](Node& node) { node.AddComponent<ExtendedBehaviour>(); });
    std::vector<Ref<ExtendedBehaviour>> pool{numbered};
    // An active element counts as in use, so a second one is made and added to the pool. Once the
    // first is inactive it is handed out again, and the pool stays at two.
    EXPECT_NE(&PoolUtils::GetOrCreateInPool(pool, cell, Root), &numbered);
    numbered.GetNode().SetActive(false);
    EXPECT_EQ(&PoolUtils::GetOrCreateInPool(pool, cell, Root), &numbered);
    EXPECT_EQ(pool.size(), 2u);
}

// The last child is the topmost. "plain" lacks the component and is never offered, and ModalCut
// ends the walk before "low".
TEST_F(NodeUtilitiesTest, WalksGoFromTheTopmostChildAndAModalOneKeepsTheRestOut) {
    std::string offered;
    for (const char* name : {"low", "modal", "plain", "top"}) {
        Node& child = Root.AddChild(name);
        if (child.Name() != "plain") {
            child.AddComponent<ExtendedBehaviour>();
        }
    }
    const auto offer = [&offered](ExtendedBehaviour& window) {
        offered += window.GetNode().Name() + " ";
        return window.GetNode().Name() == "modal" ? ProcessResult::ModalCut : ProcessResult::PassedThrough;
    };
    EXPECT_EQ(Utils::ProcessModalChildReverse<ExtendedBehaviour>(Root, offer), ProcessResult::ModalCut);
    EXPECT_EQ(offered, "top modal ");

    offered.clear();
    // Returning false passes the offer on, so this walk reaches "low" as well.
    const auto take = [&offered](ExtendedBehaviour& window) {
        offered += window.GetNode().Name() + " ";
        return false;
    };
    EXPECT_FALSE(Utils::ProcessChildReverse<ExtendedBehaviour>(Root, take));
    EXPECT_EQ(offered, "top modal low ");

    SetLayerRecursively(Root, GameObjectPhysicsLayer::Debris);
    // Added after the first change of layer and one level deeper, so the second call must go below
    // the direct children.
    Root.Children().front()->AddChild("grandchild");
    SetLayerRecursively(Root, GameObjectPhysicsLayer::Tools);
    Root.ForEachNode([](const Node& node) { EXPECT_EQ(node.Layer(), GameObjectPhysicsLayer::Tools) << node.Name(); });
}

// The cancelled node stays where it was, a tenth of the way at 10 of 100, and neither returns to
// its start nor jumps to its target.
TEST_F(NodeUtilitiesTest, AnInterpolationArrivesUnlessItIsCancelled) {
    Node& halted = Root.AddChild("Halted");
    CancellationSource source;
    const Task<> slide = CustomTween::DoInterpolate(Root, {300, 0}, 0.2f);
    CustomTween::DoInterpolate(halted, {100, 0}, 0.2f, source.Token());
    source.Cancel();
    Game.RunFor(0.3f);
    EXPECT_TRUE(slide.HasSucceeded());
    EXPECT_EQ(Root.LocalPosition(), Vec2(300, 0));
    EXPECT_NEAR(halted.LocalPosition().x, 10, 1e-3f);
}

// The second start goes on to the next picture instead of the first again, and a single stop is
// enough to hold it there for the two seconds.
TEST_F(NodeUtilitiesTest, AFlipbookGoesOnFromWhereItStoppedAndAPulseStaysInItsRange) {
    auto& flipbook = Root.AddComponent<SpritesAnimator>();
    flipbook._spriteRenderer = Root.AddComponent<SpriteRenderer>();
    flipbook._sprites = {Sprite::Load("icons/play"), Sprite::Load("icons/pause"), Sprite::Load("icons/rewind")};
    flipbook.StartSpritesAnimation();
    flipbook.StartSpritesAnimation();
    flipbook.StopSpritesAnimation();
    Root.AddComponent<RandomScaler>();
    Game.RunFor(2);
    EXPECT_EQ(flipbook._spriteRenderer->Sprite(), flipbook._sprites[1]);
    EXPECT_THAT(Root.LocalScale().x, testing::AllOf(testing::Ge(0.5f), testing::Lt(1)));
}

}  // namespace
}  // namespace plonx
