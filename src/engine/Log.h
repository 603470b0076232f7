// Logging: lines written exactly as given, one global switch, terminal/file/capture sinks.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <memory>

namespace prowl {

enum class LogLevel { Info, Warning, Error };

/// Where log lines go. Sinks are called on the main thread only.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

/// Keeps every line in memory; tests and the scenario runner read it back.
class CaptureSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

/// The game's log. Lines are written exactly as the caller gives them: a tag followed
/// directly by its message, no separator or timestamp added.
class Debug {
public:
    static void Log(std::string_view line);
    static void Warn(std::string_view line);
    static void Error(std::string_view line);

    /// The global switch (the host can turn all logging off). Default on.
    static void SetEnabled(bool on);
    static bool Enabled();

    /// Sinks: the terminal sink (stderr) is installed by default.
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void SetTerminal(bool on);
    /// Appends lines to a file; returns false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
};

}  // namespace prowl
