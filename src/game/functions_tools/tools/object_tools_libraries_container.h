#pragma once

#include <map>
#include <vector>

#include "game/functions_tools/tools/abstract_tool_data.h"
#include "game/objects/spawning/spawn_contracts.h"

namespace plonx {

class AbstractSpawnableToolData;

/// A group of the tool panel.
enum class ToolType { none = -1, Cleaning = 0, Binding = 1, Conductors = 2, MagicTap = 3, Scene = 4 };

/// The tools of one group.
struct ObjectToolsLibrary {
    /// The icon of the group's button.
    SpritePtr UiSprite;
    plonx::ToolType ToolType = plonx::ToolType::none;
    std::string PathForTutorial;

    /// In the order shown.
    std::vector<ToolDataContainerPtr> Tools;

    const std::vector<ToolDataContainerPtr>& GetAllData() const { return Tools; }
};

using ObjectToolsLibraryPtr = std::shared_ptr<ObjectToolsLibrary>;

/// The whole catalogue of tools.
class ObjectToolsLibrariesContainer final : public ISpawnableToolCatalogue {
public:
    /// The label that naming an object puts above it.
    TemplatePtr NamePanelPrefab;

    /// The light that makes an object glow.
    TemplatePtr GlowLightPrefab;

    /// Active while the player has chosen none. It is in no library.
    ToolDataContainerPtr DefaultTool;

    /// In the order of `ToolType`.
    std::vector<ObjectToolsLibraryPtr> DataLibrariesList;

    /// Builds the look-ups anew. Throws `std::invalid_argument` for two libraries of one type.
    void Initialize();

    /// Throws `std::out_of_range` for a type without a library.
    const std::vector<ToolDataContainerPtr>& GetDataByType(ToolType toolType) const;
    std::shared_ptr<ISpawnableObjectParams> GetSpawnableToolDataById(const std::string& id) const override;
    const ToolDataContainerPtr& GetDefaultTool() const { return DefaultTool; }

    const std::map<ToolType, ObjectToolsLibraryPtr>& DataLibrariesDictionary() const { return _libraries; }
    const std::vector<std::shared_ptr<AbstractSpawnableToolData>>& SpawnableToolDataList() const { return _spawnable; }

private:
    void InitializeDictionaries();

    std::map<ToolType, ObjectToolsLibraryPtr> _libraries;
    std::vector<std::shared_ptr<AbstractSpawnableToolData>> _spawnable;
};

}  // namespace plonx
