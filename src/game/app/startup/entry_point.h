#pragma once

#include "game/common/prelude.h"

namespace plonx {

class CustomSceneManager;
class GDPRService;

/// The boot scene's component: it starts the containers, and opens the main menu or the consent scene.
class EntryPoint final : public Component {
private:
    void Construct(Container& container) override;
    void Start() override { Entry(); }

    Task<> Entry();
    Task<> MainRoutine();
    Task<> GdprRoutine();

    GDPRService* _gdprService = nullptr;
    CustomSceneManager* _customSceneManager = nullptr;
};

}  // namespace plonx
