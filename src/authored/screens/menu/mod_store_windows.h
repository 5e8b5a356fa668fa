#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class AudioController;
class DownloadedPage;
class ModStoreWindow;
class NotInternetConnection;

/// The mod store: the release list with the mod of the day, and the page of one mod. It plays its own song.
ModStoreWindow& BuildModStoreWindow(UiBuilder screen, AudioController& song);
/// The installed mods, with their updates.
DownloadedPage& BuildDownloadedPage(UiBuilder screen);
/// The notice that the store needs a network.
NotInternetConnection& BuildNoConnectionWindow(UiBuilder screen);

}  // namespace plonx
