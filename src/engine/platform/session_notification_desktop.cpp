/*
 * Shows reminders through libnotify while the game runs, and leaves them to systemd user timers
 * for when it is closed. Presses and closings come back as GLib signals, which run only when
 * PumpAnswers turns the default context, as TakeActivated and IsShowing do. The handlers reach the
 * desktop through an Activation, whose address they were given in Show. StartProgram, which runs
 * the systemd commands, can also be used by itself.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include <libnotify/notify.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/platform/local_notifications.h"
#include "engine/storage/storage.h"

extern char** environ;

namespace engine {
namespace {

/// The icons that come with the game for its notifications.
constexpr const char* IconFolder = "notifications";
// The key that desktop notifications reserve for a press on the notification itself.
constexpr const char* OpenAction = "default";
// Names the units in HandOver and finds them again in CancelHandedOver, so both must use it.
constexpr const char* UnitPrefix = "plonx-remind-";

// The path is made absolute because the notification service is another process, with a working
// folder of its own.
std::string IconPath(const std::string& name) {
    return std::filesystem::absolute(AssetPath(std::string(IconFolder) + "/" + name + ".svg")).string();
}

class SessionNotificationDesktop final : public NotificationDesktop {
public:
    SessionNotificationDesktop(std::string applicationName, std::string program, bool useServiceManager)
        : _program(std::move(program)), _useServiceManager(useServiceManager) {
        // libnotify is set up once for the whole process, so a second desktop keeps the
        // application name of the first.
        _initialized = notify_is_initted() || notify_init(applicationName.c_str());
    }

    ~SessionNotificationDesktop() override {
        for (Shown& shown : _shown) {
            g_object_unref(shown.Handle);
        }
    }

    // Each Activation points back at this object, and each handle is released once, so a copy
    // would break both.
    SessionNotificationDesktop(const SessionNotificationDesktop&) = delete;
    SessionNotificationDesktop& operator=(const SessionNotificationDesktop&) = delete;

    bool HasNotificationService() override {
        char* name = nullptr;
        const bool answers = _initialized && notify_get_server_info(&name, nullptr, nullptr, nullptr);
        // The name stays null when no service answers, and g_free accepts null.
        g_free(name);
        return answers;
    }

    bool Show(const LocalNotification& notification) override {
        if (!_initialized) {
            return false;
        }
        NotifyNotification* handle = notify_notification_new(notification.Title.c_str(), notification.Body.c_str(),
                                                             IconPath(notification.SmallIcon).c_str());
        notify_notification_set_hint_string(handle, "image-path", IconPath(notification.LargeIcon).c_str());
        // Kept on the heap so that its address, which the signal handlers hold, stays the same
        // when _shown grows and moves its entries.
        auto shown = std::make_unique<Activation>(Activation{this, notification});
        notify_notification_add_action(handle, OpenAction, "Open", &SessionNotificationDesktop::OnAction, shown.get(),
                                       nullptr);
        GError* error = nullptr;
        if (!notify_notification_show(handle, &error)) {
            Log::Warning("The notification service refused a notification: {}", error ? error->message : "");
            g_clear_error(&error);
            g_object_unref(handle);
            return false;
        }
        // Connected only after the service took the notification, so a refused one never lowers
        // _showing.
        g_signal_connect(handle, "closed", G_CALLBACK(&SessionNotificationDesktop::OnClosed), shown.get());
        _shown.push_back({handle, std::move(shown)});
        ++_showing;
        return true;
    }

    std::vector<LocalNotification> TakeActivated() override {
        PumpAnswers();
        return std::exchange(_activated, {});
    }

    bool IsShowing() override {
        PumpAnswers();
        return _showing > 0;
    }

    bool HandOver(const LocalNotification& notification) override {
        if (!HasServiceManager()) {
            return false;
        }
        // Written in local time, because systemd reads a calendar time without a zone that way.
        const std::string when = notification.DeliveryTime.ToLocal().Format("%Y-%m-%d %H:%M:%S");
        const bool handed =
            StartProgram({"systemd-run", "--user", "--quiet", "--collect", "--unit=" + UnitName(notification),
                          "--on-calendar=" + when, "--timer-property=AccuracySec=1s", "--", _program, "--data-dir",
                          Storage::DataFolder().string(), "--remind", notification.Data},
                         true);
        if (!handed) {
            Log::Warning("The reminder {} could not be handed to the service manager", notification.Id);
        }
        return handed;
    }

    void CancelHandedOver() override {
        if (HasServiceManager()) {
            // No shell is involved, so systemctl itself matches the star against the loaded
            // timers.
            StartProgram({"systemctl", "--user", "--quiet", "stop", std::string(UnitPrefix) + "*.timer"}, true);
        }
    }

private:
    struct Activation {
        SessionNotificationDesktop* Desktop;
        LocalNotification Notification;
    };

    struct Shown {
        NotifyNotification* Handle;
        std::unique_ptr<Activation> Target;
    };

    /// The answers of the notification service arrive on the default context.
    static void PumpAnswers() {
        // FALSE means it does not block: the loop ends as soon as nothing is waiting.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
    }

    static void OnAction(NotifyNotification*, char*, gpointer data) {
        auto* activation = static_cast<Activation*>(data);
        activation->Desktop->_activated.push_back(activation->Notification);
    }

    static void OnClosed(NotifyNotification*, gpointer data) { --static_cast<Activation*>(data)->Desktop->_showing; }

    static std::string UnitName(const LocalNotification& notification) {
        return std::string(UnitPrefix) + std::to_string(notification.Id);
    }

    /// A user service manager listens in the session's runtime folder.
    bool HasServiceManager() const {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        // Taking an error code keeps exists from throwing; a folder that cannot be looked at
        // counts as no service manager.
        std::error_code ignored;
        return _useServiceManager && runtime &&
               std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", ignored);
    }

    std::string _program;
    bool _useServiceManager;
    bool _initialized = false;
    int _showing = 0;
    // Entries stay after their notification closes, until the desktop goes, because late signals
    // still use their Activation.
    std::vector<Shown> _shown;
    std::vector<LocalNotification> _activated;
};

}  // namespace

// The argument pointers lead into the caller's strings, which outlive the spawn. The program is
// looked up in PATH and inherits this process's environment.
bool StartProgram(const std::vector<std::string>& arguments, bool wait) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // An empty list leaves only the closing null, a size of 1, and is refused before argv[0] is
    // used.
    if (argv.size() < 2 || posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    // With wait, a child ended by a signal counts as failed, as does any exit code but 0.
    return !wait || (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

std::shared_ptr<NotificationDesktop> MakeSessionNotificationDesktop(std::string applicationName, std::string program,
                                                                    bool useServiceManager) {
    return std::make_shared<SessionNotificationDesktop>(std::move(applicationName), std::move(program),
                                                        useServiceManager);
}

}  // namespace engine
