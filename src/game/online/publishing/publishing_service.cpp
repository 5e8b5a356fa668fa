/*
 * Builds the requests that put the player's mods on the server, and answers questions about their
 * state from lists kept in memory. Uploads are assembled from a common base and returned unsent,
 * while hiding, restoring and listing run here as tasks. GetMyMods fills the cached list and the
 * meta register, which the status queries read, so before its first success they report nothing as
 * published. The template register is separate: it fills as uploads are prepared.
 */
#include "game/online/publishing/publishing_service.h"

#include "game/online/account/authorisation_service.h"
#include "game/online/requests/network_consts.h"
#include "game/online/requests/network_utils.h"

namespace plonx {
namespace {

constexpr std::string_view FilePartType = "application/octet-stream";

// Segment turns the id into a single part of the address and is where an unusable id is refused.
// The suffix is appended as given, and without one the address is that of the mod itself.
std::string ModAddress(std::string_view modId, std::string_view suffix = {}) {
    return NetworkConsts::ServerRoot() + std::string(NetworkConsts::GetModInfo) + NetworkUtils::Segment(modId) +
           std::string(suffix);
}

}  // namespace

PublishingService::PublishingService(IBundleLoader& myModService, AuthorisationService& authorisationService)
    : _myModService(myModService), _authorisationService(authorisationService) {}

engine::HttpRequest PublishingService::Bare(HttpMethod method, std::string address) const {
    // Sent even when the player is logged out, so that the server answers for itself.
    return {.Method = method,
            .Url = std::move(address),
            .Headers = {{"authorization", "Bearer " + _authorisationService.TokenInternal()}},
            .MaxBodySize = NetworkUtils::MaxAnswerSize};
}

engine::HttpRequest PublishingService::Prepare(HttpMethod method, std::string address, const IModDataPtr& mod,
                                               std::vector<std::uint8_t> screenshotPng, std::string modText) {
    engine::HttpRequest request = Bare(method, std::move(address));
    // Recorded before anything is sent, so GetTemplateInfo also finds uploads that later fail or
    // are never sent. A second attempt with the same mod adds a second entry.
    _templateRegister.push_back(mod);
    // The texts are copied out of the mod now, so later edits to it do not reach this request. A
    // mod named "Base" sends the files "Base.png" and "Base.json".
    request.Parts = {
        {.Name = "title", .Content = mod->Name},
        {.Name = "description", .Content = mod->Description},
        {.Name = "screenshot",
         .Content = std::string(screenshotPng.begin(), screenshotPng.end()),
         .FileName = mod->Name + ".png",
         .ContentType = std::string(FilePartType)},
        {.Name = "mod",
         .Content = std::move(modText),
         .FileName = mod->Name + ".json",
         .ContentType = std::string(FilePartType)},
    };
    return request;
}

engine::HttpRequest PublishingService::CreateMod(IModDataPtr mod, std::vector<std::uint8_t> screenshotPng,
                                                 std::string modText) {
    return Prepare(HttpMethod::Post, NetworkConsts::ServerRoot() + std::string(NetworkConsts::GetModPageItems), mod,
                   std::move(screenshotPng), std::move(modText));
}

engine::HttpRequest PublishingService::UpdateMod(IModDataPtr mod, std::vector<std::uint8_t> screenshotPng,
                                                 std::string modText) {
    // The address is built before Prepare runs, so an id that is refused leaves the template
    // register untouched.
    engine::HttpRequest request = Prepare(HttpMethod::Post, ModAddress(mod->Id, NetworkConsts::UpdateMod), mod,
                                          std::move(screenshotPng), std::move(modText));
    request.Parts.push_back({.Name = "releaseNote", .Content = mod->UpdateDescription});
    return request;
}

engine::HttpRequest PublishingService::UpgradeMod(IModDataPtr mod, std::vector<std::uint8_t> screenshotPng,
                                                  std::string modText) {
    // The address is the same as for UpdateMod; the server tells the two apart by the PUT method
    // and the extra changeMessage part.
    engine::HttpRequest request = Prepare(HttpMethod::Put, ModAddress(mod->Id, NetworkConsts::UpdateMod), mod,
                                          std::move(screenshotPng), std::move(modText));
    request.Parts.push_back({.Name = "releaseNote", .Content = mod->UpdateDescription});
    request.Parts.push_back({.Name = "changeMessage", .Content = mod->UnblockDescription});
    return request;
}

Task<bool> PublishingService::RemoveFromStore(std::string modId) {
    // A failed request leaves by exception, so the line below is reached on success only. The
    // cached list is not touched, and the status queries keep their old answers until the next
    // GetMyMods.
    co_await NetworkUtils::Send(this, Bare(HttpMethod::Delete, ModAddress(modId)), {});
    co_return true;
}

Task<bool> PublishingService::ReturnToStore(std::string modId) {
    engine::HttpRequest request = Bare(HttpMethod::Post, ModAddress(modId, NetworkConsts::RestoreMod));
    request.Headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    co_await NetworkUtils::Send(this, std::move(request), {});
    co_return true;
}

Task<std::vector<IModDataPtr>> PublishingService::GetMyMods(int page) {
    ModListViewData listed = co_await _myModService.GetMyBundleList(page, _authorisationService.TokenInternal());
    // Replaces the previous page instead of adding to it. After page 2 is fetched, a mod that was
    // on page 1 alone is no longer found by Listed, though its entry in the meta register remains.
    _cachedList = std::move(listed.ModData);
    for (const IModDataPtr& mod : _cachedList) {
        _metaRegister.push_back({.FileName = mod->Name,
                                 .ID = mod->Id,
                                 .Label = mod->Name,
                                 .PrepublishStatus = PrepublishStatus::Published});
    }
    co_return _cachedList;
}

// The pointer is borrowed from the cached list, so it must not be kept across a GetMyMods call,
// which may free the mod.
const IModData* PublishingService::Listed(std::string_view modId) const {
    const auto mod =
        std::ranges::find_if(_cachedList, [modId](const IModDataPtr& listed) { return listed->Id == modId; });
    return mod == _cachedList.end() ? nullptr : mod->get();
}

PrepublishStatus PublishingService::GetPrepublishStatus(std::string_view modId) const {
    return Listed(modId) ? PrepublishStatus::Published : PrepublishStatus::Unpublished;
}

EntityStatus PublishingService::CheckPublishStatus(std::string_view modId) const {
    const IModData* mod = Listed(modId);
    return mod ? mod->Status : EntityStatus::Created;
}

// Returns a copy of the earliest entry with this label. Since the register only grows, a title
// listed again later still yields the first entry.
std::optional<PublishingMeta> PublishingService::GetModeInfo(std::string_view title) const {
    const auto meta = std::ranges::find(_metaRegister, title, &PublishingMeta::Label);
    return meta == _metaRegister.end() ? std::nullopt : std::optional(*meta);
}

// Looks at all mods listed since the start, where GetPrepublishStatus looks at the last page
// alone, so the two can differ for the same mod.
bool PublishingService::HasPublished(std::string_view title) const {
    const std::optional<PublishingMeta> meta = GetModeInfo(title);
    return meta && !meta->ID.empty();
}

IModDataPtr PublishingService::GetTemplateInfo(std::string_view title) const {
    // Compares the name the shared record has now, not the one it had when the upload was
    // prepared.
    const auto mod = std::ranges::find_if(_templateRegister,
                                          [title](const IModDataPtr& prepared) { return prepared->Name == title; });
    return mod == _templateRegister.end() ? nullptr : *mod;
}

}  // namespace plonx
