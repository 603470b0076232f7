// Minimap: the square map in the HUD's corner: the animals about by kind, carcasses, the
// waters, north, and the kind being hunted ringed or pointed to from the edge.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class GameObject;
class Image;

/// On a square UI panel with a RectMask, which clips what it draws. The map turns with the
/// view: up is where the main camera looks (the player's facing without a camera), the
/// player is the arrow in the middle, drawn over every mark, and `range` metres reach the
/// panel's edge.
///
/// Every frame, after everything has moved: each living animal is a dot of its kind's colour
/// and size (KindMarks), a carcass an orange eat mark; each water in `waters` a blue disc
/// (cut at the edge), or a drop on the edge toward it when none of it is in reach; "北"
/// rides the edge toward north. Animals tagged `highlight` (the level's target, the kind a
/// task asks for) get a pulsing ring, and the nearest of them, when out of reach, a gold
/// arrow on the edge pointing its way. The marks are pooled children made as needed.
class Minimap : public Behaviour {
    PROWL_COMPONENT(Minimap, Behaviour)
public:
    struct Water {
        Vec3 centre;
        float radius;
    };
    /// What a kind looks like on the map.
    struct KindMark {
        const char* tag;
        const char* name;   ///< as the map's legend calls it
        Color colour;
        float size;         ///< canvas units
    };
    static const std::array<KindMark, 6> KindMarks;

    float range = 60;            ///< metres from the middle to the edge
    std::vector<Water> waters;
    std::string highlight;       ///< a kind's tag ("pig"...), or empty
    Ref<GameObject> player;      ///< the object tagged "Player" when empty

    void Start() override;
    void LateUpdate() override;
    static void Bind(Binder& b);

private:
    /// The map's frame this frame: the middle, the ground axes of the view, the scale.
    struct View {
        Vec3 centre;
        Vec3 forward, right;
        float scale = 1;   // canvas units per metre
        float half = 1;    // half the panel, canvas units
        Vec2 ToMap(Vec3 world) const;
        Vec2 OnEdge(Vec2 at, float inset) const;   // `at` pulled onto the edge, toward the middle
        bool Inside(Vec2 at, float margin = 0) const;
    };
    /// Marks of one kind under one layer (a child of the panel); drawn in layer order.
    struct Pool {
        Pool(const char* layerName, const char* spriteKind) : name(layerName), sprite(spriteKind) {}
        const char* name;     // of the layer; its marks are "<name>0", "<name>1"...
        const char* sprite;
        Ref<GameObject> layer;
        std::vector<Ref<Image>> marks;
        size_t used = 0;
        /// The next mark, placed and shown; made when the pool runs out.
        Image& Next(Vec2 at, float size, Color colour, float degrees = 0);
        void HideRest();
    };
    bool TakeView(View& view);
    void MarkAnimals(const View& view);
    void MarkWaters(const View& view);

    Pool waters_{"MapWaters", "circle"}, rings_{"MapRings", "ring"}, dots_{"MapAnimals", "circle"},
        carcasses_{"MapCarcasses", "icon.eat"}, edges_{"MapPointers", "icon.play"}, drops_{"MapDrops", "icon.drop"};
    Ref<GameObject> north_;
};

}  // namespace prowl
