// Images, sprites and the inspected fields of UI components.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace prowl {
namespace {

using test::MakeBox;
using test::MakeCanvas;

// Checks how images keep their fill amount in range, how sprites accept or refuse pixels and
// regions, and how component fields are read and written by name. The named path goes from a
// component's Type() through FindField to a FieldInfo, whose read and write work on text. Refusals
// are observed in two ways: by the value or null that comes back, and by the message a CaptureSink
// picks up from the log. A sink has to be added before the call that logs, and is removed at the
// end of its test.
struct FillCase {
    const char* name;
    float written;
    float read;
};
class ImageFill : public testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, ClampsEveryWriteIntoZeroToOne) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto* bar = MakeBox(w, canvas, "hp", {0, 0}, {200, 20}).Get<Image>();
    bar->type = ImageType::Filled;
    bar->SetFillAmount(GetParam().written);
    EXPECT_FLOAT_EQ(bar->FillAmount(), GetParam().read);

    // Scenarios write the same field by name, through the same clamp.
    bar->SetFillAmount(0.5f);
    const FieldInfo* field = bar->Type().FindField("fillAmount");
    ASSERT_NE(field, nullptr);
    // A number out of range is not an error: writing 1.7 succeeds and stores 1. The bar was put
    // back to 0.5, a value no case expects, so the read below passes only if this write took
    // effect.
    ASSERT_TRUE(field->write(*bar, FormatFloat(GetParam().written)));
    EXPECT_FLOAT_EQ(bar->FillAmount(), GetParam().read);
    // Reading by name gives the stored value and not the text that was written, so "1.7" comes
    // back as FormatFloat(1).
    EXPECT_EQ(field->read(*bar), FormatFloat(GetParam().read));
}

