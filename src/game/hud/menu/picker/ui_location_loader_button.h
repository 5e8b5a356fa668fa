#pragma once

#include <memory>

#include "game/common/prelude.h"
#include "game/locations/building/location_load_params.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

/// A tile's request. It is told from an equal one by its identity.
using LocationRequest = std::shared_ptr<const LocationLoadParams>;

/// One tile of the picker: a location, a preset or a save.
class UILocationLoaderButton final : public Component {
public:
    Ref<UiText> LocationName;
    Ref<UiText> LocationDescription;
    Ref<UiImage> LocationImage;
    /// Shown only for a plain location.
    Ref<UiImage> BackgroundImage;
    Ref<UiButton> LocationButton;
    /// Deletes. Shown only for a player's own save.
    Ref<UiButton> CloseButton;

    Event<LocationRequest> OnButtonClickEvent;
    Event<LocationRequest> OnCloseButtonClickEvent;

    const LocationRequest& InitParams() const { return _initParams; }
    void Initialize(LocationRequest request);
    void OnButtonClick() { OnButtonClickEvent.Fire(_initParams); }
    void OnCloseButtonClick() { OnCloseButtonClickEvent.Fire(_initParams); }

private:
    void Awake() override;

    LocationRequest _initParams;
};

/// The parts of a tile for a player's construction. No picker shows one.
class UICostructionLoaderButton final : public Component {
public:
    Ref<UiButton> Button;
    Ref<UiImage> Image;
    Ref<UiText> Nametext;
    Ref<UiText> DescriptionText;
    Ref<UiText> UploadDateText;
};

}  // namespace plonx
