/*
 * Unpacks an in-memory ZIP archive into the data folder, yielding a frame after each extracted
 * entry so that the work is spread out.
 */
#include "game/app/startup/preloader_scene.h"

#include "engine/storage/storage.h"
#include "engine/storage/zip_archive.h"

namespace plonx {

Routine PreloaderScene::ProcessZipFile() {
    if (!_text) {
        Log::Error("TextAsset is null.");
        co_return;
    }
    const ZipArchive archive(*_text);
    for (std::size_t entry = 0; entry < archive.EntryCount(); ++entry) {
        // An entry with an empty name is skipped and costs no frame.
        if (!archive.EntryName(entry).empty()) {
            Log::Info("Extracted: {}", archive.Extract(entry, Storage::DataFolder()).string());
            co_await NextFrame();
        }
    }
}

}  // namespace plonx
