/*
 * Draws the daily-reward calendar and the button that opens it. RewardScroller builds one tile for
 * each day of the service's calendar, and SetupViews gives a tile its label, picture and tint from
 * what the service reports. Countdown polls the service while a reward is still to come and
 * redraws the tiles when it is due; Collect then takes the day and starts the next countdown.
 * DailyRewardButton runs its own endless timer loop against the same kind of service, so its text
 * follows the register without any call from the window.
 */
#include "game/ads/daily/reward_scroller.h"

#include <stdexcept>

#include "engine/injection/container.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {

void RewardUI::SetText(std::string_view title, std::string_view /*description*/, std::string_view collection) {
    _title->SetText(title);
    _dayTime->SetText(collection);
}

void RewardUI::SetIcon(SpritePtr sprite) {
    _image->Sprite = std::move(sprite);
}

void RewardUI::SetCollected(bool isCollected) {
    _back->Color = isCollected ? _collectedBack : _collectableBack;
}

// Unlike a lookup that falls back to the key, an unknown key throws std::invalid_argument, so a
// new key needs a branch here before it is used.
std::string RewardScroller::Text(std::string_view key) {
    if (key == COLLECTED_KEY) {
        return "Collected";
    }
    if (key == DAY_KEY) {
        return "Day";
    }
    if (key == TIME_TO_COLLECT) {
        return "Next Reward will be available in ";
    }
    if (key == TOMORROW_KEY) {
        return "Tomorrow";
    }
    if (key == TODAY_KEY) {
        return "Today";
    }
    throw std::invalid_argument(fmt::format("The calendar has no text '{}'", key));
}

void RewardScroller::Construct(Container& container) {
    // The concrete service is needed because the interface lacks Holder, IsToday, IsTomorrow,
    // CollectedAll and UnlockNext. The holder pointer refers to data that the service owns, so it
    // must not outlive the service.
    _service = &container.Resolve<DailyRewardService>();
    _holder = &_service->Holder();
}

void RewardScroller::OnAwake() {
    Node& content = _scroll->Content->GetNode();
    for (const RewardSprites& day : _holder->RewardSprites) {
        Node& node = Instantiate(day.IsFinal ? _rewardUIDoubled : _rewardUI, content);
        node.SetLocalScale({1, 1, 1});
        auto& tile = node.RequireComponent<RewardUI>();
        SetupViews(tile, day.Id);
        _allRewardUI.emplace_back(tile);
        InitToggleElement();
    }
    // Later siblings are drawn on top, so this is done once the loop has added its tiles. By the
    // time the base set-up runs, ElementCount already gives the full number.
    _highlight->SetAsLastSibling();
    EnumeratedScrollWindow::OnAwake();
    _collectButton->OnClick.Subscribe(this, &RewardScroller::Collect);
}

void RewardScroller::SubscribeButtons() {
    _rightButton->OnClick.Subscribe(this, &RewardScroller::MoveForward);
    _leftButton->OnClick.Subscribe(this, &RewardScroller::MoveBack);
}

// The order of the tests decides the label: collected wins over today, today over tomorrow, and
// what remains gets its number counted from 1, so index 4 reads "Day 5". An index without a day in
// the calendar leaves the tile as it was.
void RewardScroller::SetupViews(RewardUI& tile, int index) {
    const auto& days = _holder->RewardSprites;
    const auto found = std::ranges::find(days, index, &RewardSprites::Id);
    if (found == days.end()) {
        return;
    }
    const RewardSprites& day = *found;
    std::string label;
    if (_service->IsItemUnlocked(index)) {
        label = Text(COLLECTED_KEY);
    } else if (_service->IsToday(index)) {
        label = Text(TODAY_KEY);
        // The Today label alone does not bring the highlight; the service must also allow
        // collecting now.
        if (_service->HaveUnlockingItem()) {
            const Vec3 highlightScale = _highlight->LocalScale();
            _highlight->SetLocalScale({day.IsFinal ? 2.f : 1.f, highlightScale.y, highlightScale.z});
            Node& button = _collectButton->GetNode();
            const Vec3 buttonScale = button.LocalScale();
            // The button sits inside the highlight and inherits its scale. For the final day 2 ×
            // 0.5 = 1, so the button keeps its normal width while the frame doubles.
            button.SetLocalScale({day.IsFinal ? 0.5f : 1.f, buttonScale.y, buttonScale.z});
            ShowHighlight(tile);
        }
    } else if (_service->IsTomorrow(index)) {
        label = Text(TOMORROW_KEY);
    } else {
        label = fmt::format("{0} {1}", Text(DAY_KEY), index + 1);
    }
    tile.SetText(day.Title, "", day.IsFinal ? std::string(FinalTileText) : label);
    tile.SetIcon(day.SpritePreview);
    tile.SetCollected(_service->IsItemUnlocked(index));
}

