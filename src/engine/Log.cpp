// Logging sinks and the global switch.
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace prowl {
namespace {

// Sends each line to stderr, then to the open file, then to the added sinks, all held in one
// shared state. The Debug calls pass their line with a level to Emit, which drops it while the
// switch is off. Only sinks receive the level.
struct LogState {
    bool enabled = true;
    bool terminal = true;
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::ofstream file;
};

LogState& State() {
    // Built on first use, so logging already works while other static objects are being
    // constructed.
    static LogState s;
    return s;
}

void Emit(LogLevel level, std::string_view line) {
    LogState& s = State();
    if (!s.enabled) return;
    if (s.terminal) {
        // Written by length, since a string_view need not end in a zero.
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.is_open()) {
        s.file << line << '\n';
        // Flushed per line, so the lines before a crash reach the file.
        s.file.flush();
    }
    // A sink must not add or remove sinks from Write, as that would upset this loop.
    for (auto& sink : s.sinks) sink->Write(level, line);
}

}  // namespace

void CaptureSink::Write(LogLevel, std::string_view line) { lines_.emplace_back(line); }

bool CaptureSink::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void Debug::Log(std::string_view line) { Emit(LogLevel::Info, line); }
void Debug::Warn(std::string_view line) { Emit(LogLevel::Warning, line); }
void Debug::Error(std::string_view line) { Emit(LogLevel::Error, line); }
void Debug::SetEnabled(bool on) { State().enabled = on; }
bool Debug::Enabled() { return State().enabled; }
void Debug::AddSink(std::shared_ptr<LogSink> sink) { State().sinks.push_back(std::move(sink)); }
void Debug::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& v = State().sinks;
    v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}
void Debug::SetTerminal(bool on) { State().terminal = on; }
bool Debug::OpenFile(const std::string& path) {
    auto& f = State().file;
    // Opening a stream that is already open fails, so the old file goes first, even if the new one
    // then cannot be opened.
    if (f.is_open()) f.close();
    f.open(path, std::ios::app);
    return f.is_open();
}
void Debug::CloseFile() { State().file.close(); }

}  // namespace prowl
