/*
 * Tests the service that runs the tour's steps in order, the factory that picks a handler for a
 * step, and the filling of the guide's list of lines. In the service tests the factory makes
 * scripted handlers that wait on a completion, so a test decides when a step ends or fails and
 * looks at the state in between. A run holds the camera and the scroll views from its first step
 * to its end and gives them back on success and on failure. The finish is stored under two
 * preference keys, which are cleared before each test.
 */
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/services/consent/gdpr_service.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/sandbox_tutorial_service.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

/// A step that waits until the test lets it end, or fail.
class ScriptedHandler final : public TutorialHandler {
public:
    // The test completes or fails this, and Handle passes the outcome on: a failure is thrown out
    // of the await and fails Handle's task too.
    Completion<> Done;
    // Lets a test see that the handler was released exactly once.
    int Releases = 0;

    Task<> Handle() override { co_await Done.AsTask(); }
    void Release() override { ++Releases; }
};

class SandboxTutorialServiceTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // The tour has been skipped on the way in.
        Preferences::DeleteKey(SandboxTutorialService::TutorialFinishedKey);
        // Both keys have to go, because a service made while the finish is stored starts with the
        // tour already over.
        Preferences::DeleteKey("TUTORIALENDEDKEY");
        // Gives the factory a maker for this one kind of step, so a step of another kind ends up
        // without a handler.
        Factory.DudeLine = [this](const std::shared_ptr<DudePopupSequence>& step) {
            // Reads the service from inside its own run, to record which step was current when
            // this handler was asked for.
            StagesAtCreation.push_back(Service->CurrentStage());
            auto handler = std::make_unique<ScriptedHandler>();
            // Ownership goes to the caller, so the map holds a plain pointer that is valid only
            // while the handler lives.
            Handlers[step.get()] = handler.get();
            return handler;
        };
    }

    // Replaces the previous service, so a reference from an earlier call must not be used after
    // this one.
    SandboxTutorialService& Make(std::vector<TutorialSequencePtr> steps) {
        Script->TutorialSequences = std::move(steps);
        // The fixture's own Service member hides the inherited function of that name, hence the
        // qualified calls.
        Service.emplace(Script, nullptr, Factory, LocationTest::Service<HandTutorialService>(), Merge(),
                        LocationTest::Service<GDPRService>());
        return *Service;
    }

    static InteractionMergeManager& Merge() { return LocationTest::Service<InteractionMergeManager>(); }
    static bool IsFinishedStored() {
        return Preferences::GetInt(SandboxTutorialService::TutorialFinishedKey) == 1 &&
               Preferences::GetInt("TUTORIALENDEDKEY") == 1;
    }
    static bool AllScrollViewsOn() {
        const auto views = Scenes::FindComponents<ScrollView>(Inactive::Include);
        // all_of is true for an empty range, so without the first check a location with no scroll
        // views would pass.
        return !views.empty() && std::ranges::all_of(views, &ScrollView::IsEnabled);
    }
    static bool AnyScrollViewOn() {
        return std::ranges::any_of(Scenes::FindComponents<ScrollView>(Inactive::Include), &ScrollView::IsEnabled);
    }
    // Also requires that the move tool is free, which shows that the run's own set of blocks has
    // replaced the one set by the test.
    static bool CameraIsLocked() {
        return Merge().HasBlock(FunctionBlockersFlags::BlockCameraMove) &&
               Merge().HasBlock(FunctionBlockersFlags::BlockCameraZoom) &&
               !Merge().HasBlock(FunctionBlockersFlags::BlockMoveTool);
    }

    // The script and the factory are declared before the service, so they are destroyed after it.
    std::shared_ptr<DotTutorialSequenceData> Script = std::make_shared<DotTutorialSequenceData>();
    TutorialHandlerFactory Factory;
    std::optional<SandboxTutorialService> Service;
    std::map<const TutorialSequence*, ScriptedHandler*> Handlers;
    std::vector<TutorialSequencePtr> StagesAtCreation;
};

