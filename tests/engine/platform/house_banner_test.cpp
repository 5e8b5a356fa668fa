/*
 * Compares the vertices of whole frames byte by byte to show that a banner kept across screen
 * sizes draws what a newly made one does. For each size the test resizes, runs a frame, captures
 * the kept banner twice, then swaps in a fresh HouseAdSdk for one capture.
 */
#include <cstring>
#include <vector>

#include "engine/platform/ad_sdk.h"
#include "engine/platform/platform.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/rendering.h"
#include "harness/ui_test.h"

namespace engine {
namespace {

using HouseBanner = UiTest;

// The bytes are copied out so that they can still be compared after another frame is built.
std::vector<std::byte> DrawnBytes() {
    const DrawList& frame = Rendering::Get().BuildFrame();
    std::vector<std::byte> bytes(frame.Vertices().size_bytes());
    std::memcpy(bytes.data(), frame.Vertices().data(), bytes.size());
    return bytes;
}

// The banner keeps its words laid out from one frame to the next; on every screen they must be what a banner
// that has never been drawn before draws.
TEST_F(HouseBanner, WordsAreWhatANewBannerDrawsOnEveryScreen) {
    HouseAdSdk& kept = Platform::HouseAds();
    kept.CreateBanner("banner", BannerPosition::TopCenter);
    // Takes the kept banner down first so that the frame holds the fresh one alone, then creates
    // it again for the next size.
    const auto drawnByANewOne = [&kept] {
        kept.DestroyBanner("banner");
        HouseAdSdk fresh;
        fresh.CreateBanner("banner", BannerPosition::TopCenter);
        std::vector<std::byte> bytes = DrawnBytes();
        fresh.DestroyBanner("banner");
        kept.CreateBanner("banner", BannerPosition::TopCenter);
        return bytes;
    };
    std::vector<std::byte> first;
    // The repeated 1280x720 covers an unchanged screen, and the last one a return after other
    // sizes.
    for (const Vec2Int size :
         {Vec2Int{1280, 720}, Vec2Int{1280, 720}, Vec2Int{800, 600}, Vec2Int{1920, 1080}, Vec2Int{1280, 720}}) {
        Screen::SetSize(size.x, size.y);
        Run.RunFrame();
        const std::vector<std::byte> drawn = DrawnBytes();
        EXPECT_FALSE(drawn.empty());
        EXPECT_TRUE(drawn == DrawnBytes()) << size.x << "x" << size.y;
        EXPECT_TRUE(drawn == drawnByANewOne()) << size.x << "x" << size.y;
        if (first.empty()) {
            first = drawn;
        } else {
            // Checks both ways: 1280x720 must reproduce the first frame, and 800x600 and 1920x1080
            // must differ from it, so a banner that ignored the screen size would fail.
            EXPECT_EQ(drawn == first, size == Vec2Int(1280, 720)) << size.x << "x" << size.y;
        }
    }
    kept.DestroyBanner("banner");
}

}  // namespace
}  // namespace engine
