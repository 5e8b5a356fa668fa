#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/json.h"
#include "support/monkey.h"

namespace engine {
class LinkForwarding;
}  // namespace engine

namespace plonx {

class Player;
struct PlayerOptions;

/// Carries out lines of the script language of `plonx-drive`, which docs/driving.md describes.
class ScriptRunner {
public:
    explicit ScriptRunner(Player& player);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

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
    Answer RunTour(Arguments& arguments);
    Answer RunLink(Arguments& arguments);
    Answer RunBrowse(Arguments& arguments);
    Answer RunRestart(Arguments& arguments);
    Answer RunClock(Arguments& arguments);
    Answer RunOffline(Arguments& arguments);
    Answer RunSetting(Arguments& arguments);
    Answer RunPref(Arguments& arguments);
    Answer RunTexts(Arguments& arguments);
    /// Gives the game a link as a second start of it would, and lets it take the link.
    void HandOver(const std::string& link);

    Player& _player;
    Monkey _monkey;
    bool _hasFailed = false;
    /// Where handed links arrive, once one is handed over.
    std::unique_ptr<engine::LinkForwarding> _links;
    /// What `setting` changed, put in place again at each restart.
    std::map<std::string, std::string> _settings;
};

/// Plays the game by the script on `commands`, with one flushed answer a line on `answers`. Returns the exit status of
/// `plonx-drive`: a failure if a command failed or an exception escaped, also while the game ended.
int PlayScript(std::istream& commands, std::ostream& answers, PlayerOptions options);

}  // namespace plonx