TEST_F(SandboxTutorialServiceTest, RunsTheStepsInOrderWithTheCameraAndListsHeldAndStoresTheEnd) {
    const auto first = std::make_shared<DudePopupSequence>();
    const auto second = std::make_shared<DudePopupSequence>();
    SandboxTutorialService& service = Make({first, second});
    EXPECT_TRUE(service.TutorialInProgress());
    EXPECT_EQ(service.PrioritizedDot(), nullptr);

    // The first step starts within this call; no frame has to pass before its stage and the
    // stopped lists can be seen.
    service.RunSequence();
    EXPECT_EQ(service.CurrentStage(), first);
    EXPECT_FALSE(AnyScrollViewOn());
    // Whatever else sets the blockers, the run puts them back in the next frame.
    Merge().SetFunctionBlock(FunctionBlockersFlags::BlockMoveTool);
    Game.RunFrames(2);
    EXPECT_TRUE(CameraIsLocked());
    // The second handler doesn't exist yet: a handler is made when its turn comes, not when the
    // run starts.
    EXPECT_EQ(Handlers.count(second.get()), 0u);

    // Completing the step resumes the run at once, so the next stage is current on the very next
    // line.
    Handlers.at(first.get())->Done.Complete();
    EXPECT_EQ(service.CurrentStage(), second);
    // Each handler is made while the step before it is still the current one.
    EXPECT_EQ(StagesAtCreation, (std::vector<TutorialSequencePtr>{nullptr, first}));
    // Nothing is stored between steps, so a tour that is left halfway doesn't count as finished.
    EXPECT_FALSE(IsFinishedStored());

    Handlers.at(second.get())->Done.Complete();
    EXPECT_TRUE(IsFinishedStored());
    EXPECT_TRUE(AllScrollViewsOn());
    EXPECT_FALSE(Merge().HasBlock(FunctionBlockersFlags::BlockCameraMove));
    // Looks again two frames later, because the run renews its blocks from frame to frame and that
    // has to stop along with it.
    Game.RunFrames(2);
    EXPECT_FALSE(Merge().HasBlock(FunctionBlockersFlags::BlockCameraMove));
    // Only a skip ends the tour for the rest of the location.
    EXPECT_TRUE(service.TutorialInProgress());
    EXPECT_EQ(service.CurrentStage(), second);
}

TEST_F(SandboxTutorialServiceTest, AFailedOrUnknownStepEndsTheRunGivesAllBackAndStoresNothing) {
    for (const bool unknownKind : {false, true}) {
        SCOPED_TRACE(unknownKind ? "unknown kind" : "failed step");
        // Make destroys the service of the previous round, so the pointers left from it are stale.
        Handlers.clear();
        // Both branches convert to a pointer to the base step. A bare TutorialSequence belongs to
        // no kind the factory knows, so it gets no handler.
        const auto first = unknownKind ? std::make_shared<TutorialSequence>() : std::make_shared<DudePopupSequence>();
        const auto second = std::make_shared<DudePopupSequence>();
        SandboxTutorialService& service = Make({first, second});
        service.RunSequence();
        Game.RunFrames(2);
        // Only the failing step has a handler to look at; with the unknown kind the run has
        // already ended by here.
        if (!unknownKind) {
            EXPECT_FALSE(AnyScrollViewOn());
            Handlers.at(first.get())->Done.Fail(std::make_exception_ptr(std::runtime_error("No anchor \"Done\"")));
            // The handler is still alive after its failure and has been released once, no more.
            EXPECT_EQ(Handlers.at(first.get())->Releases, 1);
        }
        Game.RunFrames(2);
        EXPECT_EQ(Handlers.count(second.get()), 0u);
        EXPECT_FALSE(IsFinishedStored());
        EXPECT_TRUE(AllScrollViewsOn());
        EXPECT_FALSE(Merge().HasBlock(FunctionBlockersFlags::BlockCameraMove));
        EXPECT_TRUE(service.TutorialInProgress());
    }
}

