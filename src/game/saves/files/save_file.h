#pragma once

#include <stdexcept>

#include "engine/storage/file_queue.h"
#include "engine/storage/record_json.h"
#include "game/saves/files/file_io_util.h"

namespace plonx {

/// One JSON file and the record that it holds in memory. Keep the file object alive while awaiting its tasks.
template <class T>
class SaveFile final : public Object {
public:
    /// Reads and writes nothing. The path may be a URL.
    SaveFile(const RecordFormat& serializerSettings, std::filesystem::path filePath)
        : _serializerSettings(serializerSettings), _filePath(std::move(filePath)), _fileName(_filePath.stem()) {}

    /// Without folder and extension.
    const std::string& FileName() const { return _fileName; }
    const std::filesystem::path& FilePath() const { return _filePath; }

    /// Null until it is loaded or set.
    const std::shared_ptr<T>& FileData() const { return _fileData; }
    void SetFileData(std::shared_ptr<T> fileData) { _fileData = std::move(fileData); }

    /// Writes the record as it is now. A failure fails the task, and leaves the old file as it was.
    Task<> SaveDataAsync() { co_await FileIoUtil::WriteToFileAsync(_filePath, ToJson(_fileData, _serializerSettings)); }

    /// Replaces the record with a new one read from the file. Gives false and keeps the old record if the file is
    /// missing, empty or unreadable. An unreadable one is logged as an error, and an empty one as a warning, since no
    /// write of the game leaves a file empty.
    Task<bool> TryLoadDataAsync() {
        try {
            co_return Adopt(co_await (IsUrl() ? FileIoUtil::ReadFileFromStreamingAssetsAsync(_filePath)
                                              : FileIoUtil::ReadFromFileAsync(_filePath))
                                .Taken());
        } catch (const std::exception& error) {
            LogFailure(error);
        }
        co_return false;
    }

    /// The same, reading the record on the file thread as well as the file, so that its frame pays only for taking
    /// it. For a list of many files with pictures in them. A URL is read as TryLoadDataAsync reads it.
    Task<bool> TryLoadDataOffThreadAsync() {
        if (IsUrl()) {
            co_return co_await TryLoadDataAsync();
        }
        // The work may outlive this file object, and owns what it fills.
        struct Reading {
            std::shared_ptr<T> Record;
            bool IsEmpty = false;
            std::optional<std::string> Failure;
        };
        auto reading = std::make_shared<Reading>();
        co_await FileQueue::Run([reading, path = _filePath, format = _serializerSettings] {
            try {
                const std::optional<std::string> text = FileIoUtil::ReadFromFile(path);
                if (!text) {
                    return;
                }
                reading->IsEmpty = text->empty();
                if (!reading->IsEmpty) {
                    reading->Record = FromJson<std::shared_ptr<T>>(*text, format);
                    if (!reading->Record) {
                        throw std::runtime_error("The file holds no record");
                    }
                }
            } catch (const std::exception& error) {
                reading->Record = nullptr;
                reading->Failure = error.what();
            }
        });
        if (reading->Failure) {
            LogFailure(std::runtime_error(*reading->Failure));
        } else if (reading->IsEmpty) {
            Log::Warning("{} is empty", _filePath.filename().native());
        } else if (reading->Record) {
            _fileData = std::move(reading->Record);
            co_return true;
        }
        co_return false;
    }

    /// The same, holding up the frame.
    bool TryLoadData() {
        try {
            return Adopt(IsUrl() ? FileIoUtil::ReadFileFromStreamingAssets(_filePath)
                                 : FileIoUtil::ReadFromFile(_filePath));
        } catch (const std::exception& error) {
            LogFailure(error);
        }
        return false;
    }

    /// The record stays in memory.
    void DeleteFile() const { FileIoUtil::DeleteFile(_filePath); }

private:
    bool IsUrl() const { return FileIoUtil::IsUrl(_filePath); }

    bool Adopt(const std::optional<std::string>& text) {
        if (!text) {
            return false;
        }
        if (text->empty()) {
            Log::Warning("{} is empty", _filePath.filename().native());
            return false;
        }
        auto record = FromJson<std::shared_ptr<T>>(*text, _serializerSettings);
        if (!record) {
            throw std::runtime_error("The file holds no record");
        }
        _fileData = std::move(record);
        return true;
    }

    void LogFailure(const std::exception& error) const {
        Log::Error("Cannot load {}: {}", _filePath.filename().native(), error.what());
    }

    RecordFormat _serializerSettings;
    std::filesystem::path _filePath;
    std::string _fileName;
    std::shared_ptr<T> _fileData;
};

}  // namespace plonx
