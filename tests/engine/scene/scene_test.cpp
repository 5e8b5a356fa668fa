/*
 * Tests how nodes and components live: waking, moving, taking turns in a frame and being
 * destroyed. Most of the components here write a line into a shared Story when they are called,
 * and a test compares that story with the order it expects, often emptying it between steps with
 * std::exchange. Destruction, routines and late hooks go on only while Game runs a frame, so a
 * test changes the scene, runs frames and then looks. Names and labels are kept short because they
 * become the story's words.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/injection/container.h"
#include "engine/scene/node_pool.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};

class Probe final : public Component, public INamed {
public:
    explicit Probe(Story& story) : _story(story) {}
    // Only the first letter, so nodes whose stories are compared need different initials.
    std::string Label() const override { return GetNode().Name().substr(0, 1); }

    // Does the same as Chime; only the return type differs. A Routine ends when its node is
    // switched off, a Task goes on.
    Routine Ring() {
        co_await Frames(2);
        Tell("ring");
    }

    Task<> Chime() {
        co_await Frames(2);
        Tell("chime");
    }

    // Does nothing by default, so that OnDestroy can call it unasked; an empty std::function would
    // throw there.
    std::function<void()> WhenDestroyed = [] {};

private:
    void Tell(const std::string& what) { _story.push_back(Label() + " " + what); }
    void Construct(Container&) override { Tell("construct"); }
    void Awake() override { Tell("awake"); }
    void Start() override { Tell("start"); }
    void OnDisable() override { Tell("disable"); }
    void OnParentChanged() override { Tell("parent"); }
    void OnDestroy() override {
        Tell("destroy");
        WhenDestroyed();
    }

    Story& _story;
};

class Ticker final : public Component {
public:
    int Ticks = 0;
    bool Throws = false;

private:
    void Update() override {
        // Counted before the throw, so Ticks tells how often the hook was called, not how often it
        // succeeded.
        ++Ticks;
        if (Throws) {
            throw std::runtime_error("broken");
        }
    }
};

/// Tells its late turn, and may then do something more.
class Turn final : public Component {
public:
    Turn(Story& story, std::string label) : _story(story), _label(std::move(label)) {}
    void Idle(bool isIdle) { SetHookIdle(LateHook, isIdle); }

    std::function<void()> Then = [] {};

private:
    void LateUpdate() override {
        _story.push_back(_label);
        Then();
    }

    Story& _story;
    std::string _label;
};

/// Tells its late turn, and takes the turns of those of its class that follow, telling each.
class Gatherer final : public Component {
public:
    Gatherer(Story& story, std::string label) : _story(story), _label(std::move(label)) {}
    void Idle(bool isIdle) { SetHookIdle(LateHook, isIdle); }
    /// How many it takes when asked outside its turn.
    int TakeNow() {
        int taken = 0;
        TakeNextTurns<Gatherer>(LateHook, [&taken](Gatherer&) { ++taken; });
        return taken;
    }

    bool ThrowsWhenTaken = false;

private:
    void LateUpdate() override {
        _story.push_back(_label);
        TakeNextTurns<Gatherer>(LateHook, [this](Gatherer& taken) {
            // Told before the throw, so a turn that fails still appears in the story.
            _story.push_back(_label + " takes " + taken._label);
            if (taken.ThrowsWhenTaken) {
                throw std::runtime_error("broken");
            }
        });
    }

    Story& _story;
    std::string _label;
};

/// Tells each stale world pose, as a physics part would.
class Watcher final : public Component {
public:
    explicit Watcher(Story& story) : _story(story) {}

private:
    void Awake() override { WatchTransform(); }
    void OnTransformChanged() override { _story.push_back(GetNode().Name()); }

    Story& _story;
};

/// Tells when it is freed, and what its node still holds then.
class Parting final : public Component {
public:
    Parting(Story& story, std::string label) : _story(story), _label(std::move(label)) {}
    // Runs while the part is being freed and asks its node for its children, so the node has to
    // outlive its parts. A node freed before its children would show as "with children" in the
    // story.
    ~Parting() override { _story.push_back("~" + _label + (GetNode().Children().empty() ? "" : " with children")); }

private:
    Story& _story;
    std::string _label;
};

struct SceneTest : testing::Test {
    // Declared before Game, and so destroyed after it: components that are still alive when the
    // Runtime ends may write to the story as they go.
    Story Told;
    Runtime Game;
    Scene& Stage = Scenes::Create("Stage");
    TemplatePtr Family = MakeTemplate("A", [this](Node& root) {
        root.AddComponent<Probe>(Told);
        root.AddChild("B").AddComponent<Probe>(Told);
        // C is switched off in the template, so its probe is injected but never wakes in an
        // instance.
        Node& hidden = root.AddChild("C");
        hidden.AddComponent<Probe>(Told);
        hidden.SetActive(false);
    });
};

TEST_F(SceneTest, AnInstanceIsInjectedWholeBeforeItsActiveNodesWake) {
    // Three probes are there, but the search passes over C, which is inactive.
    EXPECT_EQ(Family->Prototype().GetComponentsInChildren<INamed>().size(), 2u);
    Node& root = Instantiate(Family, Stage);
    EXPECT_THAT(std::exchange(Told, {}),
                ElementsAre("A construct", "B construct", "C construct", "A awake", "B awake"));
    EXPECT_EQ(root.Find("C")->GetComponent<INamed>()->Label(), "C");

    root.Destroy();
    // A second call must add nothing: each hook is told once below. The tree is still whole until
    // the frame runs, so B can be found, and A and B even get their start before they are
    // disabled.
    root.Destroy();
    const Ref<Node> child = root.Find("B");
    Game.RunFrame();
    EXPECT_THAT(Told,
                ElementsAre("A start", "B start", "A disable", "B disable", "A destroy", "B destroy", "C destroy"));
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AComponentAddedLaterWakesAtOnceAndAMoveIsToldToTheWholeTree) {
    Node& root = Instantiate(Family, Stage);
    Node& holder = Stage.AddRoot("Holder");
    Told.clear();
    // Only "awake" is told: the "construct" seen with Instantiate does not come with a plain
    // AddComponent.
    holder.AddChild("D").AddComponent<Probe>(Told);
    EXPECT_THAT(std::exchange(Told, {}), ElementsAre("D awake"));

    // C has never woken, so it hears of nothing yet.
    root.SetParent(&holder);
    EXPECT_THAT(Told, testing::UnorderedElementsAre("A parent", "B parent"));
}

TEST_F(SceneTest, ABatchStaysAliveForItsHooksAndTakesAlongWhatTheyDestroy) {
    const Ref<Node> first = Stage.AddRoot("First");
    const Ref<Node> second = Stage.AddRoot("Second");
    const Ref<Node> third = Stage.AddRoot("Third");
    const Ref<Node> rescued = second->AddChild("Rescued");
    bool sawFirst = false;
    first->AddComponent<Probe>(Told).WhenDestroyed = [&] {
        // The order matters: Rescued has to leave Second before Second is destroyed, or it would
        // go along with it.
        rescued->SetParent(nullptr);
        second->Destroy();
    };
    second->AddComponent<Probe>(Told).WhenDestroyed = [&] {
        sawFirst = static_cast<bool>(first);
        // Third is never destroyed itself. It moves under First, whose destruction is already
        // under way, and has to go with it.
        third->SetParent(first.Get());
    };
    first->Destroy();
    Game.RunFrame();
    EXPECT_TRUE(sawFirst);
    EXPECT_FALSE(first || second || third);
    EXPECT_THAT(Stage.Roots(), ElementsAre(rescued.Get()));
}

TEST_F(SceneTest, ADestroyedTreeIsFreedChildrenFirstAndEachNodesPartsLastFirst) {
    // Deep and wide enough for the freeing to run ahead of itself, with a hook that destroys a part elsewhere.
    Node& root = Stage.AddRoot("Root");
    Node& beside = Stage.AddRoot("Beside");
    beside.AddComponent<Parting>(Told, "beside");
    Node* parent = &root;
    for (int level = 0; level < 4; ++level) {
        for (int sibling = 0; sibling < 3; ++sibling) {
            Node& child = parent->AddChild(fmt::format("{}{}", level, sibling));
            child.AddComponent<Parting>(Told, child.Name() + "a");
            child.AddComponent<Parting>(Told, child.Name() + "b");
        }
        // The tree goes on below the middle child, so at each level one sibling is freed before
        // the descent and one after it.
        parent = parent->Children()[1];
    }
    root.AddComponent<Probe>(Told).WhenDestroyed = [&] { beside.Components()[0]->Destroy(); };
    root.AddComponent<Parting>(Told, "root");
    Game.RunFrame();
    Told.clear();

    root.Destroy();
    Game.RunFrame();
    // Beside goes first, as the hook destroys its part before any node of the tree is freed. Then
    // 00 goes, the walk goes down through 01, 11 and 21 to the 30s, and comes back up, each node
    // after its children and its part b before its part a.
    EXPECT_THAT(Told, ElementsAre("R disable", "R destroy", "~beside",                             //
                                  "~00b", "~00a",                                                  //
                                  "~10b", "~10a",                                                  //
                                  "~20b", "~20a",                                                  //
                                  "~30b", "~30a", "~31b", "~31a", "~32b", "~32a", "~21b", "~21a",  //
                                  "~22b", "~22a", "~11b", "~11a",                                  //
                                  "~12b", "~12a", "~01b", "~01a",                                  //
                                  "~02b", "~02a", "~root"));
}

TEST_F(SceneTest, AThrowingHookIsCountedAndTheFrameGoesOn) {
    const LogCapture log;
    Node& node = Stage.AddRoot("Node");
    auto& first = node.AddComponent<Ticker>();
    first.Throws = true;
    auto& second = node.AddComponent<Ticker>();
    second.Throws = true;
    auto& next = node.AddComponent<Ticker>();
    auto& disabled = node.AddComponent<Ticker>();
    Game.RunFrame();
    disabled.SetEnabled(false);
    Game.RunFrame();
    // Two components throw in each of two frames. Both go on being called, and so does the one
    // listed after them.
    EXPECT_EQ(Errors::Take(), 4);
    EXPECT_EQ(log.Count("An exception escaped from"), 4);
    EXPECT_EQ(log.Count("Ticker"), 4);
    EXPECT_EQ(first.Ticks, 2);
    EXPECT_EQ(second.Ticks, 2);
    EXPECT_EQ(next.Ticks, 2);
    EXPECT_EQ(disabled.Ticks, 1);
}

TEST_F(SceneTest, AnIdleHookKeepsItsTurnAndAWokenOneTakesItInTheSamePassIfItIsStillToCome) {
    Node& node = Stage.AddRoot("Node");
    Turn& a = node.AddComponent<Turn>(Told, "a");
    Turn& b = node.AddComponent<Turn>(Told, "b");
    Turn& c = node.AddComponent<Turn>(Told, "c");
    Turn& d = node.AddComponent<Turn>(Told, "d");
    // Idle before they are first listed.
    b.Idle(true);
    c.Idle(true);
    Game.RunFrame();
    EXPECT_THAT(std::exchange(Told, {}), ElementsAre("a", "d"));

    // c's turn is still to come when a wakes it, and b's has passed when d wakes it.
    a.Then = [&] { c.Idle(false); };
    d.Then = [&] { b.Idle(false); };
    Game.RunFrame();
    EXPECT_THAT(std::exchange(Told, {}), ElementsAre("a", "c", "d"));
    Game.RunFrame();
    EXPECT_THAT(std::exchange(Told, {}), ElementsAre("a", "b", "c", "d"));

    // Idleness outlasts being switched off, and is kept as the list closes a gap before it. Switched on again, b
    // comes last, as any component does.
    a.Then = d.Then = [] {};
    b.SetEnabled(false);
    b.Idle(true);
    b.SetEnabled(true);
    a.Destroy();
    Game.RunFrame();
    // The destroyed a still takes its late turn in this frame and is gone only in the next.
    EXPECT_THAT(std::exchange(Told, {}), ElementsAre("a", "c", "d"));
    Game.RunFrame();
    EXPECT_THAT(std::exchange(Told, {}), ElementsAre("c", "d"));
    c.Idle(true);
    b.Idle(false);
    Game.RunFrame();
    EXPECT_THAT(Told, ElementsAre("d", "b"));
}

TEST_F(SceneTest, AHookTakesTheTurnsOfItsOwnClassThatFollowAtOnceAndThePassGoesOnAfterThem) {
    const LogCapture log;
    // The listing order is what counts: a is followed by b, idle and c, then Turn breaks the row,
    // and d is followed by e. A taken component does not tell a turn of its own.
    Node& node = Stage.AddRoot("Node");
    Gatherer& a = node.AddComponent<Gatherer>(Told, "a");
    node.AddComponent<Gatherer>(Told, "b");
    Gatherer& idle = node.AddComponent<Gatherer>(Told, "idle");
    node.AddComponent<Gatherer>(Told, "c");
    node.AddComponent<Turn>(Told, "other");
    node.AddComponent<Gatherer>(Told, "d");
    Gatherer& e = node.AddComponent<Gatherer>(Told, "e");
    node.AddComponent<Turn>(Told, "last");
    idle.Idle(true);
    Game.RunFrame();
    // An idle one is passed over, and one of another class ends the taking.
    EXPECT_THAT(std::exchange(Told, {}), ElementsAre("a", "a takes b", "a takes c", "other", "d", "d takes e", "last"));

    // What a taken turn throws is reported as a hook's would be, and the pass goes on after that turn.
    e.ThrowsWhenTaken = true;
    idle.Idle(false);
    Game.RunFrame();
    EXPECT_THAT(std::exchange(Told, {}),
                ElementsAre("a", "a takes b", "a takes idle", "a takes c", "other", "d", "d takes e", "last"));
    EXPECT_EQ(Errors::Take(), 1);
    EXPECT_EQ(log.Count("Gatherer"), 1);

    // Outside its own turn nothing is taken.
    EXPECT_EQ(a.TakeNow(), 0);
}

TEST_F(SceneTest, SwitchingANodeOffStopsTheRoutinesBelowItButNotTheTasks) {
    Node& root = Instantiate(Family, Stage);
    Probe& below = root.Children()[0]->RequireComponent<Probe>();
    below.Ring();
    below.Chime();
    Probe& beside = Instantiate(Family, Stage).RequireComponent<Probe>();
    beside.Ring();
    // Leaves the routines halfway through their two frames when the node is switched off.
    Game.RunFrame();
    // Off and on again within a frame is enough.
    root.SetActive(false);
    root.SetActive(true);
    Game.RunFrames(3);
    // The A that rings belongs to the second instance, which was never switched off; the probe on
    // the first one's A was not asked to ring.
    EXPECT_THAT(Told, testing::IsSupersetOf({"B chime", "A ring"}));
    EXPECT_THAT(Told, testing::Not(testing::Contains("B ring")));

    below.Ring();
    Game.RunFrames(3);
    EXPECT_THAT(Told, testing::Contains("B ring"));
}

TEST_F(SceneTest, APooledInstanceComesBackWithoutItsTimers) {
    NodePool pool(Stage.Services());
    Node& instance = pool.Take(Family);
    // Three things are left running that must not outlast the return to the pool: the routine
    // would tell "A ring", the timer would destroy the instance, and the tween would pull it away
    // from (3, 4).
    instance.RequireComponent<Probe>().Ring();
    instance.DestroyAfter(0.01f);
    TweenLocalX(instance, 9, 1);
    EXPECT_TRUE(pool.Return(instance));
    // Already in the pool, so a second return is refused.
    EXPECT_FALSE(pool.Return(instance));
    EXPECT_EQ(&pool.Take(Family, {.Position = Vec2(3, 4)}), &instance);
    Game.RunFrames(4);
    ASSERT_EQ(Stage.Roots().size(), 1u);
    EXPECT_EQ(instance.Position(), Vec2(3, 4));
    EXPECT_THAT(Told, testing::Not(testing::Contains("A ring")));
}

TEST_F(SceneTest, AMirroredParentTurnsItsChildrenTheOtherWayAndReparentingKeepsThePose) {
    Node& parent = Stage.AddRoot("Parent", {10, 0});
    Node& child = parent.AddChild("Child", {1, 0});
    child.SetLocalRotation(30);
    // The child's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved to (10,
    // -2). The mirror reverses the child's turn, so 90 - 30 = 60 remains. The z scale of 0 must
    // not spoil the pose when the child changes parents.
    parent.SetLocalScale({-2, 2, 0});
    parent.SetRotation(90);
    const Vec2 tip = child.TransformPoint({1, 0});
    EXPECT_LT(Distance(child.Position(), {10, -2}), 1e-5f);
    EXPECT_FLOAT_EQ(child.Rotation(), 60);

    // First out to the root of the scene, then back under the mirrored parent; the tip must stay
    // in place both times.
    for (Node* next : {static_cast<Node*>(nullptr), &parent}) {
        child.SetParent(next);
        EXPECT_LT(Distance(child.TransformPoint({1, 0}), tip), 1e-4f);
        EXPECT_EQ(Vec2(child.LossyScale()), Vec2(-2, 2));
    }
    // A node cannot go below its own child, which would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, APoseLandsOnTheBitsOfAPositionAndThenATurnAndTellsTheWatchersOnce) {
    struct Case {
        Vec3 parentScale;
        float parentTurn;
        Vec2 position;
        float degrees;
    };
    // Under no parent, a turned one, a mirrored and scaled one; moved, turned only, or left as it is.
    const Case cases[] = {
        {{1, 1, 1}, 0, {0.3f, -7.1f}, 33.3f},  {{1, 1, 1}, 17.5f, {2.5f, 1.25f}, -140.2f},
        {{-1.5f, 2, 1}, 71, {0.1f, 0.7f}, 12}, {{1, 1, 1}, 17.5f, {1, 2}, 250},
        {{1, 1, 1}, 17.5f, {1, 2}, 30},        {{1, 1, 1}, 17.5f, {0.3f, 0.4f}, 30},
    };
    // A parent that moves first has told the watchers below it already, and nothing is told twice.
    for (const auto [hasParent, isParentMoved] : {std::pair(false, false), {true, false}, {true, true}}) {
        for (const Case& pose : cases) {
            Story told;
            Node& parent = Stage.AddRoot("Parent", {3, -1});
            parent.SetLocalScale(pose.parentScale);
            parent.SetLocalRotation(pose.parentTurn);
            Node& byPose = hasParent ? parent.AddChild("ByPose", {0.3f, 0.4f}) : Stage.AddRoot("ByPose", {0.3f, 0.4f});
            Node& byParts =
                hasParent ? parent.AddChild("ByParts", {0.3f, 0.4f}) : Stage.AddRoot("ByParts", {0.3f, 0.4f});
            for (Node* node : {&byPose, &byParts}) {
                // Both nodes start from the same pose, so any difference comes from the way they
                // are moved. Their poses are read here, as a move tells only of poses that were
                // fresh.
                node->SetLocalRotation(30);
                node->AddChild("Leaf", {1, 0});
                node->Position();
            }
            byPose.AddComponent<Watcher>(told);
            byPose.Position();
            if (isParentMoved) {
                parent.SetLocalPosition({3.5f, -1});
            }

            byPose.SetPose(pose.position, pose.degrees);
            byParts.SetPosition(pose.position);
            byParts.SetRotation(pose.degrees);
            EXPECT_EQ(byPose.LocalPosition(), byParts.LocalPosition());
            EXPECT_EQ(byPose.LocalRotation(), byParts.LocalRotation());
            EXPECT_EQ(byPose.Children()[0]->LocalToWorld().Origin, byParts.Children()[0]->LocalToWorld().Origin);
            // True only for the last case without a parent, where the new pose is the one the node
            // starts with. Then nothing is told, unless the parent has moved; otherwise one
            // telling is due.
            const bool isStill = byPose.LocalPosition() == Vec2(0.3f, 0.4f) && byPose.LocalRotation() == 30;
            EXPECT_EQ(told.size(), isStill && !isParentMoved ? 0U : 1U);
            parent.Destroy();
            // Without a parent these two are roots of their own, and destroying Parent does not
            // take them along.
            if (!hasParent) {
                byPose.Destroy();
                byParts.Destroy();
            }
            // The watcher refers to a story that ends with this round, so its node has to be gone
            // before then.
            Game.RunFrame();
        }
    }
}

TEST_F(SceneTest, AMoveTellsTheWatchersBelowInTreeOrderThroughEveryChangeOfTheTree) {
    Story moved;
    Node& top = Stage.AddRoot("A");
    Node& b = top.AddChild("B");
    Node& d = b.AddChild("D");
    Node& c = top.AddChild("C");
    for (Node* node : {&top, &b, &c, &d}) {
        node->AddComponent<Watcher>(moved);
    }
    // Reads the position of A before moving it, so A is fresh in every round and always told. The
    // story is returned as a copy, as the next call clears it.
    const auto move = [&] {
        moved.clear();
        top.SetPosition(top.Position() + Vec2(1, 0));
        return moved;
    };
    const auto readAll = [&] { top.ForEachNode([](Node& node) { node.Position(); }); };

    readAll();
    EXPECT_THAT(move(), ElementsAre("A", "B", "D", "C"));
    // What has not been read since is still stale, and so is not told again; neither is anything below it.
    d.Position();
    EXPECT_THAT(move(), ElementsAre("A", "B", "D"));

    readAll();
    c.SetAsFirstSibling();
    EXPECT_THAT(move(), ElementsAre("A", "C", "B", "D"));

    Node& e = b.AddChild("E");
    e.AddComponent<Watcher>(moved);
    readAll();
    EXPECT_THAT(move(), ElementsAre("A", "C", "B", "D", "E"));

    d.SetParent(&c);
    readAll();
    EXPECT_THAT(move(), ElementsAre("A", "C", "D", "B", "E"));

    d.SetParent(nullptr);
    e.Destroy();
    Game.RunFrame();
    readAll();
    // D is a root now and no longer reached by readAll. Read by itself it is fresh, so its absence
    // from the story shows that A's move does not touch it.
    d.Position();
    EXPECT_THAT(move(), ElementsAre("A", "C", "B"));
    EXPECT_EQ(c.Position(), top.Position());

    // Watchers that come and go below count as much as nodes do.
    b.AddComponent<Watcher>(moved);
    readAll();
    EXPECT_THAT(move(), ElementsAre("A", "C", "B", "B"));
    c.GetComponent<Watcher>()->Destroy();
    Game.RunFrame();
    readAll();
    EXPECT_THAT(move(), ElementsAre("A", "B", "B"));
}

TEST_F(SceneTest, ANodeWithoutChildrenOrWatchersFollowsEveryMoveAboveIt) {
    Story moved;
    Node& top = Stage.AddRoot("A");
    Node& middle = top.AddChild("B", {1, 0});
    Node& leaf = middle.AddChild("C", {1, 0});
    EXPECT_EQ(leaf.Position(), Vec2(2, 0));

    top.SetPosition({10, 0});
    EXPECT_EQ(leaf.Position(), Vec2(12, 0));
    // The middle is read, and so fresh again, before it moves once more.
    middle.SetLocalPosition({2, 0});
    EXPECT_EQ(middle.Position(), Vec2(12, 0));
    middle.SetLocalPosition({3, 0});
    // 10 + 3 + 1: the step through 2 must leave no trace.
    EXPECT_EQ(leaf.Position(), Vec2(14, 0));

    // Putting it back where it was last seen is a move, as it has been carried away since.
    top.SetPosition({20, 0});
    middle.Position();
    // The leaf was last read at 14, but the move of A has carried it to 24 without its being read.
    // Comparing with the old value would make this call do nothing; done properly, its local x
    // becomes 14 - 23 = -9.
    leaf.SetPosition({14, 0});
    EXPECT_EQ(leaf.Position(), Vec2(14, 0));
    EXPECT_EQ(leaf.LocalPosition(), Vec2(-9, 0));

    // Once it has a child or a watcher, it is marked and told like any other node.
    top.SetPosition({30, 0});
    Node& below = leaf.AddChild("D", {1, 0});
    // 30 + 3 - 9 + 1: the leaf was not read after the move, yet the new child has to build on its
    // current pose.
    EXPECT_EQ(below.Position(), Vec2(25, 0));
    top.SetPosition({40, 0});
    EXPECT_EQ(below.Position(), Vec2(35, 0));
    Node& other = middle.AddChild("E");
    top.SetPosition({50, 0});
    other.AddComponent<Watcher>(moved);
    top.SetPosition({60, 0});
    EXPECT_THAT(moved, ElementsAre("E"));
    EXPECT_EQ(other.Position(), Vec2(63, 0));
}

TEST_F(SceneTest, ANodeIsDrawnWithTheNearestCorrectionAtOrAboveItWhileThereIsOne) {
    Node& top = Stage.AddRoot("A", {1, 0});
    Node& middle = top.AddChild("B", {1, 0});
    Node& leaf = middle.AddChild("C", {1, 0});
    Node& elsewhere = Stage.AddRoot("D", {0, 5});
    const Affine lift{{1, 0}, {0, 1}, {0, 1}};
    const Affine push{{1, 0}, {0, 1}, {2, 0}};
    const auto drawnAt = [&] { return leaf.DrawPosition(); };
    EXPECT_EQ(drawnAt(), Vec2(3, 0));

    top.SetDrawCorrection(lift);
    EXPECT_EQ(drawnAt(), Vec2(3, 1));
    // Only the nearest correction counts: with the lift added as well, this would give (5, 1).
    middle.SetDrawCorrection(push);
    EXPECT_EQ(drawnAt(), Vec2(5, 0));
    // The identity is a correction too, and hides those above it.
    middle.SetDrawCorrection(Affine{});
    EXPECT_EQ(drawnAt(), Vec2(3, 0));
    middle.SetDrawCorrection(std::nullopt);
    EXPECT_EQ(drawnAt(), Vec2(3, 1));

    // Keeps the local (1, 0), so under D the leaf stands at (1, 5). The lift stays behind with A,
    // and back under B it must apply again.
    leaf.SetParent(&elsewhere, Keep::LocalPose);
    EXPECT_EQ(drawnAt(), Vec2(1, 5));
    elsewhere.SetDrawCorrection(push);
    EXPECT_EQ(drawnAt(), Vec2(3, 5));
    leaf.SetParent(&middle, Keep::LocalPose);
    EXPECT_EQ(drawnAt(), Vec2(3, 1));
    top.SetDrawCorrection(std::nullopt);
    EXPECT_EQ(drawnAt(), Vec2(3, 0));
    leaf.SetDrawCorrection(lift);
    EXPECT_EQ(drawnAt(), Vec2(3, 1));
}

/// One of two crowds that play the same script: the first makes a hook idle, the second only remembers that it is
/// to do nothing. Each acts only on its own crowd, with dice of its own, so both crowds must tell the same story.
class Twin final : public Component {
public:
    struct Crowd {
        bool UsesIdle = false;
        // The same seed gives both crowds the same throws, as long as both throw equally often.
        std::mt19937 Dice{7};
        std::vector<Twin*> Members;
        Story Told;
        Node* Home = nullptr;
        int Made = 0;
    };

    Twin(Crowd& crowd, int label) : _crowd(crowd), _label(label) {}

    void SetIdle(bool isIdle) {
        // Remembered in both crowds, so that LateUpdate can check it; only one of them also tells
        // the engine.
        _isIdle = isIdle;
        if (_crowd.UsesIdle) {
            SetHookIdle(LateHook, isIdle);
        }
    }

    static void Add(Crowd& crowd) {
        Twin& twin = crowd.Home->AddComponent<Twin>(crowd, crowd.Made++);
        crowd.Members.push_back(&twin);
        // Thrown for both crowds alike, before it matters which of them uses idle hooks.
        if (crowd.Dice() % 2 == 0) {
            twin.SetIdle(true);
        }
    }

    /// A few random changes to the crowd: idleness, switching, destruction and newcomers.
    static void Stir(Crowd& crowd, int count) {
        // The check for an empty crowd also protects the remainder below from a division by zero.
        for (int i = 0; i < count && !crowd.Members.empty(); ++i) {
            const std::size_t pick = crowd.Dice() % crowd.Members.size();
            Twin& other = *crowd.Members[pick];
            switch (crowd.Dice() % 5) {
                case 0:
                case 1:
                    other.SetIdle(crowd.Dice() % 2 == 0);
                    break;
                case 2:
                    other.SetEnabled(!other.IsEnabled());
                    break;
                case 3:
                    other.Destroy();
                    // The twin is freed later, so its pointer has to leave the list now or it
                    // could be picked again. Erasing keeps the order of the rest, and the same
                    // throw goes on picking the same twin in both crowds.
                    crowd.Members.erase(crowd.Members.begin() + static_cast<std::ptrdiff_t>(pick));
                    break;
                default:
                    Add(crowd);
                    break;
            }
        }
    }

private:
    void LateUpdate() override {
        // An idle twin neither tells nor throws dice. If it did, the crowd without idle hooks
        // would get ahead in its dice and the two stories would part.
        if (_isIdle) {
            // Only the crowd that does not use idle hooks comes here.
            EXPECT_FALSE(_crowd.UsesIdle) << _label;
            return;
        }
        _crowd.Told.push_back(std::to_string(_label));
        // Changes the crowd in the middle of a pass, so hooks are woken, switched off and added
        // while the list is being walked.
        Stir(_crowd, 2);
    }

    Crowd& _crowd;
    int _label;
    bool _isIdle = false;
};

TEST_F(SceneTest, IdleHooksAreCalledJustWhereHooksThatOnlyKnowThatTheyAreIdleWouldActWhateverTheCrowdDoes) {
    Twin::Crowd idle{.UsesIdle = true};
    Twin::Crowd model;
    idle.Home = &Stage.AddRoot("Idle");
    model.Home = &Stage.AddRoot("Model");
    for (Twin::Crowd* crowd : {&idle, &model}) {
        for (int i = 0; i < 40; ++i) {
            Twin::Add(*crowd);
        }
    }
    for (int frame = 0; frame < 60; ++frame) {
        for (Twin::Crowd* crowd : {&idle, &model}) {
            Twin::Stir(*crowd, 3);
        }
        Game.RunFrame();
        // Stops at the first frame that differs, since the crowds would only drift further apart
        // after it.
        ASSERT_EQ(idle.Told, model.Told) << "frame " << frame;
        // Two empty stories would agree without showing anything.
        ASSERT_FALSE(idle.Told.empty());
        idle.Told.clear();
        model.Told.clear();
    }
}

}  // namespace
}  // namespace engine
