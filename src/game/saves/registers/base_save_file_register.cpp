/*
 * Keeps a table of the save pairs in a folder and changes the files behind it. Awaited writes and
 * deletions end in a refresh, which builds a new table, loads its meta files off the thread and
 * publishes it in one step; data files are read on demand. Each write is packed by `WorkOf` into
 * one function for the file queue. Some lookups go by the record and others by the file's name,
 * and the two can differ for files copied by hand.
 */
#include "game/saves/registers/base_save_file_register.h"

#include <algorithm>

#include "engine/storage/file_queue.h"
#include "engine/storage/files.h"
#include "game/saves/files/save_pair_paths.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/mod_meta.h"
#include "game/saves/format/save_meta.h"

namespace plonx {

template <class T>
auto BaseSaveFileRegister<T>::TryToGetSaveFilesFromMeta(const T& saveMeta) const -> std::optional<SaveFiles> {
    // A save that was copied by hand shares its record's name with the original, whose files are not its own.
    for (const SaveFiles& files : _saveFilesDict) {
        // Compares addresses, not contents. If "Base" was copied to "Base 2", both records say
        // "Base", and only this test leads the second record to its own files.
        if (files.Meta->FileData().get() == &saveMeta) {
            return files;
        }
    }
    // Serves records that are not in the table, such as one kept from before a refresh. The first
    // match in table order wins, and a pair whose meta file could not be read is passed over.
    for (const SaveFiles& files : _saveFilesDict) {
        if (files.Meta->FileData() && files.Meta->FileData()->Name == saveMeta.Name) {
            return files;
        }
    }
    return std::nullopt;
}

template <class T>
std::shared_ptr<SaveFile<T>> BaseSaveFileRegister<T>::TryToGetMetaFileFromMeta(const T& saveMeta) const {
    // For a save that is not found, the empty pair gives a null pointer.
    return TryToGetSaveFilesFromMeta(saveMeta).value_or(SaveFiles()).Meta;
}

template <class T>
std::shared_ptr<SaveFile<SaveData>> BaseSaveFileRegister<T>::TryToGetSaveDataFileFromMeta(
    const ISaveMeta& saveMeta) const {
    const auto* typed = dynamic_cast<const T*>(&saveMeta);
    return typed ? TryToGetSaveFilesFromMeta(*typed).value_or(SaveFiles()).Data : nullptr;
}

template <class T>
std::shared_ptr<SaveData> BaseSaveFileRegister<T>::GetSaveFromMeta(const T& meta) const {
    // Goes by the file's name, unlike the lookups above: for a copy "Base 2" whose record says
    // "Base", this gives the objects of the file "Base".
    const SaveFiles* files = FindByFileName(meta.Name);
    if (!files) {
        return nullptr;
    }
    // The objects stay in the file object, so later calls read nothing. If there are still none
    // after the attempt, the result is null and the next call tries again.
    if (!files->Data->FileData()) {
        files->Data->TryLoadData();
    }
    return files->Data->FileData();
}

template <class T>
ValidationErrorType BaseSaveFileRegister<T>::CheckIsFileNameFree(const std::string& fileName) const {
    return UnlessTaken(ValidationStatus::NameValidation(fileName), fileName);
}

template <class T>
ValidationErrorType BaseSaveFileRegister<T>::CustomConstructionCheckIsFileNameFree(const std::string& fileName) const {
    return UnlessTaken(ValidationStatus::ConstructionNameValidation(fileName), fileName);
}

template <class T>
Task<std::shared_ptr<T>> BaseSaveFileRegister<T>::CreateSaveFile(std::shared_ptr<T> saveMeta,
                                                                 std::shared_ptr<SaveData> saveData) {
    return Write(std::move(saveMeta), std::move(saveData), &SavePairPaths::Create);
}

template <class T>
Task<std::shared_ptr<T>> BaseSaveFileRegister<T>::ReplaceSaveFile(std::shared_ptr<T> saveMeta,
                                                                  std::shared_ptr<SaveData> saveData) {
    return Write(std::move(saveMeta), std::move(saveData), &SavePairPaths::Replace);
}

template <class T>
Task<> BaseSaveFileRegister<T>::DeleteSaveFile(std::shared_ptr<T> saveMeta) {
    if (const std::optional<SaveFiles> files = TryToGetSaveFilesFromMeta(*saveMeta)) {
        // The meta file goes first because the folder is listed by meta files: if the second
        // deletion fails, the data file left behind is not taken for a save.
        files->Meta->DeleteFile();
        files->Data->DeleteFile();
        co_await UpdateSaveFilesListAsync();
    }
}

template <class T>
Task<> BaseSaveFileRegister<T>::DeleteSaveFile(std::string saveName) {
    // With two records of one name, only the first listed is deleted. The pointer is passed by
    // value, which keeps the record alive while the refresh replaces the list.
    const auto found = std::ranges::find(_metaDataList, saveName, &T::Name);
    if (found != _metaDataList.end()) {
        co_await DeleteSaveFile(*found);
    }
}

template <class T>
Task<> BaseSaveFileRegister<T>::DeleteAllSafeFiles() {
    // Walks the table and not the record list, so pairs with an unreadable meta file are deleted
    // too.
    for (const SaveFiles& files : _saveFilesDict) {
        files.Meta->DeleteFile();
        files.Data->DeleteFile();
    }
    co_await UpdateSaveFilesListAsync();
}

// This calls virtual methods, which in the base class's constructor would not reach the final
// class's overrides.
template <class T>
void BaseSaveFileRegister<T>::ListAtOnce() {
    try {
        Table table = LoadSaveFiles();
        for (const SaveFiles& files : table) {
            files.Meta->TryLoadData();
        }
        Publish(std::move(table));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

template <class T>
Task<> BaseSaveFileRegister<T>::UpdateSaveFilesListAsync() {
    // The old table serves until the new one is loaded, so a save can be found at any moment.
    const int refresh = ++_lastStartedRefresh;
    // The counter is already above zero here, so `LoadSaveFiles` does not settle replacements
    // again.
    Table table = LoadSaveFiles();
    co_await UpdateMetaFilesAsync(table);
    // Refreshes can overlap. If the second ends before the first, it publishes and sets the mark
    // to 2; the first then finds that 1 is not above 2 and drops its older table.
    if (refresh > _lastPublishedRefresh) {
        _lastPublishedRefresh = refresh;
        Publish(std::move(table));
    }
}

template <class T>
auto BaseSaveFileRegister<T>::FilesAt(const SavePairPaths& paths) -> SaveFiles {
    return {std::make_shared<SaveFile<T>>(JsonConstants::DefaultSettings, paths.Meta),
            std::make_shared<SaveFile<SaveData>>(JsonConstants::DefaultSettings, paths.Data)};
}

template <class T>
auto BaseSaveFileRegister<T>::LoadSaveFiles() -> Table {
    const std::filesystem::path folder = SaveFolderFullDirectory();
    // Only at the start, when no replacement of this run can be under way.
    if (_lastStartedRefresh == 0) {
        // A failure here is logged and the listing goes on with what the folder holds.
        try {
            SavePairPaths::SettleReplacements(folder);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    Table table;
    for (const std::filesystem::path& file : FileIoUtil::GetFilesFromDirectory(folder)) {
        if (file.extension() != MetaExtension) {
            continue;
        }
        // Half a pair is not listed, so a meta file without its data file does not make its name
        // count as taken.
        if (const SavePairPaths paths(folder, file.stem()); FileExists(paths.Data)) {
            table.push_back(FilesAt(paths));
        }
    }
    return table;
}

template <class T>
void BaseSaveFileRegister<T>::UpdateMetaDataList(std::vector<std::shared_ptr<T>>&, const Table&) {}

template <class T>
auto BaseSaveFileRegister<T>::WriterOf(bool replaces) -> PairWriter {
    return replaces ? &SavePairPaths::Replace : &SavePairPaths::Create;
}

template <class T>
bool BaseSaveFileRegister<T>::WriteAtOnce(std::shared_ptr<T> saveMeta, std::shared_ptr<SaveData> saveData,
                                          bool replaces) {
    try {
        // The record is passed as a copy of the pointer because the message below still needs its
        // name. No flag is passed, as the return value tells the outcome.
        FileQueue::RunNow(WorkOf(saveMeta, std::move(saveData), WriterOf(replaces), nullptr));
        return true;
    } catch (const std::exception& error) {
        Log::Error("The save \"{}\" could not be written: {}", saveMeta->Name, error.what());
        return false;
    }
}

template <class T>
Task<std::shared_ptr<T>> BaseSaveFileRegister<T>::WriteSaveFile(std::shared_ptr<T> saveMeta,
                                                                std::shared_ptr<SaveData> saveData, bool replaces,
                                                                std::shared_ptr<std::atomic<bool>> landed) {
    return Write(std::move(saveMeta), std::move(saveData), WriterOf(replaces), std::move(landed));
}

template <class T>
std::function<void()> BaseSaveFileRegister<T>::WorkOf(std::shared_ptr<T> saveMeta, std::shared_ptr<SaveData> saveData,
                                                      PairWriter write,
                                                      std::shared_ptr<std::atomic<bool>> landed) const {
    // The meta record is read here, as it is at the call, and spelt out with the files' writing. The objects are
    // detached copies that are handed over and read by nothing else, so they are written and freed on the file thread
    // too: the frame that saves pays for none of the text of every wound.
    return [write, paths = SavePairPaths(SaveFolderFullDirectory(), saveMeta->Name),
            meta = ToJsonTape(saveMeta, JsonConstants::DefaultSettings), data = std::move(saveData),
            landed = std::move(landed)]() mutable {
        // The text is made before any file is touched, so a failure to make it leaves the files as
        // they were.
        std::string objects = ToJson(data, JsonConstants::DefaultSettings);
        // Gives up the objects before the write, so that they need not stay in memory beside their
        // text. This changes a captured value, hence the `mutable`.
        data.reset();
        (paths.*write)(meta.Text(), objects);
        // Reached only if the write did not throw, so the flag stays unset after a failure.
        if (landed) {
            *landed = true;
        }
    };
}

template <class T>
Task<std::shared_ptr<T>> BaseSaveFileRegister<T>::Write(std::shared_ptr<T> saveMeta, std::shared_ptr<SaveData> saveData,
                                                        PairWriter write, std::shared_ptr<std::atomic<bool>> landed) {
    // Copied now because the shared record could change during the waits, while the files keep the
    // name it had at the call.
    const std::string name = saveMeta->Name;
    // If this throws, the refresh is skipped and the published table stays.
    co_await FileQueue::Run(WorkOf(saveMeta, std::move(saveData), write, std::move(landed)));
    co_await UpdateSaveFilesListAsync();

    // The caller gets the listed record, not the one it passed in, so the lookup by address finds
    // it until the next refresh.
    const SaveFiles* files = FindByFileName(name);
    // This can fail although the files were written, and `landed` may then be set already.
    if (!files || !files->Meta->FileData()) {
        throw std::runtime_error(fmt::format("The save \"{}\" cannot be read back", name));
    }
    co_return files->Meta->FileData();
}

template <class T>
Task<> BaseSaveFileRegister<T>::UpdateMetaFilesAsync(Table table) {
    // The table is a copy, but its pointers lead to the same file objects, so the caller's table
    // is loaded as well.
    for (const SaveFiles& files : table) {
        co_await files.Meta->TryLoadDataOffThreadAsync();
    }
}

template <class T>
void BaseSaveFileRegister<T>::Publish(Table table) {
    std::vector<std::shared_ptr<T>> list;
    for (const SaveFiles& files : table) {
        // A pair with an unreadable meta file is left out of the list but stays in the table, so
        // its name still counts as taken.
        if (files.Meta->FileData()) {
            list.push_back(files.Meta->FileData());
        }
    }
    // The hook sees the new list and table before they are moved into place, and listeners of the
    // event find both already replaced.
    UpdateMetaDataList(list, table);
    _saveFilesDict = std::move(table);
    _metaDataList = std::move(list);
    OnSaveFilesListUpdated.Fire();
}

template <class T>
auto BaseSaveFileRegister<T>::FindByFileName(const std::string& fileName) const -> const SaveFiles* {
    // The result points into the table, so it must not be kept across a wait: the next `Publish`
    // replaces the table.
    const auto found =
        std::ranges::find(_saveFilesDict, fileName, [](const SaveFiles& f) { return f.Meta->FileName(); });
    return found == _saveFilesDict.end() ? nullptr : &*found;
}

template <class T>
ValidationErrorType BaseSaveFileRegister<T>::UnlessTaken(ValidationErrorType verdict,
                                                         const std::string& fileName) const {
    // A fault in the name itself comes first. A valid "Base" becomes `WrongName` if a file "Base"
    // is listed, as of the last published table.
    const bool isTaken = verdict == ValidationErrorType::ValidationCorrect && FindByFileName(fileName) != nullptr;
    return isTaken ? ValidationErrorType::WrongName : verdict;
}

// The members are defined in this source file, so a register of any other type needs its own line
// here to link.
template class BaseSaveFileRegister<SaveMeta>;
template class BaseSaveFileRegister<ModMeta>;

}  // namespace plonx
