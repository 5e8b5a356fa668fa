#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/input_ui/popups/enumerated_scroll_window.h"

namespace engine {
class Graphic;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class DailyRewardService;
class IDailyRewardService;
struct DailyRewardHolder;

/// One day of the calendar window.
class RewardUI final : public Component {
public:
    Ref<Graphic> _back;
    Ref<UiImage> _image;
    Ref<UiText> _dayTime;
    Ref<UiText> _title;
    /// The tints of the background of a collected day and of one still to come.
    Color _collectedBack;
    Color _collectableBack;

    /// The description is not shown.
    void SetText(std::string_view title, std::string_view description, std::string_view collection);
    void SetIcon(SpritePtr sprite);
    void SetCollected(bool isCollected);
};

/// The daily reward calendar: a row of day tiles with arrows and numbered tabs, a highlight with the collect button
/// over the tile that may be collected, and a countdown to the next reward.
class RewardScroller final : public EnumeratedScrollWindow {
public:
    static constexpr std::string_view COLLECTED_KEY = "Collected_reward_text";
    static constexpr std::string_view TIME_TO_COLLECT = "collect_timer";
    static constexpr std::string_view DAY_KEY = "Day_text";
    static constexpr std::string_view TOMORROW_KEY = "tomorrow";
    static constexpr std::string_view TODAY_KEY = "today_key";
    static constexpr std::string_view FinalTileText = "COLLECT EM ALL!";
    static constexpr float MoveSeconds = 0.5f;

    TemplatePtr _rewardUI;
    /// The last day, twice as wide.
    TemplatePtr _rewardUIDoubled;
    /// Over the tile that may be collected; it holds the collect button.
    Ref<Node> _highlight;
    Ref<UiText> _timer;
    Ref<UiButton> _collectButton;

    /// Raised whenever the window is switched off.
    Event<> OnClose;

    /// The text of one of the window's keys; any other key is an argument error.
    static std::string Text(std::string_view key);

    void OpenPanel() override;
    /// Opens the window with the tile of this day one place right of the selected one.
    void OpenAt(int id);
    int ElementCount() const override { return static_cast<int>(_allRewardUI.size()); }
    void MoveBack() { Move(-1); }
    void MoveForward() { Move(1); }

    const std::vector<Ref<RewardUI>>& Tiles() const { return _allRewardUI; }

protected:
    void OnAwake() override;
    void SubscribeButtons() override;

private:
    void Construct(Container& container) override;
    void OnDisable() override { OnClose.Fire(); }

    void SetupViews(RewardUI& tile, int index);
    void RefreshAll();
    void Collect();
    void Move(int direction);
    Routine Countdown();
    Routine ShowHighlight(Ref<RewardUI> tile);

    DailyRewardService* _service = nullptr;
    const DailyRewardHolder* _holder = nullptr;
    std::vector<Ref<RewardUI>> _allRewardUI;
};

/// The countdown to the next daily reward, or a call to collect one, on a button or a toggle.
struct DailyRewardTimer {
    static constexpr std::string_view GET_IT = "get_it";

    Color _colorCollect{1, 0, 0, 1};
    Color _colorTimer{1, 1, 1, 1};
    Ref<UiText> _timerText;
    Ref<Graphic> _targetImage;
    /// Shown while a reward may be collected.
    Ref<Node> _shineRoot;
    IDailyRewardService* _service = nullptr;

    /// The text of "get_it"; any other key is an argument error.
    static std::string Text(std::string_view key);

    void Init(IDailyRewardService& service) { _service = &service; }
    /// Runs on the component that owns the timer, until it is switched off.
    static Routine RewardTimer(Ref<Component> owner, DailyRewardTimer timer);
};

/// Opens the calendar, and shows the countdown or the call to collect.
class DailyRewardButton final : public Component {
public:
    DailyRewardTimer _timer;
    Ref<UiButton> _button;

private:
    void Construct(Container& container) override;
    void Start() override;
    void OnDestroy() override;

    Ref<RewardScroller> _scroller;
};

}  // namespace plonx