TEST_F(SandboxTutorialServiceTest, AnEmptyScriptEndsAtOnceAndASkipEndsTheTourForGood) {
    SandboxTutorialService& empty = Make({});
    // With no steps there is nothing to wait for, so the finish is stored before the call returns.
    empty.RunSequence();
    EXPECT_TRUE(IsFinishedStored());
    EXPECT_TRUE(AllScrollViewsOn());
    EXPECT_FALSE(Merge().HasBlock(FunctionBlockersFlags::BlockCameraMove));

    // Clears what the empty run stored, so that finding the keys again can only be due to the
    // skip.
    Preferences::DeleteKey(SandboxTutorialService::TutorialFinishedKey);
    Preferences::DeleteKey("TUTORIALENDEDKEY");
    SandboxTutorialService& skipped = Make({std::make_shared<DudePopupSequence>()});
    // Skipping works without a run having been started, and no handler is made for it.
    skipped.SkipTutorial();
    EXPECT_FALSE(skipped.TutorialInProgress());
    EXPECT_TRUE(IsFinishedStored());
    EXPECT_TRUE(Handlers.empty());
    // The skip has stored the finish, so even a new service starts with the tour over.
    EXPECT_FALSE(Make({}).TutorialInProgress());
}

TEST(TutorialHandlerFactoryTest, ChoosesByKindInOrderAndGivesNoneForAMissingOrUnknownKind) {
    TutorialHandlerFactory factory;
    std::vector<std::string> made;
    factory.Button = [&](const auto&) {
        made.emplace_back("button");
        return std::make_unique<EmptyTutorialHandler>();
    };
    factory.Library = [&](const auto&) {
        made.emplace_back("library");
        return std::make_unique<EmptyTutorialHandler>();
    };
    factory.Equipment = [&](const auto&) {
        made.emplace_back("equipment");
        return std::make_unique<EmptyTutorialHandler>();
    };
    // A type of its own, derived from the button step, shows that a step is matched by what it
    // derives from and not by its exact type.
    struct DerivedButton final : TutorialSequenceButton {};

    EXPECT_TRUE(factory.CreateHandler(std::make_shared<DerivedButton>()));
    EXPECT_TRUE(factory.CreateHandler(std::make_shared<TutorialSequenceLibrary>()));
    EXPECT_TRUE(factory.CreateHandler(std::make_shared<TutorialSequenceEquipmentDress>()));
    EXPECT_TRUE(factory.CreateHandler(std::make_shared<TutorialSequenceEquipmentWeapon>()));
    // Both equipment kinds go to the same maker, so four steps leave four entries under three
    // names.
    EXPECT_EQ(made, (std::vector<std::string>{"button", "library", "equipment", "equipment"}));
    // The empty step needs no maker; a kind without one, a bare step and none at all get nothing.
    EXPECT_TRUE(factory.CreateHandler(std::make_shared<TutorialSequenceEmpty>()));
    EXPECT_FALSE(factory.CreateHandler(std::make_shared<ShootTutorialSequence>()));
    EXPECT_FALSE(factory.CreateHandler(std::make_shared<TutorialSequence>()));
    EXPECT_FALSE(factory.CreateHandler(nullptr));
}

TEST(TutorialDudeDataTest, FillUpListReplacesTheLinesWithBlankOnesForAllButTheLast) {
    // Starts with one line that has text, to show that the fill replaces the list and doesn't add
    // to it.
    TutorialDudeData data{{{.DudeStep = TutorialDudeStep::Walk, .Text = "old"}}};
    data.FillUpList();
    ASSERT_EQ(data.ScreenPresentation.size(), 14u);
    for (int step = 0; step < 14; ++step) {
        const DudeScreenPresentation& line = data.ScreenPresentation[step];
        // Each line's index equals the value of its step, so the list can be read by step.
        EXPECT_EQ(line.DudeStep, static_cast<TutorialDudeStep>(step));
        EXPECT_EQ(line.PositionIndex, 3);
        EXPECT_TRUE(line.Text.empty());
        EXPECT_FALSE(line.Flipped || line.TapToContinue || line.AutoClose);
    }
    // Moves the position index down by one, from the 3 set by the fill to 2.
    data.DecreaseIndex();
    EXPECT_EQ(data.ScreenPresentation.back().PositionIndex, 2);
}

}  // namespace
}  // namespace plonx
