/*
 * Covers small rules of the platform layer one by one: which addresses may be opened, which
 * servers count as local, which screen sizes parse and when the next frame is due. No real time
 * passes, since the pacer is handed its time points, and a simulated device records addresses
 * instead of opening them.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen_size.h"
#include "engine/platform/simulated_device.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Platform, OpensOnlyWebAddresses) {
    const LogCapture log;
    const SimulatedDevice& device = Platform::Simulate();
    for (const char* address : {"", "file:///etc/passwd", "javascript:x", "--help", " https://a.test", "http://a\nb"}) {
        EXPECT_FALSE(Platform::OpenUrl(address)) << address;
    }
    EXPECT_TRUE(Platform::OpenUrl("https://a.test/?q=$(x)"));
    // The accepted address arrives unchanged, shell characters included, and being the sole entry
    // it shows that the refused ones never reached the device.
    EXPECT_EQ(device.OpenedAddresses, std::vector<std::string>{"https://a.test/?q=$(x)"});
}

TEST(DesktopDevice, CountsAGameServerOnThisMachineAsReachable) {
    for (const char* root :
         {"http://127.0.0.1:8080", "http://127.0.0.1", "http://localhost:9/api", "http://[::1]:80"}) {
        EXPECT_TRUE(DesktopDevice::IsLoopbackServer(root)) << root;
    }
    // The host has to match as a whole: 127.0.0.1.example merely begins like a loopback address.
    for (const char* root : {"", "https://game.example", "http://127.0.0.1.example", "http://localhost.example:1",
                             "ftp://127.0.0.1", "http://10.0.0.1"}) {
        EXPECT_FALSE(DesktopDevice::IsLoopbackServer(root)) << root;
    }
}

TEST(ScreenSize, IsTwoSensibleSides) {
    EXPECT_EQ(ParseScreenSize("1280x720"), Vec2Int(1280, 720));
    for (const char* text : {"", "1280", "1280x", "x720", "1280x720x1", "0x0", "-800x600", "99999x720"}) {
        EXPECT_FALSE(ParseScreenSize(text)) << text;
    }
}

TEST(FramePacer, KeepsItsBeatButDoesNotRushAfterASlowFrame) {
    FramePacer pacer;
    const FramePacer::Clock::time_point start(1h);
    // At 100 frames a second the beat is 10 ms. Asked at 3 ms the pacer answers 10, and at 17 ms
    // it answers 20. At 500 ms the beat at 30 is long past, so the frame is due at once and the
    // beat restarts there, making the next one 510. A rate of 0 sets no limit: 511 is answered
    // with 511.
    EXPECT_EQ(pacer.NextFrame(start, 100), start);
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 100), start + 10ms);
    EXPECT_EQ(pacer.NextFrame(start + 17ms, 100), start + 20ms);
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 100), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 501ms, 100), start + 510ms);
    EXPECT_EQ(pacer.NextFrame(start + 511ms, 0), start + 511ms);
}

}  // namespace
}  // namespace engine
