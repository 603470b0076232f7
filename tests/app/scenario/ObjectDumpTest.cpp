// The dump of an object is valid JSON whatever bytes its names and texts hold.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenario/ObjectDump.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

TEST(ObjectDump, EscapesBytesThatAreNotUtf8) {
    Prefs::Install(nullptr);
    World w;
    // In turn: valid text, a three-byte sequence cut after two, a lone continuation byte, an
    // overlong slash, the surrogate U+D800, U+110000 just past the last code point, and a Latin-1
    // letter.
    const struct {
        std::string bytes, dumped;
    } cases[] = {
        {"游戏层", "游戏层"},
        {"cut\xE6\xB8", "cut\\xE6\\xB8"},
        {"stray\x80", "stray\\x80"},
        {"overlong\xC0\xAF", "overlong\\xC0\\xAF"},
        {"surrogate\xED\xA0\x80", "surrogate\\xED\\xA0\\x80"},
        {"beyond\xF4\x90\x80\x80", "beyond\\xF4\\x90\\x80\\x80"},
        {"latin1 caf\xE9!", "latin1 caf\\xE9!"},
    };
    for (const auto& c : cases) {
        GameObject& o = w.Spawn(c.bytes);
        o.SetTag(c.bytes);
        o.Add<Text>([&](Text& t) { t.text = c.bytes; });
        // parse throws on invalid JSON and undoes one level of escaping, so the values compared
        // hold a single backslash before each x.
        nlohmann::json dumped = nlohmann::json::parse(DumpObject(o));
        EXPECT_EQ(dumped["name"], c.dumped);
        EXPECT_EQ(dumped["tag"], c.dumped);
        EXPECT_EQ(dumped["components"][0]["fields"]["text"], c.dumped);
    }
}

}  // namespace
}  // namespace prowl
