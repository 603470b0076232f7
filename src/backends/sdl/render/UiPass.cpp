// UI drawing: the canvases' draw list turned into textured triangles, text from the glyph atlas.
#include "backends/sdl/render/UiPass.h"

#include <cmath>
#include <cstddef>

#include "backends/sdl/render/Shaders.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UISystem.h"

namespace prowl {

// Turns the world's UI draw list and the overlay panels into one vertex array plus a list of draw
// commands, then uploads and draws both. Init must succeed before Draw or Warm, which rely on its
// GL objects. Build refills the arrays through AddItem and AddOverlay: each shape calls Mark to
// open or reuse a command, appends triangles, then sets that command's count. The clip and catalog
// members carry the current item's context between these steps. Text commands carry texture 0,
// which Draw replaces with the glyph atlas once UploadAtlas has run.
bool UiPass::Init(bool gles, std::string& error) {
    if (!program_.Build("ui", shaders::UiVertex, shaders::UiFragment, gles, error)) return false;
    screen_ = program_.Uniform("uScreen");
    texture_ = program_.Uniform("uTexture");
    vao_ = MakeVertexArray();
    buffer_ = MakeBuffer();
    glBindVertexArray(vao_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    // The vertex array records whichever buffer is bound when an attribute pointer is set, so both
    // must be bound before these calls.
    auto attribute = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 4, offsetof(UiVertex, color));
    glBindVertexArray(0);

    std::string fontError;
    font_ = Font::LoadDefault(fontError);
    if (!fontError.empty()) Debug::Warn("render: " + fontError + "; texts use the built-in font (Latin letters only)");
    const Font* font = font_.get();
    // The rasteriser keeps a raw pointer to the font, so font_ must stay unchanged for as long as
    // the atlas may call it. Without a font, AddText returns before it reaches the atlas.
    atlas_ = std::make_unique<GlyphAtlas>([font](uint32_t cp, int px) { return font->Rasterize(cp, px); });
    return true;
}

namespace {
// Two missing clips are equal, and a missing one never equals a set one. The corners are read only
// once both are known to be set.
bool SameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
    return a.has_value() == b.has_value() && (!a || (a->min == b->min && a->max == b->max));
}
}  // namespace

// Only the last command can be extended, which keeps the painting order. The new command's count
// stays 0 until the caller sets it. If two neighbours share texture and clip and add 6 vertices
// each, the second sets the count to 12 and both go out in one draw call.
void UiPass::Mark(GLuint texture) {
    if (commands_.empty() || commands_.back().texture != texture || !SameClip(commands_.back().clip, clip_))
        commands_.push_back({texture, clip_, vertices_.size(), 0});
}

void UiPass::AddText(const std::string& text, float fontSize, TextAlign align, bool wrap, float lineSpacing, Color color,
                     Vec2 rectMin, Vec2 rectMax, const Affine2& toScreen) {
    if (!font_ || text.empty()) return;
    TextBlock block;
    block.text = text;
    block.fontSize = fontSize;
    // The root of the determinant is the mean scale of the transform: 2 by 2 gives 4 and so 2
    // pixels per unit, and 4 by 1 gives 2 as well. The absolute value covers mirrored transforms,
    // whose determinant is negative.
    block.pixelsPerUnit = std::sqrt(std::fabs(toScreen.Determinant()));
    block.alignment = align;
    block.wrap = wrap;
    block.lineSpacing = lineSpacing;
    block.rectMin = rectMin;
    block.rectMax = rectMax;
    glyphs_.clear();
    LayoutText(block, *font_, *atlas_, glyphs_);
    // Leaving before Mark avoids a command without vertices.
    if (glyphs_.empty()) return;
    // The atlas texture is bound by a placeholder id until it is uploaded after the build.
    Mark(0);
    // Read after the layout, because placing glyphs can grow the atlas and change its size.
    float iw = 1.0f / static_cast<float>(atlas_->Width()), ih = 1.0f / static_cast<float>(atlas_->Height());
    for (const TextQuad& q : glyphs_) {
        ImageShape shape;
        shape.rectMin = q.min;
        shape.rectMax = q.max;
        shape.color = color;
        // Texels become 0..1 coordinates: in an atlas 512 wide, a glyph at x 64 with width 16
        // spans 0.125 to 0.15625.
        shape.uv.topLeft = {static_cast<float>(q.atlasRect.x) * iw, static_cast<float>(q.atlasRect.y) * ih};
        shape.uv.bottomRight = {static_cast<float>(q.atlasRect.x + q.atlasRect.width) * iw,
                                static_cast<float>(q.atlasRect.y + q.atlasRect.height) * ih};
        AppendImage(shape, toScreen, vertices_);
    }
    commands_.back().count = vertices_.size() - commands_.back().first;
}

