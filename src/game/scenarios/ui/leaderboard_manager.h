#pragma once

#include <string>
#include <vector>

#include "game/common/prelude.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

/// One row of the board.
class ChartsPanelElement final : public Component {
public:
    Ref<UiText> _playerName;
    Ref<UiText> _score;
    Ref<UiText> _numberInCharts;
    /// Off until the row is the player's.
    Ref<UiImage> _playerOutline;
    Color _colorForPlayerOutline = Color::FromHex(0xFFC93C);

    void SetOutline();
    void SetPlayerName(const std::string& name);
    void SetScore(int score);
    void SetNumberInCharts(int number);
};

/// A local board of made-up rivals, among whom the player is placed by the score of the level just won. The rivals'
/// scores are drawn afresh each time the board is made; nothing is stored.
class LeaderboardManager final : public Component {
public:
    static constexpr int maxRandomScore = 90000;
    static constexpr std::string_view OurPlayerName = "Player";

    struct Entry {
        std::string Name;
        int Points = 0;
    };

    std::vector<std::string> topPlayerNames;
    Ref<Node> parentForLeaderboardElements;
    TemplatePtr chartsPanelElement;
    int minRandomScore = 20000;

    /// Adds to the player's entry, from the next frame on.
    void UpdatePlayerPoints(int newPoints);
    void CreateLeaderBoardElements();
    void InitializeLeaderboard();
    void UpdateLeaderboardUI();

    const std::vector<Entry>& Entries() const { return _leaderboard; }
    const std::vector<Ref<ChartsPanelElement>>& Rows() const { return leaderboardTexts; }

private:
    void Start() override;
    Routine AddPoints(int newPoints);

    std::vector<Ref<ChartsPanelElement>> leaderboardTexts;
    std::vector<Entry> _leaderboard;
};

}  // namespace plonx
