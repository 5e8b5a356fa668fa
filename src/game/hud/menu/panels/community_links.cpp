#include "game/hud/menu/panels/community_links.h"

#include <algorithm>
#include <array>

#include "engine/platform/platform.h"
#include "engine/storage/settings_file.h"
#include "game/app/common/prelude.h"

namespace plonx {

bool CommunityLinks::AreAllSet() {
    return std::ranges::none_of(std::array{Invite, Videos, ShortVideos},
                                [](std::string_view setting) { return SettingsFile::Get(setting).empty(); });
}

void CommunityLinks::Open(std::string_view setting) {
    Platform::OpenUrl(SettingsFile::Get(setting));
}

}  // namespace plonx
