// Quen_PopUI: a message shown until its button; an empty one closes at once.
#include "game/offers/Quen_PopUI.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/LogCapture.h"

namespace prowl::test {
namespace {

struct Pop {
    // Declared before the world, so it captures from the first spawn until the world has been
    // destroyed.
    LogCapture log;
    World w;
    GameObject& root = w.Spawn("PopUI");
    Ref<GameObject> alive{root};
    Text& text = w.Spawn("text", &root).Add<Text>();
    Button& ok = w.Spawn("okBtn", &root).Add<Button>();
    // Comes last because its setup reads ok and text through this, and both must be bound by then.
    Quen_PopUI& pop = root.Add<Quen_PopUI>([this](Quen_PopUI& p) {
        p.okBtn = ok;
        p.text = text;
    });
};

TEST(Quen_PopUI, ShowsItsMessageUntilItsButton) {
    Pop p;
    p.pop.SetText("金币不足");
    EXPECT_EQ(p.text.text, "金币不足");
    EXPECT_TRUE(p.log->Contains("PopUI 传入了 金币不足"));
    // Frames alone must not close it; only the button may.
    p.w.RunFrames(2);
    EXPECT_TRUE(p.alive);
    p.ok.Click();
    p.w.RunFrames(1);
    EXPECT_FALSE(p.alive);
}

TEST(Quen_PopUI, AnEmptyMessageClosesItAtOnce) {
    Pop p;
    p.pop.SetText("");
    // The frame lets the object's removal take effect before alive is read.
    p.w.RunFrames(1);
    EXPECT_TRUE(p.log->Contains("PopUI 传入了空字符串"));
    EXPECT_FALSE(p.alive);
}

}  // namespace
}  // namespace prowl::test
