#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/desktop_device.h"
#include "engine/storage/files.h"
#include "harness/private_bus.h"

namespace engine {
namespace {

// GDBus checks incoming calls against this description, so OnCall sees only ShowItems with an
// array of strings followed by one string.
const char* const Introspection = R"(<node>
  <interface name="org.freedesktop.FileManager1">
    <method name="ShowItems"><arg type="as" direction="in"/><arg type="s" direction="in"/></method>
  </interface>
</node>)";

/// Our own file manager on the private session bus: it keeps the addresses that it is asked to show.
class FileManagerStandIn {
public:
    // The thread starts in the body rather than the initialiser list, because _owned, _mutex and
    // _shown are declared after _thread and must exist before Serve uses them. The wait ends after
    // ten seconds even without the name, so a test has to check IsOwned first.
    FileManagerStandIn() : _context(g_main_context_new()) {
        _thread = std::thread([this] { Serve(); });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_owned && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The flag is set before the wakeup, since the loop may be blocked inside an iteration and
    // looks at _stop only between iterations. The context is released after the join because the
    // thread uses it to the end.
    ~FileManagerStandIn() {
        _stop = true;
        g_main_context_wakeup(_context);
        _thread.join();
        g_main_context_unref(_context);
    }

    // The thread and the GDBus callbacks hold this object's address, so it must stay where it is.
    FileManagerStandIn(const FileManagerStandIn&) = delete;
    FileManagerStandIn& operator=(const FileManagerStandIn&) = delete;

    bool IsOwned() const { return _owned; }

    // Returns a copy made under the lock, as OnCall may be appending on the service thread.
    std::vector<std::string> Shown() const {
        const std::lock_guard lock(_mutex);
        return _shown;
    }

private:
    void Serve() {
        // GDBus delivers calls and name callbacks to the context that is the thread default when
        // they are registered, so this comes before the connection and both registrations.
        g_main_context_push_thread_default(_context);
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            std::getenv("DBUS_SESSION_BUS_ADDRESS"),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Introspection, nullptr);
        static const GDBusInterfaceVTable vtable{&FileManagerStandIn::OnCall, nullptr, nullptr, {}};
        g_dbus_connection_register_object(connection, "/org/freedesktop/FileManager1", node->interfaces[0], &vtable,
                                          this, nullptr, nullptr);
        // The name is requested after the object is registered, so a caller that sees the name
        // also finds the object. The callback runs inside the loop below, which is therefore what
        // makes _owned true.
        const guint owner = g_bus_own_name_on_connection(
            connection, "org.freedesktop.FileManager1", G_BUS_NAME_OWNER_FLAGS_NONE,
            [](GDBusConnection*, const char*, gpointer self) { static_cast<FileManagerStandIn*>(self)->_owned = true; },
            nullptr, this, nullptr);
        while (!_stop) {
            // TRUE blocks until there is something to dispatch, so only an event or the
            // destructor's wakeup brings the loop back to its condition.
            g_main_context_iteration(_context, TRUE);
        }
        g_bus_unown_name(owner);
        g_dbus_node_info_unref(node);
        g_object_unref(connection);
        g_main_context_pop_thread_default(_context);
    }

    static void OnCall(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                       GDBusMethodInvocation* invocation, gpointer data) {
        auto& self = *static_cast<FileManagerStandIn*>(data);
        GVariantIter* items = nullptr;
        const char* startup = nullptr;
        // The iterator is newly allocated and freed below, while the strings taken with & point
        // into parameters and must be copied to outlive the call.
        g_variant_get(parameters, "(as&s)", &items, &startup);
        const char* item = nullptr;
        {
            // The addresses are stored before the reply goes out, so a caller that has waited for
            // the reply finds them in Shown.
            const std::lock_guard lock(self._mutex);
            while (g_variant_iter_next(items, "&s", &item)) {
                self._shown.emplace_back(item);
            }
        }
        g_variant_iter_free(items);
        // A null value sends an empty reply, which fits a method declared without out arguments.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }

    GMainContext* _context;
    std::thread _thread;
    std::atomic<bool> _owned = false;
    std::atomic<bool> _stop = false;
    mutable std::mutex _mutex;
    std::vector<std::string> _shown;
};

class FileManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps the folders of test processes running at the same time apart.
        _folder = std::filesystem::temp_directory_path() / ("plonx-shown-" + std::to_string(getpid()));
        std::filesystem::create_directories(_folder / "Vidéos");
        // A name that would break out of its quotes, were it not escaped.
        _video = _folder / "Vidéos" / "it's #1'], ['x.mp4";
        std::ofstream(_video) << "video";
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
    std::filesystem::path _video;
};

TEST_F(FileManagerTest, TheFileManagerOnTheSessionBusShowsTheFileByItsEscapedAddress) {
    if (RanOnPrivateBus()) {
        return;
    }
    const FileManagerStandIn manager;
    ASSERT_TRUE(manager.IsOwned());
    DesktopDevice device;
    EXPECT_EQ(device.ShowInFileManager(_video), FileShown::InFileManager);
    // The path is percent-encoded byte by byte and keeps its slashes: é is two bytes in UTF-8 and
    // becomes %C3%A9, the quote %27, the space %20, # %23, ] %5D, the comma %2C and [ %5B.
    EXPECT_EQ(manager.Shown(), std::vector<std::string>{"file://" + _folder.string() +
                                                        "/Vid%C3%A9os/it%27s%20%231%27%5D%2C%20%5B%27x.mp4"});
}

TEST_F(FileManagerTest, WithoutAFileManagerItsFolderIsOpenedAndWithoutEitherNothingIs) {
    if (RanOnPrivateBus()) {
        return;
    }
    // Our own opener, found before any other, notes what it is asked to open.
    const std::filesystem::path opened = _folder / "opened";
    const std::filesystem::path opener = _folder / "bin" / "xdg-open";
    std::filesystem::create_directories(opener.parent_path());
    // The script writes to a .part file and then renames it, so the polling below cannot find a
    // half-written one. Its printf adds no newline, which lets the content be compared exactly.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << ".part'\nmv '" << opened.string()
                          << ".part' '" << opened.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    // The old PATH stays behind the new folder because the script itself needs mv.
    setenv("PATH", (opener.parent_path().string() + ":" + path).c_str(), 1);

    DesktopDevice device;
    EXPECT_EQ(device.ShowInFileManager(_video), FileShown::FolderOpened);
    // The opener is a process of its own and may still be running when the call returns.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(opened) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // If the opener never ran, the empty fallback fails the comparison instead of throwing.
    EXPECT_EQ(ReadFile(opened).value_or(""), _video.parent_path().string());

    // With the script gone and PATH reduced to its empty folder and one that holds no programs, no
    // opener can be found. The old PATH is put back afterwards because it belongs to the whole
    // process.
    std::filesystem::remove(opener);
    setenv("PATH", (opener.parent_path().string() + ":/nowhere").c_str(), 1);
    EXPECT_EQ(device.ShowInFileManager(_video), FileShown::No);
    setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace engine
