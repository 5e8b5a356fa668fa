/*
 * Plays simulated fingers over a small scene and checks what selection announces in return. SetUp
 * routes the selection signals into a journal of words, and a test acts through _player, then
 * compares the journal with Heard(), which also empties it, so successive checks see just the news
 * since the last one. The outlined names in _outlines show the state that the signals do not
 * carry. World positions go through At(), because the player works in screen pixels.
 */
#include <set>

#include "engine/physics/colliders/box_collider.h"
#include "engine/render/camera.h"
#include "game/common/signals.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/input_ui/selection/selected_as_whole.h"
#include "game/input_ui/selection/selection_input.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/input_ui/touch/scenery_tags.h"
#include "game/services/debug/debug_options.h"
#include "harness/ui_stage.h"

namespace plonx {
namespace {

// A marker without members: its presence on a node makes a touch on a child count as a touch on
// that node, as the tap on "Hand" shows.
struct Doll final : BaseObjectComponent, ISelectedAsWhole {};

// The collider reaches 0.2 to each side of the node, a figure that the tests on near misses and on
// boxes count on.
Node& MakeTouchable(Node& node) {
    node.AddComponent<BaseComponentsKeeper>();
    node.AddComponent<BoxCollider>().SetSize({0.4f, 0.4f});
    node.AddComponent<InteractableObject>();
    return node;
}

/// A crate at (-2, 0), a barrel at (0, 0), a doll at (2, 0) with its hand at (3, 0), and the ground below y = -2.
class Selection : public UiStage {
protected:
    using Names = std::set<std::string>;

    void SetUp() override {
        Open([](UiBuilder host) {
            Scene& scene = *host.GetNode().GetScene();
            MakeTouchable(scene.AddRoot("Crate", {-2, 0}));
            MakeTouchable(scene.AddRoot("Barrel"));
            Node& doll = MakeTouchable(scene.AddRoot("Doll", {2, 0}));
            doll.AddComponent<Doll>();
            MakeTouchable(doll.AddChild("Hand", {1, 0}));
            // Centred at y = -4 and 4 high, so its top edge lies at -2. It has a collider but no
            // InteractableObject, and a touch on it is reported as an empty click.
            Node& ground = scene.AddRoot("Ground", {0, -4});
            ground.SetTag(tags::Map);
            ground.AddComponent<BoxCollider>().SetSize({20, 4});
            // Stays hidden so that it does not cover the barrel; the one test that needs it
            // switches it on.
            widgets::TextButton(widgets::AddWindow(host, "Hud"), "Cover", "Cover").Hidden();
        });
        Note<ObjectMenuSignals::OnEmptyClickSignal>("empty");
        The::SignalBus().Subscribe<ObjectSelectedSignal>(this, [this](const ObjectSelectedSignal& signal) {
            _journal.push_back(signal.InteractableObject->GetNode().Name());
        });
        // Writes a count instead of names, so a selection of several objects reads differently in
        // the journal from a single one.
        The::SignalBus().Subscribe<MultipleSelectedSignal>(this, [this](const MultipleSelectedSignal& signal) {
            _journal.push_back(fmt::format("{} objects", signal.SelectedObjects->size()));
        });
    }

    Vec2 At(float x, float y) const { return _player.ToScreen({x, y}); }
    InteractionMergeManager& Gestures() const { return Service<InteractionMergeManager>(); }
    UiRect& Box() const { return *Find<SelectionInput>().SelectionBox; }

    // Besides answering, checks that the Selection gesture is registered exactly while the box is
    // visible, so a call covers both sides of that pairing.
    bool IsBoxShown() const {
        const bool isShown = Box().GetNode().IsActiveSelf();
        EXPECT_EQ(Gestures().HasInteractionKeys({InteractionCode::Selection}), isShown);
        return isShown;
    }

