#pragma once

#include <string>

namespace plonx {

/// One operation for each event of the VMR data service. They go to its client at once, whatever the network.
class VMREventsHelper {
public:
    /// From now on, each loss of focus is reported.
    static void Initialize();

    // Launch and consent
    static void SendLaunchOpened(bool anonymous);
    static void SendGameStart(float seconds);
    static void SendTouDisplayed();
    static void SendTouAccept(bool accepted);
    static void SendAdConsentChange(bool value);
    static void SendAythorizationDscord();

    // Gameplay
    static void SendLaunchNewScene(const std::string& locationId, float seconds);
    static void SendFirstMenuUse();
    static void SendFirstObjectPull();
    static void SendObjectPull(const std::string& objectName);
    static void SendFirstToolUse();
    static void SendFirstModDownload();
    static void SendFirstVideoRecorded();
    static void SendFirstModeUpload();
    static void SendFirstVideoShared();
    static void SendSceneSave(const std::string& locationId);
    static void SendSceneExit();
    static void SendDownloadCC();
    static void LogSaveCC();
    static void LogUploadCC();
    static void SendModStoreOpend();
    static void SendModStorePagination();
    static void SendOpenDailyRewardGallery();
    static void SendCollectedItemFromGallery(int index);
    static void SenTutorialStep(const std::string& step);

    // Advertisements and tickets
    static void SendInterstitionalDisplayed();
    static void SendVideoRvStarted();
    static void SendVideoRvFinished();
    static void SendVideoAdClicked(const std::string& kind);
    static void SendHallowenPopupTapRewardLaunch();
    static void SendHallowenPopupRewardGranted();
    static void SendSkipIt(const std::string& name);
    static void SendFretickets(const std::string& name);

    // System
    static void SendFPS(float fps);
    static void SendPushNotificationAllowed(bool allowed);
    static void SendPushNotificationReturn(const std::string& day);
    static void SendForceUpdateShown();
    static void SendForceUpdateConfirmed();
};

}  // namespace plonx
