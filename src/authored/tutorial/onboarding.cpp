#include "authored/tutorial/onboarding.h"

namespace plonx {

std::shared_ptr<const DotTutorialSequenceData> OnboardingScript() {
    return Once([] { return std::make_shared<const DotTutorialSequenceData>(); });
}

}  // namespace plonx