    // Presses on the ground and holds past the delay, which lies between 0.85 and 0.95 seconds.
    // The closing Heard() throws away the "empty" that the press itself wrote, leaving the journal
    // to what follows.
    void HoldForBox() {
        _player.Down(0, At(-4, -3));
        _player.Wait(0.95f);
        Heard();
    }
};

TEST_F(Selection, ALandingSelectsTheObjectOrItsWholeDoll) {
    _player.Down(0, At(-2, 0));
    // Read before the finger is lifted: the press alone selects.
    EXPECT_EQ(Heard(), Lines{"Crate"});
    _player.Up(0);

    // The hand is a child at (1, 0) of the doll at (2, 0), so this lands on the hand, yet the doll
    // is named and outlined.
    _player.Tap(At(3, 0));
    EXPECT_EQ(Heard(), Lines{"Doll"});
    EXPECT_EQ(_outlines.Names, Names{"Doll"});

    _player.Tap(At(0, -3));
    EXPECT_EQ(Heard(), Lines{"empty"});
    Service<SelectionService>().Clear();
    EXPECT_EQ(_outlines.Names, Names{});
}

TEST_F(Selection, AMissReachesLessFarWhenZoomedIn) {
    struct Case {
        float CameraSize;
        int TouchRadius;
        float Miss;
        const char* Expected;
    };
    for (const Case& c : {Case{5, 4, 0.3f, "Barrel"}, Case{5, 4, 0.45f, "empty"}, Case{1, 4, 0.3f, "empty"},
                          Case{1, 4, 0.08f, "Barrel"}, Case{5, 0, 0.08f, "empty"}}) {
        Service<Camera>().OrthographicSize = c.CameraSize;
        DebugOptions::Current().TouchRadiusS = c.TouchRadius;
        // 0.2 is the right edge of the barrel's collider, so Miss is the gap between that edge and
        // the finger.
        _player.Tap(At(0.2f + c.Miss, 0));
        EXPECT_EQ(Heard(), Lines{c.Expected}) << c.CameraSize << " " << c.Miss;
    }
}

TEST_F(Selection, AButtonOverAnObjectFiresAndSelectsNothing) {
    Find<Button>().SetVisible(true);
    Note(Find<Button>().Clicked, "clicked");
    _player.Tap(At(0, 0));
    EXPECT_EQ(Heard(), Lines{"clicked"});

    // The second finger stays down on the button, so no "clicked" is due either.
    _player.Down(0, At(-2, 0));
    _player.Down(1, At(0, 0));
    EXPECT_EQ(Heard(), Lines{"Crate"}) << "a second finger on the interface is neither a press nor an empty click";
}

TEST_F(Selection, AFurtherFingerIsFilteredWhileAGestureOwnsTheScreen) {
    auto& fingers = Service<IntersectionHandler>();
    // The empty click would mix into the journal, which here is to hold finger events alone.
    The::SignalBus().Unsubscribe<ObjectMenuSignals::OnEmptyClickSignal>(this);
    Note(fingers.OnPointerDownIntersectionsData, "down");
    Note(fingers.OnPointerUpIntersectionsData, "up");
    Note(fingers.OnPointerDownFilterData, "filtered down");
    Note(fingers.OnPointerMoveFilterData, "filtered move");
    Note(fingers.OnPointerUpFilterData, "filtered up");

    // Added twice but ended once below: the later unfiltered tap shows that a repeated code is not
    // counted.
    Gestures().AddAction(InteractionCode::DragAndDrop);
    Gestures().AddAction(InteractionCode::DragAndDrop);
    Gestures().AddAction(InteractionCode::Following);
    _player.Down(0, At(0, 3));
    _player.Down(1, At(1, 3));
    // A filtered finger is still tracked among the inputs.
    EXPECT_EQ(fingers.InputDatas().size(), 2u);
    // Finger 1 was filtered when it landed, and its move and release stay filtered although the
    // drag is over by then.
    Gestures().EndAction(InteractionCode::DragAndDrop);
    _player.Move(1, At(2, 3));
    _player.Up(1);
    EXPECT_EQ(Heard(), (Lines{"down", "filtered down", "filtered move", "filtered up"}));

    // Finger 0 is still held and Following is still active, yet a new finger passes: neither of
    // them filters by itself.
    _player.Tap(At(1, 3));
    EXPECT_EQ(Heard(), (Lines{"down", "up"}));
    // With finger 0 still down, blocking multi-touch filters a further finger without a gesture
    // being active.
    Gestures().SetFunctionBlock(FunctionBlockersFlags::BlockMultiTouch | FunctionBlockersFlags::BlockRotation);
    _player.Tap(At(1, 3));
    EXPECT_EQ(Heard(), (Lines{"filtered down", "filtered up"}));
}

TEST_F(Selection, TheBoxSelectsLiveEvenWhilePaused) {
    // With the scale at 0 game time stands still, so the hold has to be measured in real time for
    // the box to appear.
    Time::SetScale(0);
    _player.Down(0, At(-4, -3));
    _player.Wait(0.85f);
    EXPECT_FALSE(IsBoxShown());
    _player.Wait(0.1f);
    ASSERT_TRUE(IsBoxShown());

    _player.Move(0, At(4, 1));
    // The box spans (-4, -3) to (4, 1) and takes in the hand as well, which is counted under
    // "Doll".
    EXPECT_EQ(_outlines.Names, (Names{"Barrel", "Crate", "Doll"}));
    // Corner 0 is where the hold began and corner 2 is under the finger, compared in screen
    // pixels.
    EXPECT_LT(Distance(Box().WorldCorners()[0], At(-4, -3)), 0.5f);
    EXPECT_LT(Distance(Box().WorldCorners()[2], At(4, 1)), 0.5f);
    // Pulling the edge back to x = 1 drops the doll at x = 2, so the outlines follow the box both
    // ways.
    _player.Move(0, At(1, 1));
    EXPECT_EQ(_outlines.Names, (Names{"Barrel", "Crate"}));
    _player.Up(0);
    // The outlines changed twice during the drag, but the selection is announced once, on release.
    EXPECT_EQ(Heard(), (Lines{"empty", "2 objects"}));
    EXPECT_FALSE(IsBoxShown());
}

TEST_F(Selection, ABoxOverOneObjectOrNoneActsLikeATap) {
    HoldForBox();
    // From (-4, -3) to (-1, 1) the box holds the crate alone, and the single-object signal is sent
    // instead of a count of one.
    _player.Move(0, At(-1, 1));
    _player.Up(0);
    EXPECT_EQ(Heard(), Lines{"Crate"});

    HoldForBox();
    _player.Up(0);
    EXPECT_EQ(Heard(), Lines{"empty"});
    EXPECT_EQ(_outlines.Names, Names{});
}

TEST_F(Selection, ABoxTakesACrowdOfAnySize) {
    for (int i = 0; i < 400; ++i) {
        // The pebbles stand at x = -3 with y from 0 to 1.995. The box from x = -4 to -2.5 covers
        // them and stops short of the crate, whose edge is at -2.2.
        MakeTouchable(_scene->AddRoot("Pebble", {-3, 0.005f * static_cast<float>(i)}));
    }
    HoldForBox();
    _player.Move(0, At(-2.5f, 3));
    _player.Up(0);
    // A limit on the number of hits would show here as a smaller count.
    EXPECT_EQ(Heard(), Lines{"400 objects"});
}

// The cases share one finger path and differ in what happens during the hold. A drift is tolerated
// up to a limit between 143 and 145 pixels, and a second finger spoils the hold by dragging but
// not by tapping.
TEST_F(Selection, WhatPreventsTheBox) {
    struct Case {
        const char* Name;
        std::function<void()> Meanwhile;
        bool IsShown;
    };
    const Vec2 start = At(-4, -3);
    const Case cases[] = {
        {"143 pixels away", [&] { _player.Move(0, start + Vec2(143, 0)); }, true},
        {"145 pixels away", [&] { _player.Move(0, start + Vec2(145, 0)); }, false},
        {"a second finger taps", [&] { _player.Tap(At(4, 3)); }, true},
        {"a second finger drags", [&] { _player.Drag(At(4, 3), At(5, 3), 0.1f); }, false},
        {"a pinch begins", [&] { Gestures().AddAction(InteractionCode::CameraZoom); }, false},
    };
    for (const Case& c : cases) {
        _player.Down(0, start);
        c.Meanwhile();
        _player.Wait(0.95f);
        EXPECT_EQ(IsBoxShown(), c.IsShown) << c.Name;
        _player.Up(0);
        // Run after each case, although one alone adds the zoom, so that the pinch cannot leak
        // into a later hold.
        Gestures().EndAction(InteractionCode::CameraZoom);
    }

    Gestures().SetFunctionBlock(FunctionBlockersFlags::BlockMultiSelect);
    HoldForBox();
    EXPECT_FALSE(IsBoxShown());
}

}  // namespace
}  // namespace plonx
