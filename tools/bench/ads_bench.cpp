#include "bench_game.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "engine/storage/date_time.h"
#include "engine/storage/preferences.h"
#include "game/ads/ingame/interstitial_controller.h"
#include "game/ads/service/ad_dates.h"
#include "game/ads/service/ads_service.h"
#include "support/heap.h"

namespace plonx {
namespace {

/// A due interstitial that the sandbox declines, as it does all the first day (argument 0) and through a
/// prolongation (1): the in-game controller asks again on every frame.
void DeclinedInterstitialRequest(benchmark::State& state) {
    BenchGame bench;
    auto& ads = GameShortcuts::Service<AdsService>();
    auto& controller = Scenes::Active().Services().Resolve<InterstitialController>();
    if (state.range(0) == 1) {
        ads.HasProlongation = true;
        ads.CurrentProlongationTime = 1e6f;
    } else {
        Preferences::SetString(AdsService::FirstLaunchTimeKey, AdDates::FormatDateTime(DateTime::Now()));
    }
    const std::int64_t heapBefore = LiveHeapBytes();
    for ([[maybe_unused]] auto iteration : state) {
        controller.ShowInterstitial();
    }
    state.counters["heapBytesKept"] = static_cast<double>(LiveHeapBytes() - heapBefore);
}

}  // namespace

BENCHMARK(DeclinedInterstitialRequest)->Arg(0)->Arg(1);

}  // namespace plonx
