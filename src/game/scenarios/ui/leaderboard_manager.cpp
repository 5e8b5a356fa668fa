/*
 * Fills a board with rivals at random scores, then places the player among them. Start makes one
 * row for each rival name and draws the scores; after that, UpdatePlayerPoints starts a coroutine
 * that adds the points, sorts the entries again and writes them into the rows. Entries and rows
 * are separate lists matched by index, so the entries must be sorted before the rows are
 * refreshed.
 */
#include "game/scenarios/ui/leaderboard_manager.h"

#include <algorithm>

#include "engine/scene/node_template.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace plonx {

void ChartsPanelElement::SetOutline() {
    if (_playerOutline) {
        _playerOutline->SetEnabled(true);
    }
    if (_playerName) {
        _playerName->Color = _colorForPlayerOutline;
    }
}

void ChartsPanelElement::SetPlayerName(const std::string& name) {
    _playerName->SetText(name);
}

void ChartsPanelElement::SetScore(int score) {
    _score->SetText(std::to_string(score));
}

void ChartsPanelElement::SetNumberInCharts(int number) {
    _numberInCharts->SetText(std::to_string(number));
}

void LeaderboardManager::Start() {
    CreateLeaderBoardElements();
    InitializeLeaderboard();
}

void LeaderboardManager::CreateLeaderBoardElements() {
    for (std::size_t i = 0; i < topPlayerNames.size(); ++i) {
        Node& row = Instantiate(chartsPanelElement, *parentForLeaderboardElements);
        leaderboardTexts.emplace_back(row.RequireComponent<ChartsPanelElement>());
    }
}

void LeaderboardManager::InitializeLeaderboard() {
    for (const std::string& name : topPlayerNames) {
        _leaderboard.push_back({name, Random::Range(minRandomScore, maxRandomScore)});
    }
    // Highest first; entries with equal points keep the order in which they were added.
    std::ranges::stable_sort(_leaderboard, std::greater<>(), &Entry::Points);
}

void LeaderboardManager::UpdatePlayerPoints(int newPoints) {
    AddPoints(newPoints);
}

Routine LeaderboardManager::AddPoints(int newPoints) {
    co_await NextFrame();
    // Looked up only after the wait, since an entry added in the meantime could invalidate an
    // iterator taken before it.
    const auto player = std::ranges::find(_leaderboard, OurPlayerName, &Entry::Name);
    if (player != _leaderboard.end()) {
        player->Points += newPoints;
    } else {
        _leaderboard.push_back({std::string(OurPlayerName), newPoints});
    }
    std::ranges::stable_sort(_leaderboard, std::greater<>(), &Entry::Points);
    UpdateLeaderboardUI();
}

void LeaderboardManager::UpdateLeaderboardUI() {
    // The player's entry can make the entries outnumber the rows: five rivals give five rows but
    // six entries, so the lowest entry is not shown. If that is the player, the index test below
    // skips the outline.
    for (std::size_t i = 0; i < leaderboardTexts.size() && i < _leaderboard.size(); ++i) {
        ChartsPanelElement& row = *leaderboardTexts[i];
        row.SetScore(_leaderboard[i].Points);
        row.SetPlayerName(_leaderboard[i].Name);
        row.SetNumberInCharts(static_cast<int>(i) + 1);
    }
    const auto player = std::ranges::find(_leaderboard, OurPlayerName, &Entry::Name);
    const auto index = static_cast<std::size_t>(player - _leaderboard.begin());
    if (player != _leaderboard.end() && index < leaderboardTexts.size()) {
        leaderboardTexts[index]->SetOutline();
        Log::Info("{}", player->Name);
    }
}

}  // namespace plonx
