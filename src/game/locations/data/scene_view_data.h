#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/textures/sprite.h"
#include "game/common/lockable_item_data.h"
#include "game/common/prelude.h"

namespace engine {
struct ShapeProfile;
}

namespace plonx {

/// A background.
class ParallaxData final : public ILockableItemData {
public:
    std::string Name;
    /// The key of its locks.
    std::string ID;
    /// Has a `ParallaxController` on its root.
    TemplatePtr ParallaxControllerPrefab;
    /// The picture on its button in the picker.
    SpritePtr ButtonView;
    /// Of the location's grid while this background is shown.
    Color GridColor;
};

/// A look of the ground.
struct EnvironmentViewData {
    std::shared_ptr<const ShapeProfile> SpriteShape;
};

/// An ambient loop.
struct AudioData {
    AudioClipPtr AudioClip;
};

/// The stamps that a preset's tile can bear.
struct PresetStampData {
    std::vector<SpritePtr> StampSprite;
};

/// A look that a running location can be switched to. Without a ground look or a loop, the current one stays.
struct SceneViewData {
    /// Written into saves, so it never changes once shipped.
    std::string Id;
    std::shared_ptr<plonx::ParallaxData> ParallaxData;
    std::shared_ptr<plonx::EnvironmentViewData> EnvironmentViewData;
    std::shared_ptr<plonx::AudioData> AudioData;

    /// For authoring: gives the view a fresh id.
    void UpdateId();
};

/// The scene views, in the order in which they are offered.
struct SceneViewDataLibrary {
    std::vector<std::shared_ptr<SceneViewData>> ListSceneViewData;
};

}  // namespace plonx
