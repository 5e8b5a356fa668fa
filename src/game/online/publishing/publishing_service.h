#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "game/common/prelude.h"
#include "game/online/mods/bundle_loader.h"
#include "game/online/mods/mod_data.h"

namespace plonx {

class AuthorisationService;

/// The player's own mods on the game server: the uploads of new mods and revisions, hiding and publishing again, and
/// the list of what the player has put up. Every request carries the account's token as its bearer, taken at the call.
class PublishingService final : public Object {
public:
    PublishingService(IBundleLoader& myModService, AuthorisationService& authorisationService);

    // The uploads are prepared and handed back unsent, for the upload screen to send and judge. Those of an existing
    // mod throw `RequestError` for an id that cannot be one part of an address.
    engine::HttpRequest CreateMod(IModDataPtr mod, std::vector<std::uint8_t> screenshotPng, std::string modText);
    engine::HttpRequest UpdateMod(IModDataPtr mod, std::vector<std::uint8_t> screenshotPng, std::string modText);
    /// Sends a rejected mod again, with its change message.
    engine::HttpRequest UpgradeMod(IModDataPtr mod, std::vector<std::uint8_t> screenshotPng, std::string modText);

    /// Hides the mod from the store at once. True once the server took it; fails with the request's error otherwise.
    Task<bool> RemoveFromStore(std::string modId);
    /// True once the server took it; fails with the request's error otherwise.
    Task<bool> ReturnToStore(std::string modId);
    /// The player's mods, which the publishing state below then reads. A failure leaves the lists as they were.
    Task<std::vector<IModDataPtr>> GetMyMods(int page);

    /// Published when the last list holds the mod, whatever its state on the server.
    PrepublishStatus GetPrepublishStatus(std::string_view modId) const;
    /// The mod's state in the last list; `Created` for one that is not in it.
    EntityStatus CheckPublishStatus(std::string_view modId) const;
    bool HasPublished(std::string_view title) const;
    std::optional<PublishingMeta> GetModeInfo(std::string_view title) const;
    /// The first upload prepared for a mod of this name, or null.
    IModDataPtr GetTemplateInfo(std::string_view title) const;
    /// One entry for each of the player's mods listed since the start, a mod listed twice twice.
    const std::vector<PublishingMeta>& MetaRegister() const { return _metaRegister; }

private:
    engine::HttpRequest Prepare(HttpMethod method, std::string address, const IModDataPtr& mod,
                                std::vector<std::uint8_t> screenshotPng, std::string modText);
    engine::HttpRequest Bare(HttpMethod method, std::string address) const;
    const IModData* Listed(std::string_view modId) const;

    std::vector<PublishingMeta> _metaRegister;
    IBundleLoader& _myModService;
    std::vector<IModDataPtr> _cachedList;
    std::vector<IModDataPtr> _templateRegister;
    AuthorisationService& _authorisationService;
};

}  // namespace plonx
