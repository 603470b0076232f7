// The assert handler: logs by default, replaceable by tests.
#include "engine/Assert.h"

#include <string>

#include "engine/Log.h"

namespace prowl {
namespace {

// Keeps one handler for the whole process in a function-local static, built on first use, and
// passes failed checks to it or, while it is empty, to the error log.
AssertHandler& Handler() {
    static AssertHandler handler;
    return handler;
}

}  // namespace

void SetAssertHandler(AssertHandler handler) { Handler() = std::move(handler); }

void ReportAssert(std::string_view condition, std::string_view message, std::string_view file, int line) {
    if (const AssertHandler& h = Handler()) {
        h(condition, message, file, line);
        // A handler that returns replaces the log line.
        return;
    }
    Debug::Error("assert: " + std::string(message) + " (" + std::string(condition) + " at " + std::string(file) +
                 ":" + std::to_string(line) + ")");
}

}  // namespace prowl
