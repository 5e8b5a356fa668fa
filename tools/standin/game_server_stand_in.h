#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace plonx {

/// What the stand-in is to do with the next request for a path, instead of answering it.
enum class StandInFailure {
    /// Answers 401.
    Unauthorized,
    /// Answers 500.
    ServerError,
    /// Sends half of the answer and drops the connection.
    Cut,
    /// Waits two seconds, then answers as usual.
    Delay,
    /// Holds the answer until `ReleaseHeld` lets it go (or the stand-in stops), then answers as usual.
    Hold,
    /// Answers 200 with a body that is not JSON.
    MalformedJson,
    /// Answers 200 with a body longer than any the game takes.
    Oversized,
};

/// A request as the stand-in received it.
struct StandInRequest {
    std::string Method;
    /// As it came, still percent-encoded, without the query.
    std::string Path;
    std::string Query;
    bool HasBearer = false;
    /// The bearer as sent, after "Bearer ".
    std::string Bearer;
    /// The names of the form's fields or parts, in order.
    std::vector<std::string> Fields;
    /// "field=file name" for each part that came as a file.
    std::vector<std::string> FileNames;
};

/// The one player of the stand-in, as the chat service knows them.
struct StandInUser {
    static constexpr const char* Id = "user-1";
    static constexpr const char* Name = "Tester";
    static constexpr const char* Email = "player1@plonx.dev";
    static constexpr const char* Avatar = "avatar-1";
};

/// Our own game server, on 127.0.0.1 only, for tests and for playing the mod store on one machine. It serves the
/// packaged classic mods and numbered samples made of them, in pages of ten from 0. It stops in its destructor.
class GameServerStandIn {
public:
    struct Options {
        /// 0 takes any free port.
        int Port = 0;
        /// "Sample 1", "Sample 2" … with ids "sample-1" …, copies of the classic mods in turn.
        int SampleMods = 0;
        /// Where "Classic Mode Register.json" and the classic ".mod" files are.
        std::filesystem::path PackagedFolder;
        /// What the chat service's login takes from the game.
        std::string ClientId = "plonx-standin";
        std::string ClientSecret = "standin-secret";
    };

    explicit GameServerStandIn(Options options);
    ~GameServerStandIn();
    GameServerStandIn(const GameServerStandIn&) = delete;
    GameServerStandIn& operator=(const GameServerStandIn&) = delete;

    /// "http://127.0.0.1:PORT", without a trailing slash.
    std::string Address() const;

    /// Publishes a mod whose ".mod" file holds this text. Its revision starts at 1.
    void AddMod(const std::string& id, const std::string& title, const std::string& modText);
    /// A new revision of the mod, with a release note of its own.
    void RaiseRevision(const std::string& id);
    /// Plays the browser on a page of the stand-in: where its answer sends the browser next, or empty.
    std::string Browse(const std::string& address) const;
    /// The same for a page of any stand-in on this machine, given by its "http://127.0.0.1:PORT/…" address. Empty for
    /// any other address, and when the page sends the browser nowhere.
    static std::string BrowseLoopback(const std::string& address);
    /// Sets the state of one of the player's mods by its status text, with a rejection reason.
    void SetStatus(const std::string& id, const std::string& status, const std::string& reason = {});
    /// The status text of a mod, or empty for one that is not there.
    std::string StatusOf(const std::string& id) const;
    /// The next request for this path (as sent, percent-encoded) fails so.
    void QueueFailure(const std::string& path, StandInFailure failure);
    /// Lets the answers held so far go.
    void ReleaseHeld();
    /// Everything received so far, in order, the stand-in's own control requests left out.
    std::vector<StandInRequest> Received() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace plonx
