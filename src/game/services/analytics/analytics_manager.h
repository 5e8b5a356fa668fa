#pragma once

#include <string>

#include "game/services/analytics/analytics_parameters.h"

namespace plonx {

enum class ScenarioType;

/// The one place where the game reports what the player does. Each operation fans out to the analytics receivers;
/// before `Init`, and without a network, events wait in a file. Any of it may be called at any time.
class AnalyticsManager {
public:
    static constexpr const char* REGISTER_NAME = "analyticsLog.log";
    static constexpr const char* VideoPlayedKey = "videosPlayed";

    /// Starts the receivers and lets events flow, whatever the consent: that reaches them by `SetConsentStatus`.
    static void Init(bool privacyAccepted);
    static void SetConsentStatus(bool consent);

    /// With `skipDesignEvent` the caller sends a design event of its own.
    static void SendEvent(const std::string& key, const AnalyticsParameters& parameters = {},
                          bool skipDesignEvent = false);
    static void LogCustom(const std::string& key, const AnalyticsParameters& parameters);
    static void LogCustom(const std::string& key);
    /// Adds the parameter "count": how often this key has been sent on this installation, from 1.
    static void LogCountable(const std::string& key, AnalyticsParameters parameters = {});

    // Focus
    static void LogStartApp(float time);
    static void LogEndApp();

    // Scenes, saves, constructions and mods
    /// `seconds` is how long the location took to load.
    static void LogStartNewScene(const std::string& locationId, float seconds);
    static void LogSave(const std::string& locationId, bool isAutoSave);
    static void LogExit();
    static void LogItemSpawned(const std::string& itemName);
    static void SaveCC();
    static void DownloadMod(const std::string& modId);
    static void UploadMod();
    static void LoadAnyMod();
    static void OpenModStoreWindow();
    static void OpenModStoreWindowSecondPage();
    static void LogLogin();
    static void LogDiscordOpen();

    // Scenarios and the tutorial
    /// `point` is where a scenario was started from: "hub_tiles", "menu_play", "sandbox_gal" or "modes_gal".
    static void LogScenarioRunpoint(const std::string& point);
    static void LogScenarioLevelStarted(ScenarioType type, const std::string& levelId);
    static void LogScenarioLevelWin(ScenarioType type, const std::string& levelId, int playTime);
    static void LogScenarioLevelLose(ScenarioType type, const std::string& levelId);
    static void LogTutorialStep(const std::string& step);

    // Advertisements, tickets and the seasonal offer
    static void LogNewInterstitional();
    static void LogAdClicked(bool isRewarded);
    static void LogAdWatching(const std::string& placement, bool success, bool isRewarded);
    static void LogSkipitPopup(const std::string& placement, int balance);
    /// `decision` is "close", "ad" or "skip:".
    static void LogSkipitPopupResult(const std::string& placement, const std::string& decision, int balance);
    static void LogTapUnlockHalloween();
    static void LogHallowenPopupRewardGranted();

    // Rewards, free tickets and consumables
    static void LogRewardDailyScrollOpen();
    /// `day` counts from 1.
    static void LogDailyCollected(int day);
    static void LogSkipitCollected(int number, int balance, const std::string& result);
    static void LogSkipitActivated(int number, int balance);
    static void LogConsumableObjectAcquired(const std::string& objectId, int currentAmount, int amount,
                                            const std::string& placement);
    static void LogConsumbaleObjectUsed(const std::string& objectId, int currentAmount, int amount,
                                        const std::string& placement);

    // Consent, notifications and the forced update
    static void LogOpenGdprPopup();
    static void LogPushNotificationAllowed(bool allowed);
    static void SwitchingToTheGameViaLocalNotification(const std::string& day);
    static void LogForceUpdateDisplayed();
    static void LogForceUpdateClicked();
};

}  // namespace plonx
