#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log, on standard error. Any thread may write to it.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Logs an exception that the caller has handled. It does not count as escaped.
    static void Exception(const std::exception& error);
    static void Write(LogLevel level, std::string_view text);

    /// Lines below this level are not printed. A `LogCapture` still sees them.
    static void SetThreshold(LogLevel level);

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Collects the lines that are logged while it exists, in place of printing them.
class LogCapture {
public:
    struct Line {
        LogLevel Level;
        std::string Text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines hold the text.
    int Count(std::string_view text) const;
    int Count(LogLevel level) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    std::vector<Line> Lines;
};

}  // namespace engine
