// Picture geometry of UI images: fills (horizontal, vertical, radial), nine slices, aspect fitting.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backends/sdl/render/UiGeometry.h"

namespace prowl::test {
namespace {

// Checks the triangles that AppendImage produces for UI images, and the rectangle that FitAspect
// leaves, without drawing anything. A test sets up an ImageShape, appends its vertices to an empty
// list and measures that list with two helpers, bounds and area. Together they catch what one
// alone would miss: gaps and overlaps change the area, misplaced edges change the bounds. Linear
// and radial fills run as tables of named cases.
struct Box {
    // Starts inside out, so that the first vertex replaces both corners; for an empty list min
    // stays above max.
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
};

Box BoundsOf(const std::vector<UiVertex>& v) {
    Box b;
    for (const UiVertex& p : v) {
        b.min = {std::min(b.min.x, p.position.x), std::min(b.min.y, p.position.y)};
        b.max = {std::max(b.max.x, p.position.x), std::max(b.max.y, p.position.y)};
    }
    return b;
}

// Reads the list as separate triangles, three vertices each, and adds up half the cross product of
// two sides. The absolute value makes the winding irrelevant, and an area covered twice counts
// twice.
float AreaOf(const std::vector<UiVertex>& v) {
    float area = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

/// A 200 × 100 element with its pivot in the middle, drawn at (300, 200) on the screen.
ImageShape Shape() {
    ImageShape s;
    s.rectMin = {-100, -50};
    s.rectMax = {100, 50};
    return s;
}
// Moves x from -100..100 to 200..400 and y from -50..50 to 150..250, the numbers expected below.
const Affine2 Screen = Affine2::Translation({300, 200});

TEST(UiGeometry, SimpleImageIsTwoTrianglesOverTheRectangle) {
    std::vector<UiVertex> out;
    AppendImage(Shape(), Screen, out);
    ASSERT_EQ(out.size(), 6u);
    Box b = BoundsOf(out);
    EXPECT_EQ(b.min, (Vec2{200, 150}));
    EXPECT_EQ(b.max, (Vec2{400, 250}));
    EXPECT_FLOAT_EQ(AreaOf(out), 200 * 100);
}

struct LinearFill {
    const char* name;
    FillMethod method;
    // The side the fill grows from: 0 is left or bottom, 1 is right or top.
    int origin;
    float amount;
    Vec2 min, max;  // on the screen
};

class LinearFills : public testing::TestWithParam<LinearFill> {};

TEST_P(LinearFills, CutThePictureAtTheAmountFromTheOrigin) {
    const LinearFill& c = GetParam();
    ImageShape s = Shape();
    s.filled = true;
    s.method = c.method;
    s.origin = c.origin;
    s.amount = c.amount;
    s.uv = {{0, 0}, {1, 1}};
    std::vector<UiVertex> out;
    AppendImage(s, Screen, out);
    Box b = BoundsOf(out);
    EXPECT_NEAR(b.min.x, c.min.x, 1e-3f);
    EXPECT_NEAR(b.min.y, c.min.y, 1e-3f);
    EXPECT_NEAR(b.max.x, c.max.x, 1e-3f);
    EXPECT_NEAR(b.max.y, c.max.y, 1e-3f);
    // The picture is cut, not squeezed: texture coordinates follow the positions.
    for (const UiVertex& v : out) {
        // A quarter from the left ends at x = 250, where u must be 50 / 200 = 0.25; a squeezed
        // picture would have 1 there.
        EXPECT_NEAR(v.uv.x, (v.position.x - 200) / 200, 1e-5f);
        // v runs against y: the top edge, y = 250, has v = 0 and the bottom edge v = 1.
        EXPECT_NEAR(v.uv.y, 1 - (v.position.y - 150) / 100, 1e-5f);
    }
}

// The cut is the amount times the side: a quarter from the right keeps 50 of 200 units, x from 350
// to 400, and a tenth from the top keeps 10 of 100, y from 240 to 250.
INSTANTIATE_TEST_SUITE_P(Fills, LinearFills,
                         testing::Values(LinearFill{"QuarterFromLeft", FillMethod::Horizontal, 0, 0.25f, {200, 150}, {250, 250}},
                                         LinearFill{"QuarterFromRight", FillMethod::Horizontal, 1, 0.25f, {350, 150}, {400, 250}},
                                         LinearFill{"HalfFromBottom", FillMethod::Vertical, 0, 0.5f, {200, 150}, {400, 200}},
                                         LinearFill{"TenthFromTop", FillMethod::Vertical, 1, 0.1f, {200, 240}, {400, 250}},
                                         LinearFill{"Full", FillMethod::Horizontal, 0, 1.0f, {200, 150}, {400, 250}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(UiGeometry, EmptyFillDrawsNothing) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
        ImageShape s = Shape();
        s.filled = true;
        s.method = m;
        s.amount = 0;
        std::vector<UiVertex> out;
        AppendImage(s, Screen, out);
        // No vertices at all, not triangles without area.
        EXPECT_TRUE(out.empty());
    }
}

struct RadialFill {
    const char* name;
    // Where the sweep begins: 0 top, 1 right, 2 bottom, 3 left, each at the middle of that side.
    int origin;
    bool clockwise;
    float amount;
    // One more than the number of corners that the sweep passes on its way, since the border bends
    // there; ending on a corner does not count.
    int triangles;
    Vec2 min, max;  // bounds of the drawn wedge, in the element's units
};

class RadialFills : public testing::TestWithParam<RadialFill> {};

TEST_P(RadialFills, SweepFromTheOriginAlongTheBorder) {
    const RadialFill& c = GetParam();
    ImageShape s = Shape();
    s.filled = true;
    s.method = FillMethod::Radial;
    s.origin = c.origin;
    s.clockwise = c.clockwise;
    s.amount = c.amount;
    std::vector<UiVertex> out;
    AppendImage(s, Affine2{}, out);
    EXPECT_EQ(out.size(), static_cast<size_t>(c.triangles) * 3);
    // Every fan triangle starts at the centre; the sweep's share of the turn is its share
    // of the area at whole eighths, where the wedge's sides meet corners or side middles.
    for (size_t i = 0; i < out.size(); i += 3) EXPECT_EQ(out[i].position, (Vec2{0, 0}));
    // Each eighth is a triangle with sides of 100 and 50 at a right angle, 2500 units or an eighth
    // of 20000, although the rectangle is not square.
    EXPECT_NEAR(AreaOf(out), c.amount * 200 * 100, 1e-2f);
    Box b = BoundsOf(out);
    EXPECT_NEAR(b.min.x, c.min.x, 1e-3f);
    EXPECT_NEAR(b.min.y, c.min.y, 1e-3f);
    EXPECT_NEAR(b.max.x, c.max.x, 1e-3f);
    EXPECT_NEAR(b.max.y, c.max.y, 1e-3f);
}

// Half a turn clockwise from the right passes the two bottom corners and needs three triangles;
// the whole turn passes all four and needs five. An eighth from the top ends right at the
// top-right corner and needs one.
INSTANTIATE_TEST_SUITE_P(
    Fills, RadialFills,
    testing::Values(RadialFill{"EighthClockwiseFromTop", 0, true, 0.125f, 1, {0, 0}, {100, 50}},
                    RadialFill{"QuarterClockwiseFromTop", 0, true, 0.25f, 2, {0, 0}, {100, 50}},
                    RadialFill{"QuarterCounterClockwiseFromTop", 0, false, 0.25f, 2, {-100, 0}, {0, 50}},
                    RadialFill{"HalfClockwiseFromRight", 1, true, 0.5f, 3, {-100, -50}, {100, 0}},
                    RadialFill{"ThreeQuartersFromBottom", 2, true, 0.75f, 4, {-100, -50}, {100, 50}},
                    RadialFill{"WholeTurnFromLeft", 3, true, 1.0f, 5, {-100, -50}, {100, 50}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(UiGeometry, NineSliceCornersKeepTheirSizeWhenStretched) {
    ImageShape s = Shape();
    s.border = 10;
    s.uvBorder = {0.25f, 0.25f};
    std::vector<UiVertex> out;
    AppendImage(s, Affine2{}, out);
    // Nine patches of two triangles each. The check must stop the test on failure, as the first
    // six vertices are read next.
    ASSERT_EQ(out.size(), 9u * 6);
    // The bottom-left corner quad spans 10 units and a quarter of the picture.
    Box corner = BoundsOf({out.begin(), out.begin() + 6});
    EXPECT_EQ(corner.min, (Vec2{-100, -50}));
    EXPECT_EQ(corner.max, (Vec2{-90, -40}));
    for (auto it = out.begin(); it != out.begin() + 6; ++it) {
        EXPECT_LE(it->uv.x, 0.25f + 1e-6f);
        // With v running downwards, the bottom quarter of the picture is v from 0.75 to 1.
        EXPECT_GE(it->uv.y, 0.75f - 1e-6f);
    }
    EXPECT_FLOAT_EQ(AreaOf(out), 200 * 100);
}

TEST(UiGeometry, FilledNineSliceIsClippedNotSqueezed) {
    ImageShape s = Shape();
    s.border = 10;
    s.uvBorder = {0.25f, 0.25f};
    s.filled = true;
    s.amount = 0.03f;  // 6 units: inside the left corner column
    std::vector<UiVertex> out;
    AppendImage(s, Affine2{}, out);
    Box b = BoundsOf(out);
    // 0.03 × 200 = 6 units from the left edge at -100 gives -94. The cut runs through the left
    // patches of all three rows, so the area is 6 × 100.
    EXPECT_FLOAT_EQ(b.max.x, -94);
    EXPECT_FLOAT_EQ(AreaOf(out), 6 * 100);
}

TEST(UiGeometry, FitAspectCentresTheLargestFittingRectangle) {
    Vec2 min{0, 0}, max{200, 100};
    // The aspect is width over height, and the rectangle is changed in place. At 1 the height of
    // 100 allows a width of 100, leaving 50 on either side; at 2 the width of 100 allows a height
    // of 50, from 75 to 125.
    FitAspect(min, max, 1.0f);
    EXPECT_EQ(min, (Vec2{50, 0}));
    EXPECT_EQ(max, (Vec2{150, 100}));
    Vec2 tallMin{0, 0}, tallMax{100, 200};
    FitAspect(tallMin, tallMax, 2.0f);
    EXPECT_EQ(tallMin, (Vec2{0, 75}));
    EXPECT_EQ(tallMax, (Vec2{100, 125}));
}

}  // namespace
}  // namespace prowl::test
