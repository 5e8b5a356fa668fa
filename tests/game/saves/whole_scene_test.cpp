/*
 * Puts a paused scene through a rewind, a save and load, and the deletion of objects followed by a
 * rewind, and expects the same scene back. Most tests build their objects, keep an earlier moment
 * with Hold, change the scene and end with ExpectNothingIsLost, which compares portraits taken at
 * each stage. The pause matters throughout, since two portraits agree only if no body moves
 * between them; Play lets the simulation run where a test wants movement. The last two tests leave
 * that path and look at a rewind caught during a flip and at saves made during gestures.
 */
#include <fmt/format.h>

#include "authored/catalogue/equipment/wardrobe.h"
#include "authored/catalogue/functions/functions.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/objects/health/abstract_health_controller.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/saves/rewind/rewind_service.h"
#include "game/saves/save_bench.h"
#include "support/hud_player.h"
#include "support/scene_portrait.h"

namespace plonx {
namespace {

/// Sets up a scene in a pause, and then sends it through a save and through rewinds.
class WholeScene : public SaveBench {
protected:
    /// A moment is held for this many real seconds, and a rewind goes this many snapshots into it. That passes two full
    /// ones: the first brings objects back, and the second lets those that had stayed refer to them again.
    static constexpr float Recorded = 1.3f;
    // The comparison in RewindTo is strict: from a history of 40 snapshots the rewind goes on
    // until 30 or fewer are left, ten into the held stretch. The stretch must be longer than that,
    // or the rewind would pass into what came before it.
    static constexpr std::size_t Overshoot = 9;

    void SetUp() override {
        SaveBench::SetUp();
        SetTimeScale(0);
    }

    // Hands the function straight to the service, with the object's sibling InteractableObject,
    // and not through a tap on a menu. The two frames let the change take hold before the caller
    // applies the next one.
    void Use(const FunctionDataPtr& function, const Placed& object) {
        Service<ObjectFunctionsExecutorService>().TryToExecuteFunction(function,
                                                                       object->FindSibling<InteractableObject>());
        Game.RunFrames(2);
    }

    void ClosePanels() {
        Game.Tap(Vec2(1700, 800));
        Game.Wait(0.5f);
    }

    void Play(float seconds) {
        SetTimeScale(1);
        Game.Wait(seconds);
        SetTimeScale(0);
    }

    // The weapon is spawned where the person stands, and it is the person that is returned. A
    // refused weapon fails the expectation, but the test goes on.
    Placed Armed(const std::string& weapon, Vec2 position) {
        const Placed person = Spawn("human_ragdoll", position);
        EXPECT_TRUE(PartOf<RagdollEquipmentController>(*person).TryTakeWeapon(
            &PartOf<RagdollWeapon>(*Spawn(weapon, position))));
        return person;
    }

    /// A scene that stays as it is for a while, and when that was.
    struct Moment {
        ScenePortrait Portrait;
        std::size_t HistorySize = 0;
    };

    // The wait comes before the portrait and the count, so in a pause HistorySize marks the end of
    // a stretch of snapshots that show the same scene. RewindTo can then land anywhere in that
    // stretch and still match the portrait.
    Moment Hold() {
        Game.Wait(Recorded);
        return {ScenePortrait::Take(), Service<RewindService>().TrackedDataList.size()};
    }

    // The history shrinks as the rewind runs, so its length tells how far back the scene has come.
    // Afterwards it is shorter than the moment's HistorySize, and another rewind needs a new Hold.
    void RewindTo(const Moment& moment) {
        auto& rewind = Service<RewindService>();
        rewind.StartRewindingData();
        Game.WaitUntil([&] { return rewind.TrackedDataList.size() + Overshoot < moment.HistorySize; });
        rewind.StopRewindingData();
        SetTimeScale(0);
        Game.RunFrames(2);
    }

    // The location is opened afresh before the load, so the portrait shows what came from the save
    // and not what was left in the scene. The pause is set before the load, so that loaded bodies
    // do not start to fall. Objects placed earlier belong to the former scene and must not be used
    // after this.
    ScenePortrait Reopened(const std::string& save) {
        Shortcuts.Open("Meadow");
        SetTimeScale(0);
        Load(save);
        Game.Wait(0.1f);
        return ScenePortrait::Take();
    }

