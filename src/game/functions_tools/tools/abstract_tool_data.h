#pragma once

#include <memory>
#include <string>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace plonx {

/// The run-time record of a tool. Its exact class decides which service carries the tool out.
class AbstractToolData {
public:
    /// The values that a kind of tool adds, which its record and its container both have. None by default.
    struct Settings {};

    std::string Name;
    SpritePtr UiSprite;

    virtual ~AbstractToolData() = default;

    /// Whether choosing the tool puts the HUD into tool mode.
    virtual bool IsToolModeRequired() const { return true; }
};

using ToolDataPtr = std::shared_ptr<AbstractToolData>;

/// The authored entry of a tool, as the tool panel lists it.
class AbstractToolDataContainer {
public:
    std::string Name;
    SpritePtr UiSprite;

    virtual ~AbstractToolDataContainer() = default;

    /// Null until `UpdateData`.
    virtual ToolDataPtr AbstractToolData() const = 0;

    /// Builds the record from the entry's own fields. It is the last step of authoring an entry.
    virtual void UpdateData() = 0;

protected:
    template <class Data>
    std::shared_ptr<Data> MakeRecord() const {
        auto record = std::make_shared<Data>();
        record->Name = Name;
        record->UiSprite = UiSprite;
        return record;
    }
};

using ToolDataContainerPtr = std::shared_ptr<AbstractToolDataContainer>;

}  // namespace plonx
