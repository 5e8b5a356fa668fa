/*
 * Checks how keepers index the parts and keepers beneath them, and how a savable part picks its
 * models. Small named parts are hung on hand-built node trees, and lookups are flattened to
 * strings, so one comparison covers both membership and order. Events are likewise appended to a
 * log, which makes missing or repeated notifications visible. The closing test uses a minimal part
 * whose runtime state is derived from its setup.
 */
#include <gmock/gmock.h>

#include "game/objects/components/savable_part.h"
#include "game/saves/models/fallback_models.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using testing::ElementsAre;

// Not a component itself, so looking parts up by this type shows that a keeper can match on a base
// class other than the component one.
class Named {
public:
    virtual ~Named() = default;
    std::string Name;
};

class NamedPart final : public BaseObjectComponent, public Named {
public:
    explicit NamedPart(std::string name) { Name = std::move(name); }
    // Arrivals are logged with a plus and departures with a minus, in the order heard.
    std::vector<std::string> Heard;

private:
    void OnComponentAddedInKeeper(BaseObjectComponent& part) override { Heard.push_back("+" + part.As<Named>()->Name); }
    void OnComponentRemovedInKeeper(BaseObjectComponent& part) override {
        Heard.push_back("-" + part.As<Named>()->Name);
    }
};

std::string NamesOf(const PartsOfType<Named>& parts) {
    std::string names;
    for (const Named* part : parts) {
        names += part->Name;
    }
    return names;
}

class KeeperTest : public ObjectWorld {
protected:
    // The keeper goes on before the part, so the part joins a keeper that already exists on its
    // own node.
    static BaseComponentsKeeper& Keep(Node& node, std::string part) {
        auto& keeper = node.AddComponent<BaseComponentsKeeper>();
        node.AddComponent<NamedPart>(std::move(part));
        return keeper;
    }
};

// A keeper lists its own parts before descending: B is added last, on a node without a keeper, yet
// comes ahead of C. K1 still links to the root through the keeperless Plain node. Passing false
// stops at child keepers, leaving AB.
TEST_F(KeeperTest, LookUpsGoDepthFirstAndStayBelowTheirKeeper) {
    auto& root = Keep(GetScene().AddRoot("R"), "A");
    auto& first = Keep(root.GetNode().AddChild("Plain").AddChild("K1"), "C");
    Keep(root.GetNode().AddChild("K2"), "E");
    auto& deep = Keep(first.GetNode().AddChild("K11"), "D");
    root.GetNode().AddChild("Loose").AddComponent<NamedPart>("B");

    EXPECT_EQ(NamesOf(root.GetAllComponentsOfType<Named>(true)), "ABCDE");
    EXPECT_EQ(NamesOf(root.GetAllComponentsOfType<Named>(false)), "AB");
    EXPECT_EQ(NamesOf(first.GetAllComponentsOfType<Named>(true)), "CD");
    EXPECT_EQ(NamesOf(deep.GetAllComponentsOfTypeInRoot<Named>(true)), "ABCDE");
    EXPECT_EQ(deep.TryToGetFirstComponentOfTypeInRoot<Named>(true)->Name, "A");
    EXPECT_EQ(root.TryToGetFirstComponentOfType<ObjectController>(true), nullptr);
}

TEST_F(KeeperTest, PartsHearOfLaterArrivalsAndOfDepartures) {
    auto& keeper = Keep(GetScene().AddRoot("R"), "A");
    auto& first = PartOf<NamedPart>(keeper);
    auto& second = keeper.GetNode().AddComponent<NamedPart>("B");
    // A repeated add must be ignored, which is why the first part hears a single "+B". The
    // newcomer hears neither itself nor the part that was there before it.
    keeper.TryToAddComponent(second);
    EXPECT_TRUE(second.Heard.empty());

    std::string listedAtDestruction;
    // By the time this event fires the keeper has already dropped the part, so handlers see only
    // A.
    second.OnPartDestroyed.Subscribe(
        RunOwner(), [&] { listedAtDestruction = NamesOf(keeper.GetAllComponentsOfType<Named>(false)); });
    second.Destroy();
    RunFrames();
    EXPECT_THAT(first.Heard, ElementsAre("+B", "-B"));
    EXPECT_EQ(listedAtDestruction, "A");
}

