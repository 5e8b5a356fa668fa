/*
 * Fills a tile from its request, and answers presses with events that carry the same request, so
 * that a listener knows which tile was meant.
 */
#include "game/hud/menu/picker/ui_location_loader_button.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/locations/data/location_data.h"
#include "game/saves/format/save_meta.h"

namespace plonx {

void UILocationLoaderButton::Initialize(LocationRequest request) {
    _initParams = std::move(request);
    const LocationData* location = _initParams->LocationData.get();
    const ISaveMeta* save = _initParams->SaveMeta.get();
    CloseButton->GetNode().SetActive(save && !_initParams->IsPreset);
    LocationDescription->SetText(save ? save->Description() : location->Description());

    // ApplySaveMeta requires a save; without it a location is required. The location may be null
    // for a save whose place is unknown, and none of the lines here reads it in that case.
    const ISaveMeta& shown = _initParams->ApplySaveMeta ? *save : *location;
    LocationName->SetText(shown.Name);
    LocationImage->Sprite = shown.PreviewImage();

    const bool isPlain = !_initParams->ApplySaveMeta && !_initParams->IsPreset;
    BackgroundImage->Sprite = isPlain ? location->BackgroundImage() : nullptr;
    BackgroundImage->GetNode().SetActive(isPlain);
}

void UILocationLoaderButton::Awake() {
    LocationButton->OnClick.Subscribe(this, &UILocationLoaderButton::OnButtonClick);
    CloseButton->OnClick.Subscribe(this, &UILocationLoaderButton::OnCloseButtonClick);
}

}  // namespace plonx
