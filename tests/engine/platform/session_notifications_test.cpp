/*
 * Follows one reminder from a session NotificationDesktop over D-Bus to a notification service and
 * its click back again. NotificationServiceStandIn answers the service's methods on its own thread
 * and main context, and stores each Notify as a Received under a mutex. The test thread reads
 * copies of these and calls Click to emit the signal a real service would send. Both directions
 * are asynchronous, so WaitFor polls until the expected state is seen.
 */
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gio/gio.h>
#include <gtest/gtest.h>

#include "engine/platform/local_notifications.h"
#include "harness/private_bus.h"

namespace engine {
namespace {

// GDBus rejects calls that don't match these signatures before OnCall is reached, which is why
// OnCall can unpack its parameters without checking their types.
const char* const Introspection = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  </interface>
</node>)";

/// What a notification service was sent.
struct Received {
    std::uint32_t Id = 0;
    std::string Icon;
    std::string Summary;
    std::string Body;
    std::vector<std::string> Actions;
    std::string ImagePath;
};

/// Our own notification service on the private session bus: it records what it is sent, and clicks actions.
class NotificationServiceStandIn {
public:
    // Starts the thread once all members exist, then waits up to ten seconds for the bus name.
    // Running out of time is not reported here, so the test asserts IsOwned before it goes on.
    NotificationServiceStandIn() : _context(g_main_context_new()) {
        _thread = std::thread([this] { Serve(); });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_owned && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Raises the flag, then wakes the loop, which may be blocked waiting for an event. The join
    // has to precede the release of the context, which Serve uses until it returns.
    ~NotificationServiceStandIn() {
        _stop = true;
        g_main_context_wakeup(_context);
        _thread.join();
        g_main_context_unref(_context);
    }

    // Serve and the registered callbacks keep a raw pointer to this object, so a copy would not be
    // the one being served.
    NotificationServiceStandIn(const NotificationServiceStandIn&) = delete;
    NotificationServiceStandIn& operator=(const NotificationServiceStandIn&) = delete;

    bool IsOwned() const { return _owned; }

    // A copy under the lock, because the service thread may add to the list at the same moment.
    std::vector<Received> Notifications() const {
        const std::lock_guard lock(_mutex);
        return _received;
    }

    /// Presses the action of a notification, as the player does.
    void Click(std::uint32_t id, const std::string& action) {
        // Runs on the test thread with the connection that Serve opened, so it may be called only
        // after IsOwned has returned true. A null destination broadcasts the signal to the peers
        // that subscribed to it.
        g_dbus_connection_emit_signal(_connection, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", "ActionInvoked",
                                      g_variant_new("(us)", id, action.c_str()), nullptr);
        // Emitting only queues the message; the flush waits until it has been written out.
        g_dbus_connection_flush_sync(_connection, nullptr, nullptr);
    }

private:
    void Serve() {
        // Has to come first: the object and the name registered below are served by whichever
        // context is the thread default at that time.
        g_main_context_push_thread_default(_context);
        GError* error = nullptr;
        // A private connection keeps the service a peer distinct from the desktop under test, even
        // though both live in one process.
        _connection = g_dbus_connection_new_for_address_sync(
            std::getenv("DBUS_SESSION_BUS_ADDRESS"),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Introspection, nullptr);
        static const GDBusInterfaceVTable vtable{&NotificationServiceStandIn::OnCall, nullptr, nullptr, {}};
        g_dbus_connection_register_object(_connection, "/org/freedesktop/Notifications", node->interfaces[0], &vtable,
                                          this, nullptr, nullptr);
        // Requested last, so that the object already answers when the name appears. The callback
        // is dispatched by the loop below, and _owned therefore also tells that _connection has
        // been set.
        const guint owner = g_bus_own_name_on_connection(
            _connection, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
            [](GDBusConnection*, const char*, gpointer self) {
                static_cast<NotificationServiceStandIn*>(self)->_owned = true;
            },
            nullptr, this, nullptr);
        while (!_stop) {
            g_main_context_iteration(_context, TRUE);
        }
        // The name is given up while the connection still exists, and the context is popped by the
        // same thread that pushed it.
        g_bus_unown_name(owner);
        g_dbus_node_info_unref(node);
        g_object_unref(_connection);
        g_main_context_pop_thread_default(_context);
    }

    // Runs on the service thread for every method of the interface and must answer each invocation
    // exactly once, as the calls below do in each branch.
    static void OnCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto& self = *static_cast<NotificationServiceStandIn*>(data);
        const std::string name = method;
        if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "stand-in", "plonx", "1", "1.2"));
        } else if (name == "GetCapabilities") {
            // The list ends with a null pointer because the ^as format counts the strings up to
            // it.
            const char* capabilities[] = {"actions", "body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", const_cast<char**>(capabilities)));
        } else if (name == "Notify") {
            const char* application = nullptr;
            guint32 replaces = 0;
            const char* icon = nullptr;
            const char* summary = nullptr;
            const char* body = nullptr;
            GVariantIter* actions = nullptr;
            GVariant* hints = nullptr;
            gint32 timeout = 0;
            // The strings marked & point into parameters and are not freed. The actions iterator
            // and the hints dictionary are references of our own, released below.
            g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &application, &replaces, &icon, &summary, &body, &actions,
                          &hints, &timeout);
            // Copies the borrowed strings, since the record outlives the call.
            Received received{.Icon = icon, .Summary = summary, .Body = body};
            const char* action = nullptr;
            while (g_variant_iter_next(actions, "&s", &action)) {
                received.Actions.emplace_back(action);
            }
            const char* image = nullptr;
            // The lookup fails when the hint is missing or is no string, and ImagePath then stays
            // empty. The pointer it yields belongs to the hints, so it is copied before they are
            // released.
            if (g_variant_lookup(hints, "image-path", "&s", &image)) {
                received.ImagePath = image;
            }
            g_variant_iter_free(actions);
            g_variant_unref(hints);
            {
                const std::lock_guard lock(self._mutex);
                // Numbered from the list size under the same lock as the insertion: the first
                // notification gets 1, the next 2, and none gets 0.
                received.Id = static_cast<std::uint32_t>(self._received.size() + 1);
                self._received.push_back(received);
            }
            // Replies after storing, so whoever holds the id can already find the record in
            // Notifications.
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", received.Id));
        } else {
            // CloseNotification lands here and has no out arguments, so the reply is empty.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    GMainContext* _context;
    // Set on the service thread before _owned becomes true, and released by that thread when Serve
    // ends.
    GDBusConnection* _connection = nullptr;
    std::thread _thread;
    std::atomic<bool> _owned = false;
    std::atomic<bool> _stop = false;
    mutable std::mutex _mutex;
    std::vector<Received> _received;
};

