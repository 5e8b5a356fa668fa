/*
 * Checks the scenario leaderboard and the countdown label on a small screen built for the test.
 * Board opens that screen and gives the manager its rivals, the lowest score to draw for them and
 * a row template filled by BuildRow, and Names reads the drawn rows back. New points reach the
 * manager's entries when a frame runs, so the tests step a frame before they look at the ranking.
 */
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/scenarios/ui/leaderboard_manager.h"
#include "game/scenarios/ui/story_mod_gui.h"
#include "harness/ui_stage.h"

namespace plonx {
namespace {

void BuildRow(Node& root) {
    const UiBuilder row = UiBuilder(root).Height(40).Row();
    auto& element = row.Add<ChartsPanelElement>();
    element._playerOutline = row.Outline();
    // The outline starts switched off, so an enabled one in a drawn row can only come from the
    // board marking the player.
    element._playerOutline->SetEnabled(false);
    element._numberInCharts = row.Label("").Named("Place");
    element._playerName = row.Label("").Named("Name");
    element._score = row.Label("").Named("Score");
}

class ScenarioWidgets : public UiStage {
protected:
    LeaderboardManager& Board(std::vector<std::string> rivals, int minScore = 1000) {
        Open([rivals, minScore](UiBuilder host) {
            const UiBuilder rows = host.Child("Rows").Column();
            auto& board = rows.Add<LeaderboardManager>();
            board.topPlayerNames = rivals;
            board.minRandomScore = minScore;
            board.parentForLeaderboardElements = rows.GetNode();
            board.chartsPanelElement = MakeTemplate("Row", BuildRow);
        });
        return Find<LeaderboardManager>();
    }

    static std::vector<std::string> Names(const LeaderboardManager& board) {
        std::vector<std::string> names;
        for (const auto& row : board.Rows()) {
            // A marked row gets a star behind its name, so "Player*" is the player's own row and
            // "A" a plain rival.
            names.push_back(row->_playerName->Text() + (row->_playerOutline->IsEnabled() ? "*" : ""));
        }
        return names;
    }
};

TEST_F(ScenarioWidgets, APlayerAboveEveryRivalIsFirstAndMarked) {
    LeaderboardManager& board = Board({"A", "B", "C"}, 50000);
    board.UpdatePlayerPoints(90000);
    EXPECT_EQ(board.Entries().size(), 3u);
    _player.RunFrames(1);
    EXPECT_EQ(Names(board).front(), "Player*");
    EXPECT_EQ(board.Rows().front()->_score->Text(), "90000");
    EXPECT_EQ(board.Rows()[1]->_numberInCharts->Text(), "2");
}

TEST_F(ScenarioWidgets, APlayerBelowEveryRivalIsOffTheBoardAndScoresAddUp) {
    // Rivals draw 1000 or more here, so 100 and then 100 + 50 = 150 stay below both. The player is
    // kept as the last of three entries, yet no drawn row carries the mark.
    LeaderboardManager& low = Board({"A", "B"});
    low.UpdatePlayerPoints(100);
    _player.RunFrames(1);
    low.UpdatePlayerPoints(50);
    _player.RunFrames(1);
    EXPECT_EQ(low.Entries().back().Name, "Player");
    EXPECT_EQ(low.Entries().back().Points, 150);
    EXPECT_EQ(low.Entries().size(), 3u);
    for (const std::string& name : Names(low)) {
        EXPECT_EQ(name.find('*'), std::string::npos);
    }
}

TEST_F(ScenarioWidgets, ARivalNamedPlayerIsThePlayersEntry) {
    LeaderboardManager& board = Board({"Player", "B"}, 1000);
    // The draw is random, so the shared entry may stand first or second. Its score is noted before
    // the 10 points are added on top.
    const int drawn = board.Entries()[0].Name == "Player" ? board.Entries()[0].Points : board.Entries()[1].Points;
    board.UpdatePlayerPoints(10);
    _player.RunFrames(1);
    EXPECT_EQ(board.Entries().size(), 2u);
    const auto player = std::ranges::find(board.Entries(), "Player", &LeaderboardManager::Entry::Name);
    EXPECT_EQ(player->Points, drawn + 10);
}

TEST_F(ScenarioWidgets, TheCountdownWritesMinutesAndSecondsAndEndsOnGameTime) {
    // Fractions of a second are cut off, not rounded: 59.9 shows 59, and 125.5 shows 2 minutes and
    // 5 seconds.
    EXPECT_EQ(TimerScript::Format(125.5f), "Time left: 2 min. 5 sec.");
    EXPECT_EQ(TimerScript::Format(59.9f), "Time left: 0 min. 59 sec.");
    Open([](UiBuilder host) { host.Label("").Named("Timer"); });
    TimerScript timer;
    timer.SetGuiTimer(Find<UiText>("Timer"));
    int ended = 0;
    timer.CountdownIsOver.Subscribe(this, [&ended] { ++ended; });
    timer.StartTimer(2);
    _player.Wait(0.5f);
    EXPECT_EQ(Find<UiText>("Timer").Text(), "Time left: 0 min. 1 sec.");
    timer.TogglePause();
    _player.Wait(1);
    EXPECT_EQ(Find<UiText>("Timer").Text(), "Time left: 0 min. 1 sec.");
    EXPECT_EQ(ended, 0);
    // The pause is not lifted, yet the end arrives, because 0.5 + 1 + 0.6 = 2.1 seconds of game
    // time exceed the 2 started with. Pausing holds the text, not the end.
    _player.Wait(0.6f);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace plonx
