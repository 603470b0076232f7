// Keyboard keys: held, pressed and released per frame, and key names.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/input/Input.h"

namespace prowl {
namespace {

/// "H" held, "P" pressed this frame, "R" released this frame, "-" none.
std::string KeyState(Key k) {
    // Letters are added in the fixed order H, P, R, so a key that has just gone down reads "HP"
    // and the tests can compare whole strings.
    std::string s;
    if (Input::GetKey(k)) s += "H";
    if (Input::GetKeyDown(k)) s += "P";
    if (Input::GetKeyUp(k)) s += "R";
    return s.empty() ? "-" : s;
}

TEST(Keyboard, KeyHeldAcrossFramesIsPressedOnceAndReleasedOnce) {
    World w;
    auto& input = w.Service<Input>();
    std::vector<std::string> seen;
    // Posted before the first frame, so frame 0 already reads "HP". Frames 1 and 2 read "H", the
    // release posted ahead of frame 3 makes it "R", and frame 4 reads "-".
    input.PressKey(Key::W);
    for (int frame = 0; frame < 5; ++frame) {
        if (frame == 3) input.ReleaseKey(Key::W);
        w.RunFrames(1);
        seen.push_back(KeyState(Key::W));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"HP", "H", "H", "R", "-"}));
}

TEST(Keyboard, ATapWithinOneFrameIsHeldForOneFrame) {
    World w;
    auto& input = w.Service<Input>();
    // Both taps are posted before a frame runs. Changes to the same key are spread over successive
    // frames, one each, so no tap is lost: press, release, press, release, then nothing.
    input.PressKey(Key::Space);
    input.ReleaseKey(Key::Space);
    input.PressKey(Key::Space);
    input.ReleaseKey(Key::Space);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        w.RunFrames(1);
        seen.push_back(KeyState(Key::Space));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"HP", "R", "HP", "R", "-"}));
}

/// Reads the key in Update and LateUpdate; a key posted between them waits for the next frame.
class KeyReader : public Behaviour {
    PROWL_COMPONENT(KeyReader, Behaviour)
public:
    std::vector<std::string> seen;
    void Update() override {
        seen.push_back("U" + KeyState(Key::E));
        // Runs in every Update, after that hook's own reading. LateUpdate of the same frame must
        // still see the old state, which is what tells a per-frame snapshot from live input.
        Input::Current().PressKey(Key::E);
    }
    void LateUpdate() override { seen.push_back("L" + KeyState(Key::E)); }
};

TEST(Keyboard, EveryHookOfAFrameReadsTheSameKeys) {
    World w;
    auto& reader = w.Spawn("Reader").Add<KeyReader>();
    w.RunFrames(2);
    // Frame 1 reads "-" in both hooks although the press was posted between them; frame 2 reads
    // "HP" in both.
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"U-", "L-", "UHP", "LHP"}));
}

TEST(Keyboard, ReleaseAllLetsEveryHeldKeyGo) {
    World w;
    auto& input = w.Service<Input>();
    input.PressKey(Key::A);
    input.PressKey(Key::LeftShift);
    // The keys have to be down for a frame first, so that ReleaseAll has held keys to let go. Its
    // effect also shows only after the next frame.
    w.RunFrames(1);
    input.ReleaseAll();
    w.RunFrames(1);
    EXPECT_EQ(KeyState(Key::A), "R");
    EXPECT_EQ(KeyState(Key::LeftShift), "R");
}

struct NameCase {
    const char* text;
    // Empty when the text names no key.
    std::optional<Key> key;
};
class KeyNames : public testing::TestWithParam<NameCase> {};

TEST_P(KeyNames, ReadBackTheirKeys) {
    EXPECT_EQ(KeyFromName(GetParam().text), GetParam().key);
    // Lower-case "w" finds Key::W, but the key's own name is "W", so that case is checked in one
    // direction only. Testing the optional first keeps the cases without a key from being
    // dereferenced.
    if (GetParam().key && std::string_view(GetParam().text) != "w") {
        EXPECT_EQ(KeyName(*GetParam().key), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, KeyNames,
                         testing::Values(NameCase{"W", Key::W}, NameCase{"w", Key::W}, NameCase{"7", Key::Digit7},
                                         NameCase{"Space", Key::Space}, NameCase{"F11", Key::F11},
                                         NameCase{"LeftShift", Key::LeftShift}, NameCase{"Escape", Key::Escape},
                                         NameCase{"Jump", std::nullopt}, NameCase{"", std::nullopt}));

}  // namespace
}  // namespace prowl