// Disabled and fully transparent graphics add nothing, and neither does a Graphic that is not a
// Text, Image or RawImage. The caller must have set clip_ and catalog_ first.
void UiPass::AddItem(const UIDrawItem& item) {
    Graphic* g = item.graphic;
    if (!g || !g->IsEnabled() || g->color.a <= 0) return;
    const UILayout& layout = item.layout;
    if (auto* text = dynamic_cast<Text*>(g)) {
        // As Text::Drawn(), without a copy of the many texts that read as they are kept.
        const std::optional<std::string> translated = catalog_->Find(text->text);
        AddText(translated ? *translated : text->text, static_cast<float>(text->fontSize), text->alignment, text->wrap, text->lineSpacing, text->color,
                layout.rectMin, layout.rectMax, layout.toScreen);
        return;
    }
    ImageShape shape;
    shape.rectMin = layout.rectMin;
    shape.rectMax = layout.rectMax;
    shape.color = g->color;
    SpriteTexture t;
    if (auto* image = dynamic_cast<Image*>(g)) {
        const SpriteHandle& sprite = image->ActiveSprite();
        t = textures_.Get(sprite);
        shape.uv = t.uv;
        shape.border = t.border;
        shape.uvBorder = t.uvBorder;
        // Without a sprite the rectangle keeps its full size; the height test prevents a division
        // by zero.
        if (sprite && image->preserveAspect && t.size.y > 0) FitAspect(shape.rectMin, shape.rectMax, t.size.x / t.size.y);
        if (image->type == ImageType::Filled) {
            shape.filled = true;
            shape.method = image->fillMethod;
            shape.origin = image->fillOrigin;
            shape.clockwise = image->fillClockwise;
            shape.amount = image->FillAmount();
        }
    } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
        t = textures_.Get(raw->texture);
        // uvRect counts from the picture's bottom-left; texture rows run from its top.
        Vec2 span = t.uv.bottomRight - t.uv.topLeft;
        Vec4 r = raw->uvRect;
        // The sub-rectangle is taken within the texture's own uv range, with y flipped. For a
        // range of 0..1 and a uvRect of (0, 0, 1, 0.5), v runs from 0.5 to 1, the lower half of
        // the picture.
        shape.uv.topLeft = {t.uv.topLeft.x + r.x * span.x, t.uv.topLeft.y + (1 - r.y - r.w) * span.y};
        shape.uv.bottomRight = {t.uv.topLeft.x + (r.x + r.z) * span.x, t.uv.topLeft.y + (1 - r.y) * span.y};
    } else {
        return;
    }
    Mark(t.texture);
    AppendImage(shape, layout.toScreen, vertices_);
    commands_.back().count = vertices_.size() - commands_.back().first;
}

namespace {

// Latin letters take about `narrow` of the size; CJK ideographs and full-width forms a whole one.
float EstimatedWidth(const std::string& text, float size, float narrow) {
    float em = 0;
    // Two Latin letters and one ideograph at size 20 with narrow 0.55 give 2.1 em, or 42 pixels.
    for (uint32_t c : DecodeUtf8(text)) em += c >= 0x2E80 ? 1.0f : narrow;
    return em * size;
}

}  // namespace

// Works on a copy, so translation leaves the caller's panel as it was. The box is measured from
// the translated texts, since their lengths may differ from the originals.
void UiPass::AddOverlay(const OverlayPanel& canonical, int width, int height) {
    OverlayPanel panel = canonical;
    panel.title = catalog_->Text(panel.title);
    for (std::string& line : panel.lines) line = catalog_->Text(line);
    // At 1080 lines the scale is 1.5, so a font size of 20 becomes 30 pixels.
    float scale = static_cast<float>(height) / 720.0f;
    float size = panel.fontSize * scale, pad = size * 0.9f;
    float lineHeight = size * 1.35f;
    float textWidth = 0;
    for (const std::string& line : panel.lines) textWidth = std::max(textWidth, EstimatedWidth(line, size, 0.55f));
    textWidth = std::max(textWidth, EstimatedWidth(panel.title, size, 0.62f));
    // A title counts as 1.4 rows and must match the step taken below when it is drawn. At size 20,
    // a title and three lines make 4.4 * 27 + 36 = 154.8 pixels.
    float rows = static_cast<float>(panel.lines.size()) + (panel.title.empty() ? 0.0f : 1.4f);
    Vec2 box{std::min(textWidth + pad * 2, static_cast<float>(width) - 20), rows * lineHeight + pad * 2};
    // The anchor's value is read as a cell of a 3 by 3 grid, row by row from the top left: 4 gives
    // row 1, column 1, the centre. Reordering TextAlign would move the panels.
    int row = static_cast<int>(panel.anchor) / 3, column = static_cast<int>(panel.anchor) % 3;
    float margin = 12 * scale;
    float x = column == 0 ? margin : column == 1 ? (static_cast<float>(width) - box.x) * 0.5f : static_cast<float>(width) - box.x - margin;
    // y grows upwards here, so the top row lies near the full height and the bottom row at the
    // margin.
    float y = row == 0 ? static_cast<float>(height) - box.y - margin : row == 1 ? (static_cast<float>(height) - box.y) * 0.5f : margin;
    Affine2 identity;
    SpriteTexture t = textures_.Get(panelSprite_);
    ImageShape back;
    back.rectMin = {x, y};
    back.rectMax = {x + box.x, y + box.y};
    back.uv = t.uv;
    back.border = t.border * scale;
    back.uvBorder = t.uvBorder;
    back.color = {0.05f, 0.07f, 0.1f, 0.82f};
    Mark(t.texture);
    AppendImage(back, identity, vertices_);
    commands_.back().count = vertices_.size() - commands_.back().first;
    float top = y + box.y - pad;
    if (!panel.title.empty()) {
        AddText(panel.title, size * 1.15f, TextAlign::UpperLeft, false, 1, {1, 0.86f, 0.45f, 1}, {x + pad, top - lineHeight * 1.4f},
                {x + box.x - pad, top}, identity);
        top -= lineHeight * 1.4f;
    }
    // An empty line draws nothing but still moves down one row, so it works as a spacer.
    for (const std::string& line : panel.lines) {
        AddText(line, size, TextAlign::UpperLeft, false, 1, Color::White(), {x + pad, top - lineHeight}, {x + box.x - pad, top},
                identity);
        top -= lineHeight;
    }
}

