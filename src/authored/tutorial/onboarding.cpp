#include "authored/tutorial/onboarding.h"

#include "authored/catalogue/catalogue.h"
#include "game/objects/catalogue/objects_data_libraries.h"

namespace plonx {
namespace {

/// Where the view is as a location opens, which frames what a new player drops.
constexpr Vec3 StartView{0, 1.0625f, -10};

std::shared_ptr<DudePopupSequence> Line(TutorialDudeStep line, std::string key) {
    auto step = std::make_shared<DudePopupSequence>();
    step->DudeStep = line;
    step->AnalyticsName = std::move(key);
    return step;
}

std::shared_ptr<TutorialSequenceLibrary> DragOut(ObjectGroup group, const std::string& item, TutorialDudeStep line,
                                                 int firstKey) {
    auto step = std::make_shared<TutorialSequenceLibrary>();
    step->ObjectGroup = group;
    step->ObjectTarget = CatalogueEntry(item);
    step->SpawnPoint = StartView;
    step->DudeStep = line;
    step->OpenRootStep = std::to_string(firstKey);
    step->OpenGroupStep = std::to_string(firstKey + 1);
    step->SpawnStep = std::to_string(firstKey + 2);
    return step;
}

}  // namespace

std::shared_ptr<const DotTutorialSequenceData> OnboardingScript() {
    return Once([] {
        auto script = std::make_shared<DotTutorialSequenceData>();
        script->TutorialSequences = {
            Line(TutorialDudeStep::Idle, "11"),
            DragOut(ObjectGroup::Living, "human_ragdoll", TutorialDudeStep::CreateRagdoll, 12),
            DragOut(ObjectGroup::Containers, "crate", TutorialDudeStep::Build, 61),
            DragOut(ObjectGroup::Containers, "crate", TutorialDudeStep::Build, 64),
            Line(TutorialDudeStep::Congratulations, "90"),
        };
        return std::shared_ptr<const DotTutorialSequenceData>(std::move(script));
    });
}

}  // namespace plonx
