#pragma once

#include <atomic>

#include "game/saves/files/save_file.h"
#include "game/saves/format/save_data.h"
#include "game/saves/registers/save_data_provider.h"
#include "game/saves/registers/validation_status.h"

namespace plonx {

struct SavePairPaths;

/// The saves in one folder: pairs of a meta file and a data file with one base name. `T` is SaveMeta or ModMeta.
/// It is listed when it is made and after each change that it makes itself. Names are compared exactly.
template <class T>
class BaseSaveFileRegister : public Object, public ISaveDataProvider {
public:
    /// The two files of one save. The meta file has no record if it could not be read.
    struct SaveFiles {
        std::shared_ptr<SaveFile<T>> Meta;
        std::shared_ptr<SaveFile<SaveData>> Data;
    };

    /// Raised at the end of every refresh.
    Event<> OnSaveFilesListUpdated;

    /// The meta records of the saves that could be read. A refresh replaces them with new ones.
    const std::vector<std::shared_ptr<T>>& MetaDataList() const { return _metaDataList; }
    virtual std::filesystem::path SaveFolderFullDirectory() const = 0;

    /// These find the save that is listed with this very record, or else the first whose record has the same name.
    std::optional<SaveFiles> TryToGetSaveFilesFromMeta(const T& saveMeta) const;
    std::shared_ptr<SaveFile<T>> TryToGetMetaFileFromMeta(const T& saveMeta) const;
    std::shared_ptr<SaveFile<SaveData>> TryToGetSaveDataFileFromMeta(const ISaveMeta& saveMeta) const final;

    /// The objects of the save whose files have the record's name, or null. They are read at the first call and shared
    /// until the next refresh: clone them before spawning.
    std::shared_ptr<SaveData> GetSaveFromMeta(const T& meta) const;

    ValidationErrorType CheckIsFileNameFree(const std::string& fileName) const;
    ValidationErrorType CustomConstructionCheckIsFileNameFree(const std::string& fileName) const;

    /// Writes a new save and gives its meta record as read back. The task fails, and no file of the attempt is left, if
    /// the name is taken or anything cannot be written. The objects are written on the file thread: they must be
    /// detached copies (`DetachedCopies`) that nothing changes meanwhile.
    Task<std::shared_ptr<T>> CreateSaveFile(std::shared_ptr<T> saveMeta, std::shared_ptr<SaveData> saveData);

    /// The same in place of the save of that name, if there is one, which a failure leaves as it was.
    Task<std::shared_ptr<T>> ReplaceSaveFile(std::shared_ptr<T> saveMeta, std::shared_ptr<SaveData> saveData);

    /// Writes a save, new or in the place of the one of its name, on this thread once the file work asked for before it
    /// is done: for the end of the run, when no frame is left to wait in. False, with the failure logged, if it could
    /// not be written. The list is not read again.
    bool WriteAtOnce(std::shared_ptr<T> saveMeta, std::shared_ptr<SaveData> saveData, bool replaces);

    /// These do nothing for a save that is not listed.
    Task<> DeleteSaveFile(std::shared_ptr<T> saveMeta);
    Task<> DeleteSaveFile(std::string saveName);
    Task<> DeleteAllSafeFiles();

protected:
    using Table = std::vector<SaveFiles>;

    /// As the two above; `landed`, if given, is set on the file thread once the files are written.
    Task<std::shared_ptr<T>> WriteSaveFile(std::shared_ptr<T> saveMeta, std::shared_ptr<SaveData> saveData,
                                           bool replaces, std::shared_ptr<std::atomic<bool>> landed);

    /// Lists the saves for the first time, without waiting for a frame, so that no reader meets an empty register. The
    /// final class calls it at the end of its constructor. A failure is logged.
    void ListAtOnce();
    Task<> UpdateSaveFilesListAsync();

    /// File objects for both halves of a save. Nothing is read.
    static SaveFiles FilesAt(const SavePairPaths& paths);

    /// A new table, with nothing loaded: the whole pairs in the folder.
    virtual Table LoadSaveFiles();
    /// Refines the list of a table that has just been loaded.
    virtual void UpdateMetaDataList(std::vector<std::shared_ptr<T>>& list, const Table& table);

private:
    using PairWriter = void (SavePairPaths::*)(std::string_view, std::string_view) const;

    /// The files' writing, to be done on the file thread.
    std::function<void()> WorkOf(std::shared_ptr<T> saveMeta, std::shared_ptr<SaveData> saveData, PairWriter write,
                                 std::shared_ptr<std::atomic<bool>> landed) const;
    Task<std::shared_ptr<T>> Write(std::shared_ptr<T> saveMeta, std::shared_ptr<SaveData> saveData, PairWriter write,
                                   std::shared_ptr<std::atomic<bool>> landed = nullptr);
    static PairWriter WriterOf(bool replaces);
    Task<> UpdateMetaFilesAsync(Table table);
    void Publish(Table table);
    const SaveFiles* FindByFileName(const std::string& fileName) const;
    ValidationErrorType UnlessTaken(ValidationErrorType verdict, const std::string& fileName) const;

    Table _saveFilesDict;
    std::vector<std::shared_ptr<T>> _metaDataList;
    int _lastStartedRefresh = 0;
    int _lastPublishedRefresh = 0;
};

}  // namespace plonx