INSTANTIATE_TEST_SUITE_P(Values, ImageFill,
                         testing::Values(FillCase{"AboveOne", 1.7f, 1}, FillCase{"BelowZero", -0.2f, 0},
                                         FillCase{"Inside", 0.45f, 0.45f}, FillCase{"One", 1, 1},
                                         FillCase{"Zero", 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Image, AddingOneFillsTheBarAndNotANumberIsRefused) {
    World w;
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);
    auto* bar = MakeBox(w, MakeCanvas(w, "C"), "thr", {0, 0}, {200, 20}).Get<Image>();
    bar->SetFillAmount(0.3f);
    // 0.3 + 1 = 1.3, which is clamped to a full bar.
    bar->SetFillAmount(bar->FillAmount() + 1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    // NaN compares false with both ends of the range, so it needs its own check besides the clamp.
    // The refused write leaves the previous 1 in place, and the message names the object.
    bar->SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    EXPECT_TRUE(capture->Contains("Image: thr refused a fill amount that is not a number"));
    Debug::RemoveSink(capture);
}

TEST(Sprite, ChecksPixelsAndRegions) {
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);
    // 2 × 2 pixels of four bytes need 16, so 15 is one byte short. The result is null, and the log
    // gives the sprite's name with both figures.
    EXPECT_EQ(Sprite::FromPixels("short", 2, 2, std::vector<uint8_t>(15)), nullptr);
    EXPECT_TRUE(capture->Contains("Sprite: short has 15 bytes for 2x2 RGBA pixels"));

    auto sheet = Sprite::FromPixels("sheet", 4, 2, std::vector<uint8_t>(32, 255));
    ASSERT_NE(sheet, nullptr);
    // 4 × 2 × 4 = 32 bytes fit exactly, and a sprite made from pixels shows its whole area.
    EXPECT_EQ(sheet->ShownRect(), (PixelRect{0, 0, 4, 2}));
    // The region starts at column 2 and is 2 wide, so it ends exactly at the sheet's width of 4.
    auto right = Sprite::Region(sheet, "right", {2, 0, 2, 2});
    ASSERT_NE(right, nullptr);
    // A region has the sheet's full pixels and not a cut-out; ShownRect tells which part of them
    // to show.
    EXPECT_EQ(right->rgba, sheet->rgba);
    EXPECT_EQ(right->ShownRect(), (PixelRect{2, 0, 2, 2}));
    // 3 + 2 = 5 goes past the 4 columns, and such a region is refused rather than trimmed.
    EXPECT_EQ(Sprite::Region(sheet, "outside", {3, 0, 2, 2}), nullptr);
    Debug::RemoveSink(capture);
}

TEST(Image, NativeSizeTakesTheSpritesPixels) {
    World w;
    auto& box = MakeBox(w, MakeCanvas(w, "C"), "Icon", {0, 0}, {10, 10});
    auto* img = box.Get<Image>();
    img->sprite = Sprite::FromPixels("gold", 64, 48, std::vector<uint8_t>(64 * 48 * 4, 255));
    img->SetNativeSize();
    // The size delta is replaced by the sprite's 64 × 48 pixels, whatever the box measured before.
    EXPECT_EQ(box.Get<RectTransform>()->sizeDelta, (Vec2{64, 48}));
    // As text, a sprite field reads as the sprite's name.
    EXPECT_EQ(img->Type().FindField("sprite")->read(*img), "gold");
}

/// Reads and writes a field by "Type.field" as scenarios do.
std::string Read(GameObject& o, std::string_view type, std::string_view field) {
    Component* c = o.GetByTypeName(type);
    // A missing component or field becomes text that names it, so a failed comparison shows what
    // was not found.
    if (!c) return "<no " + std::string(type) + ">";
    const FieldInfo* f = c->Type().FindField(field);
    return f ? f->read(*c) : "<no field " + std::string(field) + ">";
}
// False can mean a missing component, a missing field or a write that the field refused; the
// lookup stops at the first null.
bool Write(GameObject& o, std::string_view type, std::string_view field, std::string_view text) {
    Component* c = o.GetByTypeName(type);
    const FieldInfo* f = c ? c->Type().FindField(field) : nullptr;
    return f && f->write(*c, text);
}

TEST(UIInspection, MainFieldsAreReachableByName) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto& label = w.Spawn("lvtext", &canvas);
    label.Add<Text>([](Text& t) { t.text = "Lv 3"; });
    auto& exp = w.Spawn("exp", &canvas);
    exp.Add<RectTransform>();
    exp.Add<Slider>();
    auto& eat = MakeBox(w, canvas, "eatButton", {0, 0}, {80, 80});
    eat.Add<Button>();
    auto& banner = w.Spawn("banner", &canvas);
    banner.Add<RawImage>();

    EXPECT_EQ(Read(label, "Text", "text"), "Lv 3");
    EXPECT_TRUE(Write(label, "Text", "text", "等级 4"));
    EXPECT_EQ(label.Get<Text>()->text, "等级 4");

    EXPECT_TRUE(Write(exp, "Slider", "value", "0.25"));
    EXPECT_EQ(Read(exp, "Slider", "value"), "0.25");
    // Above the slider's maximum of 1 the write still succeeds, and the value read back is the
    // clamped one.
    EXPECT_TRUE(Write(exp, "Slider", "value", "3"));
    EXPECT_EQ(Read(exp, "Slider", "value"), "1");

    EXPECT_TRUE(Write(eat, "RectTransform", "sizeDelta", "0 0"));
    EXPECT_EQ(Read(eat, "RectTransform", "size"), "0 0");
    // size is worked out from the layout, so it can be read but not written; sizeDelta, set above,
    // is the field that changes it.
    EXPECT_FALSE(Write(eat, "RectTransform", "size", "5 5"));
    EXPECT_TRUE(Write(eat, "RectTransform", "localScale", "0 0 0"));
    EXPECT_EQ(eat.LocalScale(), Vec3::Zero());
    EXPECT_EQ(Read(eat, "Button", "interactable"), "true");
    EXPECT_TRUE(Write(eat, "Button", "interactable", "false"));
    EXPECT_FALSE(eat.Get<Button>()->interactable);

    // The enabled switch can be written by name on an Image and on a Canvas alike.
    EXPECT_TRUE(Write(eat, "Image", "enabled", "false"));
    EXPECT_FALSE(eat.Get<Image>()->IsEnabled());
    EXPECT_TRUE(Write(canvas, "Canvas", "enabled", "false"));
    EXPECT_FALSE(canvas.Get<Canvas>()->IsEnabled());
    EXPECT_EQ(Read(canvas, "Canvas", "sortingOrder"), "0");
    EXPECT_EQ(Read(banner, "RawImage", "color"), "1 1 1 1");
}

}  // namespace
}  // namespace prowl
