/*
 * Lets the boot scene run for six frames, starts its services, and only then hands over to the
 * scene manager, without waiting for the scene it asked for.
 */
#include "game/app/startup/entry_point.h"

#include "engine/injection/container.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/services/consent/gdpr_service.h"

namespace plonx {

void EntryPoint::Construct(Container& container) {
    container.Fill(_gdprService, _customSceneManager);
}

Task<> EntryPoint::Entry() {
    constexpr int SettlingFrames = 6;
    co_await Frames(SettlingFrames);
    GetNode().GetScene()->StartServices();
    // Either condition missing leads to the consent scene, so an accepted policy with an
    // unfinished tutorial still goes there.
    if (_gdprService->PrivacyAccepted() && _gdprService->TutorialEnded()) {
        MainRoutine();
    } else {
        GdprRoutine();
    }
}

Task<> EntryPoint::MainRoutine() {
    return _customSceneManager->ShowMainMenu();
}

Task<> EntryPoint::GdprRoutine() {
    return _customSceneManager->ShowGdpr();
}

}  // namespace plonx
