// UiGeometry: the triangles of UI pictures on the screen (simple, nine-sliced and filled images).
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Image.h"

namespace prowl {

/// A UI vertex in screen pixels (origin bottom-left), its texture coordinate and colour.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A region of a texture: u to the right, v downwards from the picture's top row, as
/// pictures are stored.
struct UvRect {
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};
};

/// What to draw of one picture in an element's rectangle (element units, y up).
struct ImageShape {
    Vec2 rectMin, rectMax;
    UvRect uv;
    Color color = Color::White();
    /// Nine-slice corners that keep their size when the rectangle stretches: `border` in
    /// element units and `uvBorder` the same corners as texture fractions. Zero for none.
    float border = 0;
    Vec2 uvBorder;
    bool filled = false;
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

/// Appends the shape's triangles (three vertices each) mapped to the screen by `toScreen`.
/// Horizontal and vertical fills cut the picture at `amount` of its width or height from
/// the origin side; a radial fill is a fan from the centre sweeping `amount` of a turn from
/// the origin, clockwise or not, its edge running along the rectangle's border.
void AppendImage(const ImageShape& shape, const Affine2& toScreen, std::vector<UiVertex>& out);

/// The largest rectangle of the picture's aspect (width / height) centred in the given one.
void FitAspect(Vec2& rectMin, Vec2& rectMax, float aspect);

}  // namespace prowl
