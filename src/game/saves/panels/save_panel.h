#pragma once

#include "engine/render/textures/texture.h"
#include "game/common/prelude.h"

namespace engine {
class TextField;
class UiImage;
}  // namespace engine

namespace plonx {

class SaveRegister;
class SaveService;
class ScreenshotService;

/// Lets the player name a save of the location, and writes it. It hides itself before its first frame.
class SavePanel final : public Component {
public:
    static constexpr int ScreenshotWidth = 320;
    static constexpr int ScreenshotHeight = 240;
    static constexpr const char* DefaultFileName = "Scene ";

    Ref<TextField> nameField;
    Ref<UiImage> previewImage;
    TemplatePtr _popupPrefab;

    Event<bool> OnEnabledStateChanged;
    /// The save is on the disk, and the panel has closed.
    Event<> OnSaveSucceeded;
    /// The player closed the panel without saving.
    Event<> OnSaveDiscarded;
    /// The name was refused or the write failed. The panel has said so, and stays open for another try.
    Event<> OnSaveFailed;

    /// Showing it proposes a name and takes the save's picture.
    void ChangeIsEnabledState(bool state);
    void HidePanel() { ChangeIsEnabledState(false); }
    /// Saves under the name in the field. Does nothing while a save is being written.
    Task<> TryToSaveData();
    /// Hides the panel and raises `OnSaveDiscarded`.
    void Discard();

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override;

    void ReportFailure(std::string_view message);

    SaveRegister* _saveRegister = nullptr;
    SaveService* _saveService = nullptr;
    ScreenshotService* _screenshotService = nullptr;
    TexturePtr _savedScreenshotTexture;
    Task<> _write;
};

}  // namespace plonx
