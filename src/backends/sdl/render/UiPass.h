// UiPass: the screen-space UI (images, fills, texts, raw images) and the renderer's own overlays.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/render/Font.h"
#include "backends/sdl/render/GlObjects.h"
#include "backends/sdl/render/GlyphAtlas.h"
#include "backends/sdl/render/RenderStats.h"
#include "backends/sdl/render/TextLayout.h"
#include "backends/sdl/render/TextureCache.h"
#include "backends/sdl/render/UiGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCatalog.h"

namespace prowl {

class World;
struct UIDrawItem;

/// A panel the renderer draws over everything (help, statistics), not part of the scene. Its
/// texts are drawn through the world's catalog, as the scene's are.
struct OverlayPanel {
    std::string title;
    std::vector<std::string> lines;
    TextAlign anchor = TextAlign::MiddleCenter;  ///< where on the screen the panel sits
    float fontSize = 20;                         ///< pixels at 720 lines; scaled with the window
};

class UiPass {
public:
    explicit UiPass(TextureCache& textures) : textures_(textures) {}
    /// Only shader errors fail; a missing font is logged once and text is skipped.
    bool Init(bool gles, std::string& error);
    /// The UI of the world's canvases in draw order, then the overlays, on top of the scene.
    void Draw(World& world, int width, int height, const std::vector<OverlayPanel>& overlays, RenderStats& stats);
    /// The picture behind each overlay panel (a nine-sliced rounded box).
    void SetPanelSprite(SpriteHandle sprite) { panelSprite_ = std::move(sprite); }
    /// Lays the world's UI out and uploads its pictures and glyphs without drawing: a new
    /// scene's first frame then finds them all on the GPU.
    void Warm(World& world, int width, int height);
    bool HasFont() const { return font_ != nullptr; }
    const GlyphAtlas* Atlas() const { return atlas_.get(); }

private:
    struct Command {
        GLuint texture;
        std::optional<ScreenRect> clip;  // scissored to it when set
        size_t first, count;
    };
    void Build(World& world, int width, int height, const std::vector<OverlayPanel>& overlays);
    void AddItem(const UIDrawItem& item);
    void AddText(const std::string& text, float fontSize, TextAlign align, bool wrap, float lineSpacing, Color color,
                 Vec2 rectMin, Vec2 rectMax, const Affine2& toScreen);
    void AddOverlay(const OverlayPanel& canonical, int width, int height);
    void Mark(GLuint texture);
    void UploadAtlas();

    TextureCache& textures_;
    GlProgram program_;
    GlVertexArray vao_;
    GlBuffer buffer_;
    size_t capacity_ = 0;
    std::unique_ptr<Font> font_;
    std::unique_ptr<GlyphAtlas> atlas_;
    GlTexture atlasTexture_;
    int atlasTextureSize_ = 0;
    std::vector<UiVertex> vertices_;
    std::vector<Command> commands_;
    std::optional<ScreenRect> clip_;  // of the item being added
    const TextCatalog* catalog_ = nullptr;  // the world's, while a frame is built
    std::vector<TextQuad> glyphs_;
    SpriteHandle panelSprite_;  // behind each overlay panel; none: a plain rectangle
    GLint screen_ = -1, texture_ = -1;
};

}  // namespace prowl