// Polls the condition every 10 ms for up to ten seconds and returns false on timeout. The
// condition is tried first, so one that already holds returns at once. It may change state, as the
// one around TakeActivated does, because it is not called again after it succeeds.
template <class Condition>
bool WaitFor(NotificationDesktop& desktop, Condition condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        // The answer is dropped; the call gives the desktop a turn between two tries.
        desktop.IsShowing();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(SessionNotificationsTest, ARemindersIsShownWithItsIconsAndItsClickComesBack) {
    if (RanOnPrivateBus()) {
        return;
    }
    const std::shared_ptr<NotificationDesktop> desktop = MakeSessionNotificationDesktop("plonx", "plonx", false);
    // Asked before and after the service appears, the same desktop must give different answers, so
    // the result cannot be fixed when it is made.
    EXPECT_FALSE(desktop->HasNotificationService());

    NotificationServiceStandIn service;
    ASSERT_TRUE(service.IsOwned());
    EXPECT_TRUE(desktop->HasNotificationService());
    const LocalNotification reminder{.Id = 1,
                                     .Title = "hurry, the ufo🛸",
                                     .Body = "is waiting for you!👽👽👽",
                                     .SmallIcon = "defaultsmallicon",
                                     .LargeIcon = "d3big",
                                     .Data = "3"};
    ASSERT_TRUE(desktop->Show(reminder));
    // Show may return before the service has handled the message, so its arrival is awaited.
    ASSERT_TRUE(WaitFor(*desktop, [&service] { return !service.Notifications().empty(); }));
    const Received shown = service.Notifications().front();
    EXPECT_EQ(shown.Summary, reminder.Title);
    EXPECT_EQ(shown.Body, reminder.Body);
    EXPECT_TRUE(shown.Icon.ends_with("notifications/defaultsmallicon.svg")) << shown.Icon;
    EXPECT_TRUE(shown.ImagePath.ends_with("notifications/d3big.svg")) << shown.ImagePath;
    // The service gets a path, not the picture itself, so the file has to exist on disk.
    EXPECT_TRUE(std::filesystem::exists(shown.ImagePath)) << shown.ImagePath;
    // Actions travel as a flat list of key and label pairs: "default" is the key that the click
    // sends back, "Open" its label.
    EXPECT_EQ(shown.Actions, (std::vector<std::string>{"default", "Open"}));
    // Being shown is not being clicked: nothing may count as activated yet.
    EXPECT_TRUE(desktop->TakeActivated().empty());

    service.Click(shown.Id, "default");
    std::vector<LocalNotification> activated;
    ASSERT_TRUE(WaitFor(*desktop, [&] {
        // The result is kept outside the lambda because taking the activated reminders may leave
        // nothing for a second call.
        activated = desktop->TakeActivated();
        return !activated.empty();
    }));
    // The signal carries only the id and the action key, so the desktop must have matched the id
    // to the reminder to return its data.
    EXPECT_EQ(activated.at(0).Data, "3");
    // Nothing is handed to a service manager that the desktop was told not to use.
    EXPECT_FALSE(desktop->HandOver(reminder));
}

}  // namespace
}  // namespace engine
