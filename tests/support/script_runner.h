#pragma once

#include <string>
#include <string_view>

#include "engine/storage/json.h"
#include "support/monkey.h"

namespace plonx {

class Player;

/// Carries out lines of the script language of `plonx-drive`, which docs/driving.md describes.
class ScriptRunner {
public:
    explicit ScriptRunner(Player& player);

    /// Answers `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    engine::Json Run(std::string_view line);
    bool HasFailed() const { return _hasFailed; }

private:
    class Arguments;
    /// What a command adds to "ok".
    using Answer = engine::Json::Object;

    Answer Dispatch(Arguments& arguments);
    Answer RunWait(Arguments& arguments);
    Answer RunDown(Arguments& arguments);
    Answer RunMove(Arguments& arguments);
    Answer RunUp(Arguments& arguments);
    Answer RunTap(Arguments& arguments);
    Answer RunDrag(Arguments& arguments);
    Answer RunKey(Arguments& arguments);
    Answer RunType(Arguments& arguments);
    Answer RunWheel(Arguments& arguments);
    Answer RunShot(Arguments& arguments);
    Answer RunControls(Arguments& arguments);
    Answer RunState(Arguments& arguments);
    Answer RunCatalogue(Arguments& arguments);
    Answer RunOpen(Arguments& arguments);
    Answer RunSpawn(Arguments& arguments);
    Answer RunSave(Arguments& arguments);
    Answer RunLoad(Arguments& arguments);
    Answer RunMonkey(Arguments& arguments);

    Player& _player;
    Monkey _monkey;
    bool _hasFailed = false;
};

}  // namespace plonx
