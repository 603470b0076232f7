// The README's controls section is the control layout table, written out in English.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Catalogs.h"
#include "content/controls/ControlLayout.h"

namespace prowl {
namespace {

TEST(ControlLayout, TheReadmeShowsTheTable) {
    std::ifstream in(std::string(PROWL_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in) << "README.md not found";
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string controls = ControlsMarkdown(LoadCatalog("en"));
    EXPECT_NE(readme.str().find(controls), std::string::npos) << "README.md's controls section should read:\n" << controls;
}

}  // namespace
}  // namespace prowl
