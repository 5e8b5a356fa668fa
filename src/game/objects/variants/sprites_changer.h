#pragma once

#include <vector>

#include "game/objects/components/savable_part.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

class ObjectController;
struct ObjectImagesDataLibrary;

class SpriteSaverInitializationModel final : public Model<SpriteSaverInitializationModel, ISavableInitializationModel> {
};

class SpriteSaverRuntimeModel final : public Model<SpriteSaverRuntimeModel, ISavableRuntimeModel> {
public:
    /// The id of the look that is shown.
    int ID = 0;

    void Members(Archive& saved) override;
};

/// Gives a new object the look that was last chosen in the library, and a loaded one the look it was saved with.
class SpritesChanger final : public SavablePart<SpriteSaverInitializationModel, SpriteSaverRuntimeModel> {
public:
    /// In the order of each look's sprites.
    std::vector<Ref<SpriteRenderer>> _spriteRenderer;
    Ref<ObjectController> _controller;

    int InitializationPriority() const override { return -2; }
    void Validate() override;

private:
    std::shared_ptr<SpriteSaverRuntimeModel> CreateRuntimeModel() override;
    void ApplyModels() override;
    const ObjectImagesDataLibrary* FindLibrary() const;
};

}  // namespace plonx
