// The README's controls section is the control layout table, written out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/controls/ControlLayout.h"

namespace prowl {
namespace {

TEST(ControlLayout, TheReadmeShowsTheTable) {
    std::ifstream in(std::string(PROWL_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in) << "README.md not found";
    std::stringstream readme;
    readme << in.rdbuf();
    EXPECT_NE(readme.str().find(ControlsMarkdown()), std::string::npos)
        << "README.md's controls section should read:\n" << ControlsMarkdown();
}

}  // namespace
}  // namespace prowl
