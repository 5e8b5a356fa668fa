#include "game/services/analytics/sdks/analytics_journal.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/storage/date_time.h"
#include "engine/storage/storage.h"
#include "game/common/prelude.h"

namespace plonx {

void AnalyticsJournalFile::Append(const AnalyticsJournalEntry& entry) {
    const std::filesystem::path path = Storage::DataFolder() / FileName;
    std::error_code error;
    if (std::filesystem::file_size(path, error) >= FullSize && !error) {
        std::filesystem::rename(path, Storage::DataFolder() / OlderFileName, error);
    }

    const Json line = Json::Object{{"time", DateTime::UtcNow().ToIsoText()},
                                   {"receiver", entry.Receiver},
                                   {"name", entry.Name},
                                   {"details", entry.Details}};
    // A plain append: losing the last line to a power cut is not worth a wait for the disk.
    std::ofstream file(path, std::ios::app);
    file << line.Text() << '\n' << std::flush;
    if (!file && !std::exchange(_hasReportedFailure, true)) {
        Log::Warning("Cannot write to {}", path.string());
    }
}

}  // namespace plonx
