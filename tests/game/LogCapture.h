// LogCapture: every log line written while it lives, for exact-line checks.
#pragma once

#include <memory>

#include "engine/Log.h"

namespace prowl::test {

/// Declare it before the objects whose creation hooks log.
struct LogCapture {
    std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
    LogCapture() { Debug::AddSink(sink); }
    ~LogCapture() { Debug::RemoveSink(sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    CaptureSink* operator->() const { return sink.get(); }
};

}  // namespace prowl::test
