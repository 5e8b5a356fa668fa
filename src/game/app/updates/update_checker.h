#pragma once

#include <string>
#include <string_view>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"
#include "game/services/debug/forced_update_popup.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace plonx {

class CustomSceneManager;

/// Asks, each time the main menu opens, whether there is a newer version. If so it covers the menu with a popup that
/// only leads to the store. It goes with its menu, and so does a check that is still waiting.
class UpdateChecker final : public Object, public IForcedUpdatePopup {
public:
    static constexpr std::string_view TITLE_KEY = "UPDATE_POPUP_TITLE";
    static constexpr std::string_view DESCRIPTION_KEY = "UPDATE_POPUP_DESCRIPTION";
    static constexpr std::string_view UPDATE_KEY = "UPDATE_BUTTON";
    /// The setting that holds the address of the game's page in the store.
    static constexpr std::string_view StorePageSetting = "StorePageAddress";

    UpdateChecker(TemplatePtr popupPrefab, SpritePtr backSprite, CustomSceneManager& sceneManager, Canvas& canvas);

    /// Waits for the menu and for a network, and then asks.
    Task<> Init();
    void CreatePopup();
    /// Throws `std::invalid_argument` for any but the three keys.
    static std::string GetLocalised(std::string_view key);

    /// For debugging. Once the check has found no update, the checker has let go of the popup and shows nothing.
    void Simulate() override;
    void DestroyPopup() override;

    /// Lets go of what the popup would be made of.
    void Dispose();

private:
    static void UpdateApp();

    TemplatePtr _popupPrefab;
    SpritePtr _backSprite;
    Ref<Node> _root;
    Ref<CustomSceneManager> _sceneManager;
    Ref<Node> _cachedPopup;
};

}  // namespace plonx
