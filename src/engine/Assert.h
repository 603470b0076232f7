// PROWL_ASSERT: engine misuse that must not pass silently, reported through a replaceable handler.
#pragma once

#include <functional>
#include <string_view>

namespace prowl {

/// Receives a failed check: the condition as written, what went wrong, and where.
using AssertHandler = std::function<void(std::string_view condition, std::string_view message,
                                         std::string_view file, int line)>;

/// Replaces the handler; an empty handler restores the default, which logs an error line
/// ("assert: MESSAGE (CONDITION at FILE:LINE)") and lets the caller go on. Tests install one
/// that fails the test.
void SetAssertHandler(AssertHandler handler);
void ReportAssert(std::string_view condition, std::string_view message, std::string_view file, int line);

}  // namespace prowl

/// True when `condition` holds; otherwise reports it and is false, so the caller can return:
/// `if (!PROWL_ASSERT(parent != this, "an object cannot be its own parent")) return;`
#define PROWL_ASSERT(condition, message) \
    ((condition) ? true : (::prowl::ReportAssert(#condition, (message), __FILE__, __LINE__), false))