    /// `before` is a moment earlier in the making of the scene.
    void ExpectNothingIsLost(const Moment& before) {
        const Moment made = Hold();
        // Without a visible change the comparisons below would prove nothing, so the helper
        // returns here.
        ASSERT_NE(before.Portrait.DifferenceTo(made.Portrait), "");
        Save("First");
        RewindTo(before);
        EXPECT_EQ(before.Portrait.DifferenceTo(ScenePortrait::Take()), "") << "after rewinding the changes";
        EXPECT_EQ(made.Portrait.DifferenceTo(Reopened("First")), "") << "after a load";

        // A stride of 2 deletes the objects at 1, 3, 5 and so on, a stride of 3 those at 2, 5, 8,
        // and a stride of 1 the whole list. The first two rounds leave survivors that may refer to
        // deleted objects.
        for (const std::size_t stride : {2, 3, 1}) {
            // The rewind of the round before used up its own moment, so each round holds the scene
            // again. The portrait is still compared with `made`, so small losses cannot add up
            // unseen from round to round.
            const Moment whole = Hold();
            // This vector is the test's own, so the walk over it is not disturbed when the tracker
            // loses objects.
            const std::vector<TrackedObjectData> objects = Service<ObjectTracker>().GetAllTrackedObjects();
            for (std::size_t i = stride - 1; i < objects.size(); i += stride) {
                Service<ObjectDestructionService>().DestroyByObject(*objects[i].SceneObject);
            }
            Game.Wait(0.5f);
            RewindTo(whole);
            EXPECT_EQ(made.Portrait.DifferenceTo(ScenePortrait::Take()), "")
                << "after rewinding the deletion of one object in " << stride;
        }
        Save("Second");
        EXPECT_EQ(made.Portrait.DifferenceTo(Reopened("Second")), "") << "after a second load";
    }
};

TEST_F(WholeScene, EverythingInTheLibrary) {
    const Moment before = Hold();
    int count = 0;
    for (const GameShortcuts::LibraryItem& item : GameShortcuts::LibraryItems()) {
        // Twelve items stand in a row, two units apart: for a count of 14, x is 2 * 2 - 12 = -8
        // and y is 1 * 2 + 1 = 3. The count goes up after the spawn, so the second, fourth and
        // later even items are flipped.
        const Placed object = Spawn(item.Data->Id, Vec2((count % 12 * 2) - 12, (count / 12 * 2) + 1));
        if (++count % 2 == 0) {
            Use(functions::Flip(), object);
        }
    }
    ExpectNothingIsLost(before);
}

TEST_F(WholeScene, WhatTheMenuDoesToThingsAndCharacters) {
    const FunctionDataList changes{functions::Freeze(),    functions::Collision(), functions::Gravity(),
                                   functions::Glow(),      functions::Layers()[0], functions::Layers()[2],
                                   functions::Orders()[3], functions::Activate(),  functions::Flip()};
    std::vector<std::pair<FunctionDataPtr, Placed>> uses;
    for (const FunctionDataPtr& change : changes) {
        for (const char* id : {"television", "human_ragdoll", "thruster"}) {
            // The size is read before the entry is added, so 9 changes on 3 kinds of object fill x
            // from -12 to 14. They are all spawned before the moment is held, so the rewind has to
            // undo changes on objects that stay.
            uses.emplace_back(change, Spawn(id, Vec2(static_cast<float>(uses.size()) - 12, 1)));
        }
    }
    const Moment before = Hold();
    for (const auto& [change, object] : uses) {
        Use(change, object);
    }
    ExpectNothingIsLost(before);
}

TEST_F(WholeScene, CharactersWithClothesAndWeapons) {
    const Placed dressed = Spawn("alien_ragdoll", {-2, 0.5f});
    const Placed turned = Armed("rifle", {0, 0.5f});
    const Placed giant = Armed("pistol", {2, 1});
    const Placed disarmed = Armed("shotgun", {4, 0.5f});
    const Placed taker = Spawn("human_ragdoll", {6, 0.5f});
    const Placed gun = Spawn("pistol", {7, 0.5f});
    Play(0.5f);
    const Moment before = Hold();

    PartOf<RagdollEquipmentController>(*dressed).TryEquipClothingPart(GarmentOf("top_hat"));
    PartOf<RagdollEquipmentController>(*taker).TryTakeWeapon(&PartOf<RagdollWeapon>(*gun));
    Use(functions::Flip(), turned);
    giant->GetNode().SetLocalScale(Vec3(1.5f, 1.5f, 1));
    Use(functions::Kill(), disarmed);
    Play(1.5f);
    ExpectNothingIsLost(before);
}

TEST_F(WholeScene, TornLimbsAndDebris) {
    const Placed victim = Spawn("human_ragdoll", {-2, 0.5f});
    const Placed soldier = Armed("rifle", {-5, 0.5f});
    std::vector<Placed> things;
    for (const char* id : {"crate", "television", "watermelon", "barrel", "potted_flower"}) {
        things.push_back(Spawn(id, {static_cast<float>(things.size()) * 2, 0.5f}));
    }
    Play(0.5f);
    const Moment before = Hold();

    for (auto* bone : victim->GetNode().GetComponentsInChildren<RagdollHealthControllerPart>()) {
        bone->Damage(bone->GetNode().Position(), 1000, DamageType::Explosion, false, {1, 0});
    }
    auto* foot = soldier->GetNode().GetComponentsInChildren<RagdollHealthControllerPart>().back();
    foot->Damage(foot->GetNode().Position(), 10000, DamageType::Cut, false, {});
    // The rest of the test is about a torn limb, so it stops if the damage did not take this bone
    // off.
    ASSERT_TRUE(foot->IsTornOff());
    for (const Placed& thing : things) {
        thing->ObjectHealthController->Damage(At(thing), 10000, DamageType::Shoot, false, {});
    }
    Play(1.5f);
    ExpectNothingIsLost(before);
}

TEST_F(WholeScene, WhatBurns) {
    const std::vector<Placed> things{Spawn("human_ragdoll", {-2, 0.5f}), Spawn("crate", {0, 0.5f}),
                                     Spawn("steel_beam", {2, 0.5f})};
    Play(0.5f);
    const Moment before = Hold();
    for (const Placed& thing : things) {
        Use(functions::Ignite(), thing);
    }
    Play(1.5f);
    ExpectNothingIsLost(before);
}

TEST_F(WholeScene, ExtendedAndNamedBlocks) {
    const Placed block = Spawn("concrete_block", {-1.5f, 0.5f});
    const Placed person = Spawn("human_ragdoll", {-3, 0.5f});
    const Moment before = Hold();
    for (int piece = 0; piece < 2; ++piece) {
        Use(functions::Extend(), block);
        Game.Tap("ExtendButton");
        ClosePanels();
    }
    for (const Placed& named : {block, person}) {
        Use(functions::Name(), named);
        SubmitName("Rock");
        ClosePanels();
    }
    Use(functions::Glow(), block);
    // This crate comes after the held moment, so the rewind has to remove it altogether, while the
    // block has to lose its pieces, name, glow and rope.
    const Placed grown = Spawn("crate", {3, 1});
    grown->GetNode().SetLocalScale(Vec3(2, 2, 1));
    Use(functions::Glow(), grown);
    Join("Steel Rope", At(block), {-1, 2.5f});
    ClosePanels();
    ExpectNothingIsLost(before);
}

TEST_F(WholeScene, EveryKindOfJoint) {
    const std::vector<std::string> drawn{"Steel Rope",  "Spring Hitch",     "Rigid Hitch",
                                         "Hinge Hitch", "Passthrough Link", "Activation Wire"};
    const std::vector<std::string> pinned{"Nail Pin", "Hinge Joint", "Staple"};
    // Nine columns run from x = -3.5 to 2.5. The first six have their upper crate at 2.5, clear of
    // the lower one, for joints drawn between two points; the last three have it at 1.1,
    // overlapping the crate at 1, so that a pin at 1.05 goes through both.
    const auto column = [](std::size_t i) { return (static_cast<float>(i) * 0.75f) - 3.5f; };
    for (std::size_t i = 0; i < drawn.size() + pinned.size(); ++i) {
        Spawn("crate", {column(i), 1});
        Spawn("crate", {column(i), i < drawn.size() ? 2.5f : 1.1f});
    }
    const Moment before = Hold();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Join(drawn[i], {column(i), 1.1f}, {column(i) + 0.1f, 2.5f});
    }
    for (std::size_t i = 0; i < pinned.size(); ++i) {
        Pin(pinned[i], {column(drawn.size() + i), 1.05f});
    }
    ClosePanels();
    // Each joint should have made one tool, 6 + 3 = 9. One that failed to form would be absent
    // from all the later portraits alike, and comparing them would not show it.
    ASSERT_EQ(Objects(ObjectType::Tool).size(), drawn.size() + pinned.size());
    Play(1);
    ExpectNothingIsLost(before);
}

TEST_F(WholeScene, JointsOnLimbsAndOnTheGround) {
    const Placed person = Armed("rifle", {0, 1.5f});
    Spawn("crate", {2, 1.5f});
    const Placed post = SpawnFrozen("crate", {-3.5f, 2});
    Use(functions::Flip(), person);
    const Moment before = Hold();
    const std::vector<RagdollHealthControllerPart*> bones =
        person->GetNode().GetComponentsInChildren<RagdollHealthControllerPart>();
    Join("Steel Rope", bones.back()->GetNode().Position(), {2, 1.5f});
    Join("Spring Hitch", {2, 1.5f}, {3, -0.2f});
    Join("Rigid Hitch", bones.front()->GetNode().Position(), {-1, 2.5f});
    Play(1);
    // Last, since no save holds how far a bridge has sagged.
    Join("Rope Bridge", At(post), {-2, 2});
    ClosePanels();
    ExpectNothingIsLost(before);
}

TEST_F(WholeScene, ARewindThatStopsInTheMiddleOfAFlipLeavesTheObjectItsWidth) {
    const Placed crate = Spawn("crate", {0, 1});
    Hold();
    Use(functions::Flip(), crate);
    // The flipped width, -1, is held as well, so that the rewind starts from it. The wait ends on
    // the first frame that has left it, and there the width must already be a full 1 and nothing
    // between.
    Hold();
    Service<RewindService>().StartRewindingData();
    Game.WaitUntil([&] { return crate->GetNode().LocalScale().x > -0.99f; });
    EXPECT_FLOAT_EQ(crate->GetNode().LocalScale().x, 1);
}

// An autosave comes when it will, and must keep nothing of a gesture that is under way.
TEST_F(WholeScene, ASaveInTheMiddleOfAGesture) {
    const Placed person = Spawn("human_ragdoll", {-2, 0.5f});
    const Placed crate = Spawn("crate", {0, 0.5f});
    const Placed barrel = Spawn("barrel", {2, 0.5f});
    Join("Rigid Hitch", At(crate), At(barrel));
    const auto hold = [this](Vec2 point) {
        Down(0, point);
        Slide(0, point + Vec2(0, 0.5f));
    };
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"drag", [&] { hold(At(crate)); }},
        {"limb", [&] { hold(PartOf<RagdollHealthControllerPart>(*person).GetNode().Position()); }},
        {"library", [&] { HudPlayer(Game).CarryOut("Human", Game.ToScreen({1, 2.5f})); }},
        {"layers", [&] { Pick("Layers"); }},
        {"teams", [&] { Pick("Teams"); }},
        {"nail", [&] { Pick("Nail Pin"); }},
    };
    std::vector<std::pair<const char*, ScenePortrait>> ended;
    for (const auto& [name, begin] : gestures) {
        // The save is made while the gesture is still open and the portrait after it has ended.
        // The two must agree, so the save has to hold the scene as the end of the gesture leaves
        // it.
        begin();
        Game.Wait(0.2f);
        Save(name);
        if (Game.IsDown(0)) {
            Game.Up(0);
        }
        LeaveTool();
        ClosePanels();
        ended.emplace_back(name, ScenePortrait::Take());
    }
    Pick("Steel Rope");
    hold(At(barrel));
    Save("rope");
    Game.Up(0);

    // Loading waits until all gestures are over, because Reopened replaces the scene that holds
    // the person, crate and barrel they work on.
    for (const auto& [name, portrait] : ended) {
        EXPECT_EQ(portrait.DifferenceTo(Reopened(name)), "") << name;
    }
    // The one tool expected is the Rigid Hitch made at the start; the rope was still being drawn
    // when the save was made.
    Reopened("rope");
    EXPECT_EQ(Objects(ObjectType::Tool).size(), 1u);
}

}  // namespace
}  // namespace plonx
