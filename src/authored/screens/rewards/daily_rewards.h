#pragma once

#include <memory>

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

struct DailyRewardHolder;
class RewardScroller;

/// The daily reward calendar: eight days, the last of them doubled.
std::shared_ptr<const DailyRewardHolder> DailyRewardCalendar();

/// The calendar window, hidden, over the host's other windows.
RewardScroller& BuildRewardScroller(UiBuilder host);

/// The HUD's button to the calendar, with its countdown.
UiBuilder BuildDailyRewardButton(UiBuilder parent);

}  // namespace plonx
