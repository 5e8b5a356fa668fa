#pragma once

#include "game/common/signals.h"

namespace engine {
class TextField;
class UiImage;
class UiRect;
}  // namespace engine

namespace plonx {

class ModSaveRegister;
class SaveService;

/// Lets the player name a selection of objects, and stores it as a construction for the object library.
class CreateCustomConstructionPopup final : public Component {
public:
    static constexpr const char* InitialInputText = "Construction ";

    Ref<TextField> _inputField;
    Ref<UiImage> _imageMod;
    TemplatePtr _popupPrefab;
    /// Kept above the on-screen keyboard.
    Ref<UiRect> _flexibleZone;

    void SetActive(bool state) { GetNode().SetActive(state); }
    void OnCreateModFileRequest(const UiSignals::CreateNewModRequest& request);
    /// Saves under the name in the field. Does nothing while a construction is being written.
    Task<> OnSaveClicked();

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Update() override;

    void ShowSaved(const std::string& name);

    SaveService* _saveService = nullptr;
    ModSaveRegister* _modSaveRegister = nullptr;
    UiSignals::CreateNewModRequest _request;
    Task<> _write;
};

}  // namespace plonx
