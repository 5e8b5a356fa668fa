/*
 * Reads, writes, lists and creates whole text files, and fetches packaged ones by request. The
 * task versions work through the file queue or an HTTP request, while the plain ones hold up the
 * caller. Each read drops a leading byte-order mark before the text is handed on. The folder
 * versions put the data folder in front and pass on to the directory versions.
 */
#include "game/saves/files/file_io_util.h"

#include "engine/net/http.h"
#include "engine/storage/file_queue.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"

namespace plonx {
namespace {

using Path = FileIoUtil::Path;
using Text = std::optional<std::string>;

// No text stays no text, but a file that holds just the mark becomes an empty text, which callers
// can tell from a missing file.
Text WithoutByteOrderMark(Text text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    if (text && text->starts_with(Mark)) {
        text->erase(0, Mark.size());
    }
    return text;
}

Text TextOf(HttpResponse response) {
    // Checked before the body is taken, so that an error reply is not mistaken for the file's
    // text.
    response.RequireSuccess();
    return WithoutByteOrderMark(std::move(response.Body));
}

// A save's text is megabytes: it is moved out of the reading task, never copied.
Task<Text> ReadLocal(Owner, Path path) {
    co_return WithoutByteOrderMark(co_await FileQueue::Read(path).Taken());
}

// The request is taken by value, so the coroutine keeps its own copy after the caller's temporary
// is gone.
Task<Text> Download(Owner, HttpRequest request) {
    co_return TextOf(co_await Http::Send(request));
}

}  // namespace

Path FileIoUtil::CurrentDataPath() {
    return Storage::DataFolder();
}

std::vector<Path> FileIoUtil::GetFilesFromDirectory(const Path& directory) {
    // Without this, listing a folder that was never made would be an error instead of an empty
    // list.
    std::filesystem::create_directories(directory);
    return ListFiles(directory);
}

std::vector<Path> FileIoUtil::GetFilesFromFolder(const Path& subDirectory) {
    return GetFilesFromDirectory(CurrentDataPath() / subDirectory);
}

Task<> FileIoUtil::WriteToFileAsync(const Path& path, std::string data) {
    return FileQueue::Write(path, std::move(data));
}

Task<Text> FileIoUtil::ReadFromFileAsync(const Path& path) {
    return ReadLocal(RunOwner(), path);
}

Text FileIoUtil::ReadFromFile(const Path& path) {
    return WithoutByteOrderMark(ReadFile(path));
}

bool FileIoUtil::IsUrl(const Path& path) {
    // Needs the path as it was given, since normalizing it would turn the double slash into a
    // single one.
    return path.native().find("://") != std::string::npos;
}

Task<Text> FileIoUtil::ReadFileFromStreamingAssetsAsync(const Path& url) {
    return Download(RunOwner(), {.Url = url});
}

Text FileIoUtil::ReadFileFromStreamingAssets(const Path& url) {
    return TextOf(Http::SendAndWait({.Url = url}));
}

void FileIoUtil::DeleteFile(const Path& path) {
    RemoveFile(path);
}

std::optional<Path> FileIoUtil::CreateFileInDirectory(const Path& directory, const std::string& name,
                                                      const std::string& extension) {
    return CreateFile(PathInDirectory(directory, name, extension));
}

std::optional<Path> FileIoUtil::CreateFileInFolder(const Path& subDirectory, const std::string& name,
                                                   const std::string& extension) {
    return CreateFileInDirectory(CurrentDataPath() / subDirectory, name, extension);
}

Path FileIoUtil::PathInDirectory(const Path& directory, const std::string& name, std::string_view extension) {
    const std::string fileName = name + std::string(extension);
    // The name is tested apart from the extension, because an empty name with ".sm" would give the
    // file name ".sm".
    if (name.empty() || !IsPlainFileName(fileName)) {
        throw std::invalid_argument("A file name must not be empty, or hold '/' or NUL");
    }
    return directory / fileName;
}

FileInfo FileIoUtil::GetFileInfo(const Path& path) {
    if (!FileExists(path)) {
        return {};
    }
    return {true, std::filesystem::file_size(path), std::filesystem::last_write_time(path)};
}

std::optional<Path> FileIoUtil::CreateFile(const Path& path) {
    // Comes before the write, which would otherwise empty an existing file.
    if (FileExists(path)) {
        return std::nullopt;
    }
    WriteFile(path, "");
    return path;
}

}  // namespace plonx
