#include "game/app/installers/tutorial_installers.h"

#include "game/tutorial/handlers/tutorial_handler.h"
#include "game/tutorial/sandbox_tutorial_service.h"

namespace plonx {

void FactoriesInstaller::Install(Container& container) const {
    container.BindFactory<TutorialHandlerFactory>([](Container&) {
        auto factory = std::make_unique<TutorialHandlerFactory>();
        factory->Inventory = [] { return std::make_unique<InventoryTutorialHandler>(); };
        return factory;
    });
    container.Bind<SandboxTutorialService>(Script);
}

}  // namespace plonx
