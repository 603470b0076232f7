// The main of every test program: a failed PROWL_ASSERT fails the test that made it.
#include <gtest/gtest.h>

#include <string>

#include "support/AssertCapture.h"

namespace prowl::test {

void FailOnAssert() {
    SetAssertHandler([](std::string_view condition, std::string_view message, std::string_view file, int line) {
        ADD_FAILURE_AT(std::string(file).c_str(), line) << "PROWL_ASSERT(" << condition << "): " << message;
    });
}

}  // namespace prowl::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    prowl::test::FailOnAssert();
    return RUN_ALL_TESTS();
}