TEST_F(KeeperTest, TreeFollowsReparentingAndDestruction) {
    auto& root = Keep(GetScene().AddRoot("R"), "A");
    auto& hand = Keep(root.GetNode().AddChild("Hand"), "B");
    auto& item = Keep(GetScene().AddRoot("Item"), "C");
    auto& inner = Keep(item.GetNode().AddChild("Inner"), "D");
    std::string log;
    // The root hears count changes from deeper levels too, as the item attaches to the hand rather
    // than to the root. The inner keeper logs "moved" but no "parent", because its direct parent
    // is still the item.
    root.OnChildKeepersCountChanged.Subscribe(RunOwner(), [&] { log += "count "; });
    inner.OnParentKeeperChanged.Subscribe(RunOwner(), [&] { log += "parent "; });
    inner.OnHierarchyChanged.Subscribe(RunOwner(), [&] { log += "moved "; });

    item.GetNode().SetParent(&hand.GetNode());
    EXPECT_EQ(log, "count moved ");
    EXPECT_EQ(&inner.GetRoot(), &root);
    EXPECT_EQ(NamesOf(root.GetAllComponentsOfType<Named>(true)), "ABCD");

    item.GetNode().SetParent(nullptr);
    EXPECT_TRUE(item.IsRootKeeper());
    hand.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(log, "count moved count moved count ");
    EXPECT_TRUE(root.ChildKeepers().empty());
}

TEST_F(KeeperTest, KeeperThatWasMovedWhileAsleepRelinksWhenItWakes) {
    ObjectController& box = SpawnBox({}, [](ObjectBuilder& it) { it.Limb("Inside").GetNode().SetActive(false); });
    Node& inside = *box.GetNode().Find("Inside");
    EXPECT_EQ(box.Keeper()->ChildKeepers().size(), 1U);

    // The node is inactive during the move; the links are checked after waking, when the old
    // keeper must have let go and the limb must be its own root.
    inside.SetParent(nullptr);
    inside.SetActive(true);
    EXPECT_TRUE(box.Keeper()->ChildKeepers().empty());
    EXPECT_TRUE(inside.GetComponent<BaseComponentsKeeper>()->IsRootKeeper());
}

class FuseSetup final : public Model<FuseSetup, ISavableInitializationModel> {
public:
    int Length = 0;
};

class FuseState final : public Model<FuseState, ISavableRuntimeModel> {
public:
    int Left = 0;
};

class Fuse final : public SavablePart<FuseSetup, FuseState> {
    std::shared_ptr<FuseState> CreateRuntimeModel() override {
        auto state = std::make_shared<FuseState>();
        // Reads the current setup, so that has to be settled before the runtime model is created.
        state->Left = CurrentInitializationModel()->Length;
        return state;
    }
};

TEST_F(KeeperTest, InitializeKeepsFittingModelsAndTakesOthersAsMissing) {
    auto& fuse = GetScene().AddRoot("Fuse").AddComponent<Fuse>();
    fuse.DefaultInitializationModel()->Length = 3;
    const auto setup = std::make_shared<FuseSetup>();
    setup->Length = 7;
    const auto state = std::make_shared<FuseState>();

    fuse.Initialize(setup, nullptr);
    EXPECT_EQ(fuse.RuntimeModel()->Left, 7);
    fuse.Initialize(nullptr, state);
    EXPECT_EQ(fuse.GenericSavableRuntimeModel(), state);
    // Neither fallback type fits this part, so both count as missing. The result is 3, from the
    // default setup, rather than 7 from the earlier setup or 0 from the earlier state.
    fuse.Initialize(std::make_shared<FallbackInitModel>(), std::make_shared<FallbackRuntimeModel>());
    EXPECT_EQ(fuse.RuntimeModel()->Left, 3);
}

}  // namespace
}  // namespace plonx
