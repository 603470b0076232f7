// AssertCapture: collects failed PROWL_ASSERTs for a test that provokes them on purpose.
#pragma once

#include <string>
#include <vector>

#include "engine/Assert.h"

namespace prowl::test {

/// The handler of every test program: a failed assert fails the running test.
void FailOnAssert();

/// While it lives, failed asserts are recorded instead of failing the test; afterwards the
/// test-wide handler is back.
class AssertCapture {
public:
    AssertCapture() {
        SetAssertHandler([this](std::string_view, std::string_view message, std::string_view, int) {
            messages.emplace_back(message);
        });
    }
    ~AssertCapture() { FailOnAssert(); }
    AssertCapture(const AssertCapture&) = delete;
    AssertCapture& operator=(const AssertCapture&) = delete;

    std::vector<std::string> messages;
};

}  // namespace prowl::test
