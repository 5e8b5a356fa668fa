/*
 * Saves figures whose probes link to other probes and checks where those links lead after loading,
 * copying or a change of id. A link can be found in two ways, by the target's root or by its
 * nearer provider, with a flag for the preferred one. The tests set links on live figures, take
 * copies of their records and spawn new figures from them, so comparing addresses tells an
 * original target from its copy.
 */
#include "game/saves/format/json_constants.h"
#include "game/saves/models/reference_targets.h"
#include "game/saves/saved_object_fixture.h"

namespace plonx::probes {
namespace {

constexpr const RecordFormat& Settings = JsonConstants::DefaultSettings;

class SavableReferenceTest : public SavedObjectTest {
protected:
    // Returns the live link by reference, so a test can assign it; this has to happen before the
    // figure is copied, or the record won't hold it.
    static SavableRuntimeReference<Probe>& LinkOf(const ModelProvider& figure, std::string_view label = "low") {
        return ProbeOf(figure, label).RuntimeModel()->Link;
    }

    static ObjectModelPtr Copy(ModelProvider& figure) { return figure.GetObjectModel(true)->Clone(); }

    // Both figures are spawned anew for each test, the holder first, since members are initialised
    // in the order of their declaration.
    ModelProvider& Holder = SpawnFigure();
    ModelProvider& Target = SpawnFigure();
};

TEST_F(SavableReferenceTest, AfterALoadItReachesThePartOfTheNewObject) {
    // The arm has no controller of its own, so the preferred way finds nothing and the root way has to.
    LinkOf(Holder) = {&AddProbe(*Target.GetNode().Find("Arm"), "added"), false};
    LinkOf(Holder, "high") = {&ProbeOf(Holder, "arm"), true};
    LinkOf(Holder, "arm") = {&ProbeOf(Target, "low"), true};

    const auto loaded = SpawnFigures(ThroughText({Copy(Holder), Copy(Target)}));

    EXPECT_EQ(LinkOf(*loaded[0]).Reference(), &ProbeOf(*loaded[1], "rebuilt"));
    EXPECT_EQ(LinkOf(*loaded[0], "high").Reference(), &ProbeOf(*loaded[0], "arm"));
    EXPECT_EQ(LinkOf(*loaded[0], "arm").Reference(), nullptr) << "References in child nodes are not restored";

    // Saved again, it names the new objects and not the ones that the first file knew.
    const auto copies = SpawnFigures({Copy(*loaded[0]), Copy(*loaded[1])});
    EXPECT_EQ(LinkOf(*copies[0]).Reference(), &ProbeOf(*copies[1], "rebuilt"));
}

TEST_F(SavableReferenceTest, ATargetOutsideTheCopiedGroupStaysTheOriginalOrIsNone) {
    LinkOf(Holder) = {&ProbeOf(Target, "high"), true};
    // Only the holder is copied, so the target's ids match nothing in the loaded group and have to
    // be looked up among the living objects.
    const Records records = ThroughText({Copy(Holder)});

    EXPECT_EQ(LinkOf(*SpawnFigures(ThroughText(records))[0]).Reference(), &ProbeOf(Target, "high"));

    Target.GetNode().Destroy();
    Run.RunFrame();
    EXPECT_EQ(LinkOf(Holder).Reference(), nullptr);
    // The records are the same ones that gave the original above; only the target's absence turns
    // the result into null.
    EXPECT_EQ(LinkOf(*SpawnFigures(records)[0]).Reference(), nullptr);
}

TEST_F(SavableReferenceTest, APieceIsFoundUnderTheProviderIdThatItWasSavedWith) {
    // The id is changed before the link is made and the records are taken, so both hold the new
    // one.
    Target.uniqueInternalId = "given by the crate that held it";
    LinkOf(Holder) = {&ProbeOf(Target, "high"), true};

    const auto loaded = SpawnFigures(ThroughText({Copy(Holder), Copy(Target)}));

    EXPECT_EQ(LinkOf(*loaded[0]).Reference(), &ProbeOf(*loaded[1], "high"));
}

TEST_F(SavableReferenceTest, ItFollowsTheTrackedIdButItsCloneDoesNot) {
    Event<ObjectController&>& onUpdated = Target.objectController->OnTrackedIdUpdated;
    const std::size_t subscribersBefore = onUpdated.SubscriberCount();
    // The id is copied into a string of its own, because the one in the controller is about to
    // change.
    const std::string firstId = Target.objectController->TrackedObjectId();
    {
        // The block ends the life of both references before the subscribers are counted again,
        // which shows that none is left behind.
        const SavableReferenceInternal way(&ProbeOf(Target, "low"), true);
        SavableReferenceInternal clone = way;

        Target.objectController->SetTrackedObjectId("renewed");

        EXPECT_EQ(way.RootObjectControllerId(), "renewed");
        EXPECT_EQ(clone.RootObjectControllerId(), firstId);
        // The clone still holds the first id, yet its text has the new one, so writing asks the
        // target for its id at that time.
        EXPECT_NE(ToJson(clone, Settings).find("renewed"), std::string::npos);
    }
    EXPECT_EQ(onUpdated.SubscriberCount(), subscribersBefore);
}

TEST_F(SavableReferenceTest, ItEqualsACopyWhileBothFindOneTargetByTheSameIds) {
    const SavableReferenceInternal way(&ProbeOf(Target, "low"), true);
    const SavableReferenceInternal copy = way;
    EXPECT_EQ(way, copy);
    EXPECT_NE(way, SavableReferenceInternal(&ProbeOf(Target, "high"), true));
    EXPECT_NE(way, SavableReferenceInternal(&ProbeOf(Holder, "low"), true));

    const SavableReferenceInternal found(true, "crate", "lid", 3);
    // Each entry differs from the one above in a single field, so an equality that left out any
    // field would fail at its index.
    const SavableReferenceInternal others[] = {
        {false, "crate", "lid", 3},  {true, "barrel", "lid", 3},       {true, std::nullopt, "lid", 3},
        {true, "crate", "hinge", 3}, {true, "crate", std::nullopt, 3}, {true, "crate", "lid", 4},
    };
    for (const SavableReferenceInternal& other : others) {
        EXPECT_NE(found, other) << &other - others;
    }
    EXPECT_EQ(found, SavableReferenceInternal(true, "crate", "lid", 3));

    // The way follows the tracked id, and its copy keeps the one that it was made with.
    Target.objectController->SetTrackedObjectId("renewed");
    // Both still find the same probe, but under different root ids, and that alone makes them
    // unequal.
    EXPECT_NE(way, copy);
}

TEST_F(SavableReferenceTest, AnOldSavesThreeIdsGiveBothWaysAndAreWrittenBack) {
    Probe& target = ProbeOf(Target, "high");
    const std::string ids =
        fmt::format(R"("RootObjectControllerId":"{}","ModelProviderInternalId":"{}","ComponentIdInModel":{})",
                    Target.objectController->TrackedObjectId(), Target.uniqueInternalId.Text(), *Target.IdOf(target));
    // Both ways carry the same three ids and differ only in ReferenceRoot; the outer flag is the
    // preference, false by default for an old save.
    const std::string ways = R"({"$id":"1","_rootReference":{"$id":"2","ReferenceRoot":true,)" + ids +
                             R"(},"_concreteReference":{"$id":"3","ReferenceRoot":false,)" + ids +
                             R"(},"ReferenceRoot":false,)";

    auto old = FromJson<SavableRuntimeReference<Probe>>("{" + ids + "}", Settings);
    // The group of loaded objects is empty, so the target can be found only through the tracker.
    old.RestoreReference(ReferenceTargets({}, Tracker));
    EXPECT_EQ(old.Reference(), &target);
    EXPECT_EQ(ToJson(old, Settings), ways + ids + "}");

    SavableRuntimeReference<Probe> made(&target, false);
    EXPECT_EQ(ToJson(made, Settings),
              ways + R"("RootObjectControllerId":null,"ModelProviderInternalId":null,"ComponentIdInModel":0})");

    // The ids lead to a probe, which is not an ObjectController, so the link stays empty instead
    // of pointing to a part of the wrong class.
    auto ofAnotherClass = FromJson<SavableRuntimeReference<ObjectController>>("{" + ids + "}", Settings);
    ofAnotherClass.RestoreReference(ReferenceTargets({}, Tracker));
    EXPECT_EQ(ofAnotherClass.Reference(), nullptr);
}

}  // namespace
}  // namespace plonx::probes
