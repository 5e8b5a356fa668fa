/*
 * Formats lines and sends them to standard error, or, while any LogCapture lives, to every capture
 * instead. The header's templates erase their argument types and call Format, which renders the
 * text before Write takes the lock. One mutex in the journal guards the output, the capture list
 * and the threshold.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <cxxabi.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

struct Journal {
    Journal() { Output.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

    std::mutex Mutex;
    // The sink is the kind without a lock of its own, so Mutex must be held around its use.
    spdlog::logger Output{"plonx", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<LogCapture*> Captures;
    LogLevel Threshold = LogLevel::Info;
};

Journal& TheJournal() {
    // Never deleted, so that destructors of statics can still log at exit.
    static auto* const journal = new Journal();
    return *journal;
}

}  // namespace

void Log::Exception(const std::exception& error) {
    const char* mangled = typeid(error).name();
    // The demangled name comes from malloc, hence std::free. It is null on failure, and the
    // mangled name is then logged.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    Error("{}: {}", name ? name.get() : mangled, error.what());
}

void Log::Write(LogLevel level, std::string_view text) {
    // Indexed by LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Journal& journal = TheJournal();
    const std::lock_guard lock(journal.Mutex);
    for (LogCapture* capture : journal.Captures) {
        capture->Lines.push_back({level, std::string(text)});
    }
    if (journal.Captures.empty() && level >= journal.Threshold) {
        journal.Output.log(Levels[static_cast<int>(level)], text);
    }
}

void Log::SetThreshold(LogLevel level) {
    const std::lock_guard lock(TheJournal().Mutex);
    TheJournal().Threshold = level;
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

LogCapture::LogCapture() {
    const std::lock_guard lock(TheJournal().Mutex);
    TheJournal().Captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(TheJournal().Mutex);
    std::erase(TheJournal().Captures, this);
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(Lines, [&](const Line& line) { return line.Text.find(text) != std::string::npos; }));
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::ranges::count(Lines, level, &Line::Level));
}

}  // namespace engine