Routine RewardScroller::ShowHighlight(Ref<RewardUI> tile) {
    // The layout places the tile first.
    co_await NextFrame();
    // The tile may have been destroyed during the frame that was waited for.
    if (!tile) {
        co_return;
    }
    _highlight->SetActive(true);
    _highlight->SetLocalPosition(tile->GetNode().LocalPosition());
}

void RewardScroller::RefreshAll() {
    // SetupViews can only bring the highlight on, so it is switched off first; otherwise it would
    // stay over a day that has just been collected.
    _highlight->SetActive(false);
    for (std::size_t i = 0; i < _allRewardUI.size() && i < _holder->RewardSprites.size(); ++i) {
        SetupViews(*_allRewardUI[i], _holder->RewardSprites[i].Id);
    }
}

void RewardScroller::OpenPanel() {
    ArrowStage();
    _highlight->SetActive(false);
    mainPanel->SetActive(true);
    GetNode().SetActive(true);
    if (_service->CollectedAll()) {
        // With the whole calendar collected there is nothing to wait for, so no countdown is
        // started either.
        _timer->GetNode().SetActive(false);
    } else {
        _timer->GetNode().SetActive(true);
        Countdown();
    }
    AnalyticsManager::LogRewardDailyScrollOpen();
}

void RewardScroller::OpenAt(int id) {
    OpenPanel();
    // The selection moves to the day before the wanted one. With item 0 selected and id 5, Move(4)
    // selects item 4, and tile 5 stands to its right.
    Move(id - CurrentItem() - 1);
}

// Ends as soon as a day may be collected, after RefreshAll has shown the highlight. That is why
// Collect has to start it again for the following day.
Routine RewardScroller::Countdown() {
    while (true) {
        _timer->SetText(fmt::format("{} {}", Text(TIME_TO_COLLECT), _service->TimeToNextReward(false)));
        if (_service->HaveUnlockingItem()) {
            RefreshAll();
            co_return;
        }
        co_await RealSeconds(1);
    }
}

void RewardScroller::Collect() {
    // The register changes at once; the file is written behind.
    _service->UnlockNext();
    RefreshAll();
    Countdown();
}

void RewardScroller::Move(int direction) {
    OnItemSelected(CurrentItem() + direction);
    if (_allRewardUI.empty()) {
        return;
    }
    const float width = UiRect::Of(_allRewardUI.front()->GetNode()).Width();
    const auto* stack = dynamic_cast<const StackLayout*>(_horizontalLayoutGroup.Get());
    const float spacing = stack ? stack->Spacing : 0;
    UiRect& content = *_scroll->Content;
    const float from = content.AnchoredPosition().x;
    // The content slides against the direction of travel, one tile and one gap per step: with
    // width 200 and spacing 10, Move(1) from x = 0 goes to -210, and Move(3) to -630.
    TweenAnchoredX(content, from - (static_cast<float>(direction) * (width + spacing)), MoveSeconds);
}

std::string DailyRewardTimer::Text(std::string_view key) {
    if (key == GET_IT) {
        return "GET IT!";
    }
    throw std::invalid_argument(fmt::format("The reward button has no text '{}'", key));
}

// The timer is taken by value, so the loop keeps its own references when the button resets its
// member. Each round has two phases: the countdown look until a day may be collected, then the
// call to collect until it has been taken.
Routine DailyRewardTimer::RewardTimer(Ref<Component> /*owner*/, DailyRewardTimer timer) {
    while (true) {
        timer._timerText->SetText(timer._service->TimeToNextReward(true));
        if (timer._targetImage) {
            timer._targetImage->Color = timer._colorTimer;
        }
        if (timer._shineRoot) {
            timer._shineRoot->SetActive(false);
        }
        while (!timer._service->HaveUnlockingItem()) {
            co_await RealSeconds(1);
            timer._timerText->SetText(timer._service->TimeToNextReward(true));
        }
        if (timer._shineRoot) {
            timer._shineRoot->SetActive(true);
        }
        timer._timerText->SetText(Text(GET_IT));
        if (timer._targetImage) {
            timer._targetImage->Color = timer._colorCollect;
        }
        IDailyRewardService* service = timer._service;
        // Waits until the day is collected, wherever that happens, and then the loop restores the
        // countdown look.
        co_await While([service] { return service->HaveUnlockingItem(); });
    }
}

void DailyRewardButton::Construct(Container& container) {
    _timer.Init(container.Resolve<IDailyRewardService>());
    _scroller = container.Resolve<RewardScroller>();
}

void DailyRewardButton::Start() {
    _button->OnClick.Subscribe(this, [this] {
        if (_scroller) {
            _scroller->OpenPanel();
        }
    });
    DailyRewardTimer::RewardTimer(Ref<Component>(this), _timer);
}

void DailyRewardButton::OnDestroy() {
    if (_button) {
        _button->OnClick.Unsubscribe(*this);
    }
    _timer = {};
}

}  // namespace plonx
