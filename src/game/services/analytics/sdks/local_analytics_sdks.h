#pragma once

#include <memory>

#include "game/services/analytics/sdks/analytics_sdks.h"

namespace plonx {

class IAnalyticsJournal;

/// Receivers that send nothing anywhere. They honour the consent switches and put what they accept in the journal.
AnalyticsSdks MakeLocalAnalyticsSdks(const std::shared_ptr<IAnalyticsJournal>& journal);

}  // namespace plonx
