// Every caption of every scene, shown or hidden, laid out with the game's font in the language
// drawn, stays inside its element: a one-line label across, a wrapped text down.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "backends/sdl/render/Font.h"
#include "backends/sdl/render/TextLayout.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/SceneSweep.h"

namespace prowl::test {
namespace {

// Glyph boxes may reach a little past the pen's advance (italic overhangs, bearings).
constexpr float Slack = 3;

std::string Overflows(GameSession& session, const Font& font, GlyphAtlas& atlas, const std::string& scene) {
    std::string out;
    std::vector<TextQuad> quads;
    const UISystem& ui = session.GetWorld().Service<UISystem>();
    for (GameObject* o : session.GetWorld().AllObjects())
        for (const Text* text : o->GetAll<Text>()) {
        std::optional<UILayout> layout = ui.LayoutOf(*o);
        if (text->text.empty() || !layout) continue;
        // A panel hidden by a zero scale is laid out as it shows: one unit a pixel.
        const float area = std::fabs(layout->toScreen.Determinant());
        const std::string drawn = text->Drawn();
        TextBlock block;
        block.text = drawn;
        block.fontSize = static_cast<float>(text->fontSize);
        block.pixelsPerUnit = area > 1e-6f ? std::sqrt(area) : 1.0f;
        block.alignment = text->alignment;
        block.wrap = text->wrap;
        block.lineSpacing = text->lineSpacing;
        block.rectMin = layout->rectMin;
        block.rectMax = layout->rectMax;
        quads.clear();
        LayoutText(block, font, atlas, quads);
        for (const TextQuad& q : quads) {
            const bool across = q.min.x < block.rectMin.x - Slack || q.max.x > block.rectMax.x + Slack;
            const bool down = text->wrap && (q.min.y < block.rectMin.y - Slack || q.max.y > block.rectMax.y + Slack);
            if (across || down) {
                out += scene + ": " + o->Name() + " \"" + drawn + "\" overflows its " +
                       std::to_string(static_cast<int>(block.rectMax.x - block.rectMin.x)) + " x " +
                       std::to_string(static_cast<int>(block.rectMax.y - block.rectMin.y)) + "\n";
                break;
            }
        }
        }
    return out;
}

class CaptionFit : public testing::TestWithParam<const char*> {};

TEST_P(CaptionFit, EveryCaptionStaysInsideItsElement) {
    std::string error;
    std::unique_ptr<Font> font = Font::LoadDefault(error);
    if (!error.empty()) GTEST_SKIP() << error;  // the measures are the real font's
    GlyphAtlas atlas([&](uint32_t cp, int px) { return font->Rasterize(cp, px); });
    PlayerSettings settings;
    settings.language = GetParam();
    std::string overflows;
    ForEachScene(settings, [&](GameSession& session, const std::string& scene) {
        overflows += Overflows(session, *font, atlas, scene);
        // Free roam shows one task card at a time, under "sonPos": each in turn.
        World& w = session.GetWorld();
        GameObject* anchor = w.Find("sonPos");
        for (int n = 1; anchor && n <= 7; ++n) {
            GameObject& card = w.Instantiate(*Templates::Load("task" + std::to_string(n)), {}, Quat::Identity(), anchor);
            session.Tick(1.0f / 60);
            overflows += Overflows(session, *font, atlas, scene + " task" + std::to_string(n));
            w.Destroy(card);
            session.Tick(1.0f / 60);
        }
    });
    EXPECT_TRUE(overflows.empty()) << overflows;
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFit, testing::Values("zh", "en"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
}  // namespace prowl::test
