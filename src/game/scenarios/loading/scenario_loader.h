#pragma once

#include "game/common/prelude.h"
#include "game/scenarios/scenario_type.h"

namespace plonx {

class ISceneSwitcher;
class ScenarioProgressService;
class ScenarioSaveFileRegister;
class ScenariosDataProvider;
struct ScenarioData;

/// Starts scenario levels: every tile, popup and button that opens one goes through here. A task fails, and callers
/// log it, when the kind has no current level or the location cannot be loaded.
class ScenarioLoader : public Object {
public:
    ScenarioLoader(ScenarioSaveFileRegister& scenarioSaveFileRegister, ScenariosDataProvider& scenariosDataProvider,
                   ISceneSwitcher& customSceneManager, ScenarioProgressService& scenarioProgressService);

    /// The kind's first unfinished level, or its first when all are finished.
    Task<> LoadNextScenarioLevel(ScenarioType scenarioType);
    Task<> LoadLastOpenedScenarioLevel(ScenarioType scenarioType);
    Task<> LoadScenarioLevel(ScenarioData scenarioData);

private:
    ScenarioSaveFileRegister& _scenarioSaveFileRegister;
    ScenariosDataProvider& _scenariosDataProvider;
    ISceneSwitcher& _customSceneManager;
    ScenarioProgressService& _scenarioProgressService;
};

/// Waits, for the owner, on a load or a write that its caller does not wait for, and logs how it fails.
Routine LogFailure(Owner owner, Task<> task);

}  // namespace plonx
