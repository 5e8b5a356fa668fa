#include "game/online/requests/network_consts.h"

#include "engine/storage/settings_file.h"
#include "engine/storage/storage.h"

namespace plonx {

std::string NetworkConsts::ServerRoot() {
    std::string root = engine::SettingsFile::Get("ServerRoot");
    while (root.ends_with('/')) {
        root.pop_back();
    }
    return root;
}

std::string NetworkConsts::DeeplinkRoot() {
    return engine::SettingsFile::Get("DeeplinkRoot");
}

std::string NetworkConsts::PackagedAddress(std::string_view fileName) {
    return "file://" + (engine::Storage::PackagedFolder() / fileName).string();
}

}  // namespace plonx
