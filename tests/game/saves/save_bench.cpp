/*
 * Drives saving and loading in a running game through its own services and waits for each task to
 * end, so that a test can go on at once with the result. The name helpers read the register's
 * list, the file helpers read the data folder itself, and a test can compare the two. The last two
 * work on the screen.
 */
#include "game/saves/save_bench.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "engine/ui/graphics/ui_text.h"

namespace plonx {

void SaveBench::Save(const std::string& name, bool isAutoSave) {
    // A save that fails by throwing does so out of this wait, where a test can catch it.
    Game.Await(Service<SaveService>().SaveToSaveFile(name, Texture::Create(4, 3), isAutoSave));
}

void SaveBench::Load(const std::string& name, bool applyFullSave) {
    Game.Await(Service<SaveService>().LoadFromSaveFile(MetaOf(name), &Service<SaveRegister>(), applyFullSave));
}

std::shared_ptr<SaveMeta> SaveBench::MetaOf(const std::string& name, const SaveRegister& saves) {
    const auto found = std::ranges::find(saves.MetaDataList(), name, &SaveMeta::Name);
    return found == saves.MetaDataList().end() ? nullptr : *found;
}

std::vector<std::string> SaveBench::SaveNames() {
    std::vector<std::string> names;
    for (const auto& meta : Service<SaveRegister>().MetaDataList()) {
        names.push_back(meta->Name);
    }
    return names;
}

std::vector<std::string> SaveBench::FilesIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : ListFiles(Game.DataFolder() / folder)) {
        names.push_back(file.filename());
    }
    return names;
}

void SaveBench::Block(const std::string& folder) const {
    // A file cannot be written where a directory stands, so the folder goes first, with all it
    // holds.
    std::filesystem::remove_all(Game.DataFolder() / folder);
    WriteFile(Game.DataFolder() / folder, "");
}

void SaveBench::Unblock(const std::string& folder) const {
    RemoveFile(Game.DataFolder() / folder);
}

std::string SaveBench::ShownText(std::string_view start) {
    for (const UiText* label : Scenes::FindComponents<UiText>()) {
        if (label->Text().starts_with(start)) {
            return label->Text();
        }
    }
    return {};
}

void SaveBench::SubmitName(const std::string& name) {
    // Control is released before the typing, so that the letters are not taken as further
    // shortcuts.
    Game.KeyDown(Key::Control);
    Game.PressKey(Key::A);
    Game.KeyUp(Key::Control);
    Game.Type(name);
    Game.PressKey(Key::Enter);
    Game.Wait(0.2f);
}

}  // namespace plonx
