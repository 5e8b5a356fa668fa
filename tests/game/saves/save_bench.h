#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/functions_tools/tool_bench.h"
#include "game/saves/registers/save_register.h"
#include "game/saves/service/save_service.h"

namespace plonx {

/// The real meadow, with short ways to its saves.
class SaveBench : public ToolBench {
protected:
    /// With a blank preview, so that nothing is drawn.
    void Save(const std::string& name, bool isAutoSave = false);
    void Load(const std::string& name, bool applyFullSave = true);

    /// Null if it is not listed.
    static std::shared_ptr<SaveMeta> MetaOf(const std::string& name,
                                            const SaveRegister& saves = Service<SaveRegister>());
    static std::vector<std::string> SaveNames();
    /// The names of all files in a folder of the data folder, sorted.
    std::vector<std::string> FilesIn(const std::string& folder) const;
    /// Puts a plain file in the folder's place, so that every write into it fails.
    void Block(const std::string& folder) const;
    void Unblock(const std::string& folder) const;

    /// The first text on the screen that starts like this, or an empty one.
    static std::string ShownText(std::string_view start);
    /// Types over the name that a panel proposes, and presses Enter.
    void SubmitName(const std::string& name);
};

}  // namespace plonx
