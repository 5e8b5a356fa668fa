/*
 * Looks up the page addresses in the settings file by key and hands them to the platform to open.
 * IsSet tests only that some text is there.
 */
#include "game/hud/menu/panels/community_links.h"

#include <algorithm>
#include <array>

#include "engine/platform/platform.h"
#include "engine/storage/settings_file.h"
#include "game/common/prelude.h"

namespace plonx {

bool CommunityLinks::IsSet(std::string_view setting) {
    return !SettingsFile::Get(setting).empty();
}

bool CommunityLinks::AreAllSet() {
    return std::ranges::all_of(std::array{Invite, Videos, ShortVideos}, &CommunityLinks::IsSet);
}

void CommunityLinks::Open(std::string_view setting) {
    Platform::OpenUrl(SettingsFile::Get(setting));
}

}  // namespace plonx
