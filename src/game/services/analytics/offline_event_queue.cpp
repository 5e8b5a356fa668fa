/*
 * Keeps waiting events in a deque mirrored to a JSON file, and hands them to the delivery callback
 * from the front once sending is possible. Construction loads the file and arms a flush task; each
 * append saves the whole list and arms the task again if it has ended. The task waits until the
 * queue is open and the network reachable, then drains the deque and saves what is left.
 */
#include "game/services/analytics/offline_event_queue.h"

#include <utility>

#include "engine/platform/platform.h"
#include "engine/storage/file_queue.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "game/services/analytics/sdks/analytics_sdks.h"

namespace plonx {
namespace {

// The file holds an array such as [{"Item1":"start","Item2":{"level":"3"}}]. Renaming these
// members would make entries left by an earlier run unreadable.
constexpr const char* KeyMember = "Item1";
constexpr const char* ParametersMember = "Item2";

const Json& RequiredMember(const Json& entry, const char* name) {
    const Json* member = entry.Find(name);
    if (!member) {
        throw JsonError(fmt::format("An entry has no \"{}\"", name));
    }
    return *member;
}

// The name and text are taken by value so that they live in the coroutine while the write is
// suspended. A failed write is only logged, and the entries stay in memory.
Task<> WriteQueueFile(Owner, std::string fileName, std::string text) {
    try {
        co_await FileQueue::Write(Storage::DataFolder() / fileName, std::move(text));
    } catch (const std::exception& error) {
        Log::Warning("The analytics queue {} cannot be written: {}", fileName, error.what());
    }
}

}  // namespace

OfflineEventQueue::OfflineEventQueue(std::string fileName, Deliver deliver)
    : _fileName(std::move(fileName)), _deliver(std::move(deliver)) {
    LoadLogs();
    ArmFlush();
}

bool OfflineEventQueue::CanSend() const {
    return _isOpen && Platform::IsNetworkReachable();
}

void OfflineEventQueue::Append(const std::string& key, const AnalyticsParameters& parameters) {
    Enqueue(key, parameters);
    SaveLogs();
    ArmFlush();
}

void OfflineEventQueue::Enqueue(const std::string& key, const AnalyticsParameters& parameters) {
    const Json entry = Json::Object{{KeyMember, key}, {ParametersMember, ToJsonMembers(parameters)}};
    _offlineLogs.push_back({key, parameters, entry.Text()});
}

void OfflineEventQueue::LoadLogs() {
    try {
        const Json entries = Json::Parse(ReadFile(Storage::DataFolder() / _fileName).value_or("[]"));
        for (const Json& entry : entries.AsArray()) {
            AnalyticsParameters parameters;
            for (const Json::Member& parameter : RequiredMember(entry, ParametersMember).AsObject()) {
                parameters.emplace_back(parameter.Key, parameter.Value.AsString());
            }
            Enqueue(RequiredMember(entry, KeyMember).AsString(), parameters);
        }
    } catch (const std::exception& error) {
        Log::Warning("The analytics queue {} cannot be read, and starts empty: {}", _fileName, error.what());
        // One bad entry discards those read before it too, so the queue starts either with the
        // whole file or with nothing.
        _offlineLogs.clear();
    }
}

void OfflineEventQueue::SaveLogs() const {
    std::string entries;
    for (const Entry& entry : _offlineLogs) {
        // Entries A and B become "A,B" and are then wrapped as "[A,B]"; an empty queue is written
        // as "[]".
        entries.append(entries.empty() ? "" : ",").append(entry.Text);
    }
    WriteQueueFile(this, _fileName, '[' + entries + ']');
}

void OfflineEventQueue::ArmFlush() {
    if (_flush.IsDone()) {
        _flush = FlushWhenPossible();
    }
}

Task<> OfflineEventQueue::FlushWhenPossible() {
    // If sending stops being possible halfway through a push, entries remain and the loop waits
    // again. Events appended meanwhile are picked up here as well.
    while (!_offlineLogs.empty()) {
        co_await Until([this] { return CanSend(); });
        PushOfflineLogs();
    }
}

void OfflineEventQueue::PushOfflineLogs() {
    // An entry leaves the deque only after its delivery, so one that could not be sent stays at
    // the front and the order is kept.
    while (!_offlineLogs.empty() && PushLog(_offlineLogs.front())) {
        _offlineLogs.pop_front();
    }
    SaveLogs();
}

bool OfflineEventQueue::PushLog(const Entry& entry) const {
    if (!CanSend()) {
        return false;
    }
    _deliver(entry.Key, entry.Parameters);
    return true;
}

}  // namespace plonx