// Starts from empty arrays, so it can run twice in one frame. The catalog is fetched first because
// items and overlays both translate through it.
void UiPass::Build(World& world, int width, int height, const std::vector<OverlayPanel>& overlays) {
    vertices_.clear();
    commands_.clear();
    catalog_ = &world.Service<UISystem>().Catalog();
    for (const UIDrawItem& item : world.Service<UISystem>().DrawList()) {
        clip_ = item.clip;
        AddItem(item);
    }
    // Overlays cover the whole screen and must not inherit the last item's clip.
    clip_.reset();
    for (const OverlayPanel& panel : overlays) AddOverlay(panel, width, height);
}

void UiPass::UploadAtlas() {
    if (!atlas_) return;
    int size = atlas_->Width();
    glActiveTexture(GL_TEXTURE0);
    // Atlas rows are tightly packed single bytes; the default alignment of 4 would misread widths
    // that are not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!atlasTexture_ || atlasTextureSize_ != size) {
        atlasTexture_ = MakeTexture();
        atlasTextureSize_ = size;
        glBindTexture(GL_TEXTURE_2D, atlasTexture_.Id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, atlas_->Height(), 0, GL_RED, GL_UNSIGNED_BYTE, atlas_->Pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Coverage reads as white with that alpha, so text shares the UI shader.
        GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        // The full upload already contains these rows, so the pending range is taken and dropped.
        atlas_->TakeDirtyRows();
        return;
    }
    auto [first, end] = atlas_->TakeDirtyRows();
    if (first >= end) return;
    glBindTexture(GL_TEXTURE_2D, atlasTexture_.Id());
    // The range is half-open and covers full rows: 10 to 14 sends four rows, starting 10 * size
    // bytes into the pixels.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    atlas_->Pixels().data() + static_cast<size_t>(first) * size);
}

void UiPass::Warm(World& world, int width, int height) {
    if (atlas_) atlas_->BeginFrame();
    Build(world, width, height, {});
    UploadAtlas();
}

void UiPass::Draw(World& world, int width, int height, const std::vector<OverlayPanel>& overlays, RenderStats& stats) {
    if (atlas_) atlas_->BeginFrame();
    // Taken after BeginFrame, so a difference later means that this build itself changed the
    // atlas.
    uint32_t generation = atlas_ ? atlas_->Generation() : 0;
    Build(world, width, height, overlays);
    // Glyphs placed before the atlas grew or was emptied have moved: lay the frame out again.
    if (atlas_ && atlas_->Generation() != generation) Build(world, width, height, overlays);
    UploadAtlas();
    if (vertices_.empty()) return;

    size_t bytes = vertices_.size() * sizeof(UiVertex);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    // Grows at least twofold to keep reallocations rare: from 1000 bytes, a need of 1100 gives
    // 2000 and a need of 3000 gives 3000.
    if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
    // Passing no data gives the buffer fresh storage, so the driver need not wait for draws still
    // reading the previous frame's vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage is kept: 0.5 over an opaque 1 stays
    // 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_.Id());
    for (const Command& c : commands_) {
        if (c.count == 0) continue;
        if (c.clip) {
            glEnable(GL_SCISSOR_TEST);
            // The clip is widened to whole pixels: 10.4 to 20.2 becomes x 10 with width 11. Sizes
            // are held at 0 or above because glScissor rejects negative ones.
            int x = static_cast<int>(std::floor(c.clip->min.x)), y = static_cast<int>(std::floor(c.clip->min.y));
            glScissor(x, y, std::max(0, static_cast<int>(std::ceil(c.clip->max.x)) - x),
                      std::max(0, static_cast<int>(std::ceil(c.clip->max.y)) - y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, c.texture ? c.texture : atlasTexture_.Id());
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
        ++stats.drawCalls;
    }
    stats.uiVertices = static_cast<int>(vertices_.size());
    // A scissor left on would also limit later clears, and a closed depth mask would block depth
    // clears. Depth testing and culling stay off, so a pass that needs them must enable them
    // itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace prowl
