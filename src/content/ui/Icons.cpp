// The icon set: one row per icon, a name and its shape. Adding an icon is adding a row here;
// it is then drawn by PaintedSprite("icon.NAME", ...).
#include "content/ui/Icons.h"

#include "content/ui/SpriteShapes.h"

namespace prowl {

using namespace shapes;

// Holds the icons as functions that give, for a point, a distance to the shape: negative inside,
// positive outside. Points lie roughly within -1 to 1 on both axes, with y pointing up. Union
// joins shapes, Cut takes the second out of the first, and the absolute value of a distance less a
// half width leaves an outline. The list is built on the first call and kept for the program's
// life, so the reference stays valid.
const std::vector<Icon>& Icons() {
    static const std::vector<Icon> icons{
        {"run", [](Vec2 p) { return Union(Chevron(p, -0.02f, 0, 0.45f, 0.5f), Chevron(p, 0.52f, 0, 0.45f, 0.5f)); }},
        {"jump",
         [](Vec2 p) {
             // The shaft starts at 0.1, inside the triangle whose base is at 0.05, so no seam
             // shows between them.
             return Union(Triangle(p, {-0.62f, 0.05f}, {0.62f, 0.05f}, {0, 0.75f}), Segment(p, {0, 0.1f}, {0, -0.7f}, 0.17f));
         }},
        {"creep",
         [](Vec2 p) {
             // Turns the point so that the chevron, which points along +x, points down at the bar.
             Vec2 q{-p.y, p.x};
             return Union(Chevron(q, 0.05f, 0, 0.4f, 0.6f), Segment(p, {-0.7f, -0.62f}, {0.7f, -0.62f}, Stroke));
         }},
        {"bite",
         [](Vec2 p) {
             // The upper fangs end at x = ±0.38 and the lower tooth rises at x = 0, so the two
             // jaws fit between each other.
             float upper = Union(Segment(p, {-0.75f, 0.45f}, {0.75f, 0.45f}, Stroke),
                                 Union(Triangle(p, {-0.58f, 0.45f}, {-0.18f, 0.45f}, {-0.38f, -0.2f}),
                                       Triangle(p, {0.18f, 0.45f}, {0.58f, 0.45f}, {0.38f, -0.2f})));
             float lower = Union(Segment(p, {-0.75f, -0.6f}, {0.75f, -0.6f}, Stroke),
                                 Triangle(p, {-0.16f, -0.6f}, {0.16f, -0.6f}, {0, -0.15f}));
             return Union(upper, lower);
         }},
        {"eat",
         [](Vec2 p) {
             // The shapes below are laid out upright in q; turning the point tilts the whole piece
             // at once.
             Vec2 q = Rotate(p, 45);
             float meat = Union(Circle(q, {0, 0.3f}, 0.45f), Triangle(q, {-0.38f, 0.08f}, {0.38f, 0.08f}, {0, -0.35f}));
             // The bone begins inside the meat, which hides its upper end.
             float bone = Segment(q, {0, -0.1f}, {0, -0.62f}, 0.09f);
             bone = Union(bone, Union(Circle(q, {-0.11f, -0.72f}, 0.12f), Circle(q, {0.11f, -0.72f}, 0.12f)));
             return Union(meat, bone);
         }},
        {"pause",
         [](Vec2 p) { return Union(RoundBox(p, {-0.3f, 0}, {0.15f, 0.6f}, 0.06f), RoundBox(p, {0.3f, 0}, {0.15f, 0.6f}, 0.06f)); }},
        {"play", [](Vec2 p) { return Triangle(p, {-0.4f, 0.62f}, {-0.4f, -0.62f}, {0.65f, 0}) - 0.04f; }},
        {"back",
         [](Vec2 p) {
             return Union(Triangle(p, {-0.75f, 0}, {-0.1f, 0.55f}, {-0.1f, -0.55f}), Segment(p, {-0.3f, 0}, {0.7f, 0}, 0.16f));
         }},
        {"close",
         [](Vec2 p) { return Union(Segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, Stroke), Segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, Stroke)); }},
        {"check", [](Vec2 p) { return Union(Segment(p, {-0.6f, 0}, {-0.15f, -0.45f}, Stroke), Segment(p, {-0.15f, -0.45f}, {0.65f, 0.5f}, Stroke)); }},
        {"plus", [](Vec2 p) { return Union(Segment(p, {-0.6f, 0}, {0.6f, 0}, Stroke), Segment(p, {0, -0.6f}, {0, 0.6f}, Stroke)); }},
        {"minus", [](Vec2 p) { return Segment(p, {-0.6f, 0}, {0.6f, 0}, Stroke); }},
        {"heart",
         [](Vec2 p) {
             // The lobes alone leave a notch at the top; the triangle fills the space beneath them
             // and forms the tip.
             float lobes = Union(Circle(p, {-0.3f, 0.25f}, 0.36f), Circle(p, {0.3f, 0.25f}, 0.36f));
             return Union(lobes, Triangle(p, {-0.64f, 0.15f}, {0.64f, 0.15f}, {0, -0.7f}));
         }},
        {"star", [](Vec2 p) { return Star(p + Vec2{0, 0.06f}, 0.85f, 0.45f); }},
        {"gold",
         [](Vec2 p) {
             // Removes a thin ring between radius 0.52 and 0.64, which leaves a rim out to 0.8
             // round an inner disc.
             float coin = Cut(Circle(p, {}, 0.8f), std::fabs(Circle(p, {}, 0.58f)) - 0.06f);
             return Cut(coin, RoundBox(p, {}, {0.08f, 0.3f}, 0.04f));
         }},
        {"gear",
         [](Vec2 p) {
             float d = Circle(p, {}, 0.55f);
             // Turning the point by 45 degrees a step repeats one tooth eight times. A tooth
             // starts at 0.44, inside the body's 0.55, so it is joined to it.
             for (int i = 0; i < 8; ++i) d = Union(d, RoundBox(Rotate(p, i * 45.0f), {0, 0.62f}, {0.13f, 0.18f}, 0.04f));
             // The hole is cut last so that it goes through everything joined before.
             return Cut(d, Circle(p, {}, 0.24f));
         }},
        {"sound",
         [](Vec2 p) {
             float body = Union(RoundBox(p, {-0.55f, 0}, {0.16f, 0.22f}, 0.03f), Triangle(p, {-0.55f, 0}, {-0.05f, 0.6f}, {-0.05f, -0.6f}));
             float arcs = Union(std::fabs(Circle(p, {-0.05f, 0}, 0.38f)) - 0.07f, std::fabs(Circle(p, {-0.05f, 0}, 0.68f)) - 0.07f);
             // `p.x - 0.12f` is negative to the left of 0.12, so that half is removed and the
             // rings become arcs on the right.
             return Union(body, Cut(arcs, p.x - 0.12f));
         }},
        {"home",
         [](Vec2 p) {
             float roof = Triangle(p, {-0.8f, 0.05f}, {0.8f, 0.05f}, {0, 0.75f});
             // The door reaches down to -0.78, just past the walls' lower edge at -0.77, so it is
             // open at the bottom.
             float walls = Cut(RoundBox(p, {0, -0.35f}, {0.5f, 0.42f}, 0.03f), RoundBox(p, {0, -0.5f}, {0.15f, 0.28f}, 0.02f));
             return Union(roof, walls);
         }},
        {"lock",
         [](Vec2 p) {
             // The ring is removed below y = 0.12, exactly the top of the body (-0.3 + 0.42).
             // Otherwise its lower part would cover some of the keyhole.
             float shackle = Cut(std::fabs(Circle(p, {0, 0.25f}, 0.35f)) - 0.1f, p.y - 0.12f);
             return Union(Cut(RoundBox(p, {0, -0.3f}, {0.55f, 0.42f}, 0.08f), Circle(p, {0, -0.25f}, 0.1f)), shackle);
         }},
        {"paw",
         [](Vec2 p) {
             float d = Union(Circle(p, {0, -0.35f}, 0.38f), Circle(p, {-0.58f, 0.12f}, 0.17f));
             d = Union(d, Circle(p, {0.58f, 0.12f}, 0.17f));
             d = Union(d, Union(Circle(p, {-0.22f, 0.45f}, 0.18f), Circle(p, {0.22f, 0.45f}, 0.18f)));
             return d;
         }},
        {"drop",
         [](Vec2 p) {
             return Union(Circle(p, {0, -0.28f}, 0.46f), Triangle(p, {-0.4f, -0.06f}, {0.4f, -0.06f}, {0, 0.78f}));
         }},
        {"moon", [](Vec2 p) { return Cut(Circle(p, {}, 0.7f), Circle(p, {0.35f, 0.25f}, 0.6f)); }},
        {"sun",
         [](Vec2 p) {
             float d = Circle(p, {}, 0.38f);
             for (int i = 0; i < 8; ++i) {
                 Vec2 q = Rotate(p, i * 45.0f);
                 // With its round end a ray begins at 0.47, leaving a gap of 0.09 to the disc of
                 // radius 0.38.
                 d = Union(d, Segment(q, {0, 0.55f}, {0, 0.82f}, 0.08f));
             }
             return d;
         }},
        {"video",
         [](Vec2 p) {
             // The play sign is a hole in the box, so the background shows through it.
             return Cut(RoundBox(p, {}, {0.8f, 0.55f}, 0.15f), Triangle(p, {-0.22f, 0.3f}, {-0.22f, -0.3f}, {0.32f, 0}));
         }},
        {"target",
         [](Vec2 p) {
             // The rings cover 0.58 to 0.78 and 0.29 to 0.47, and the dot ends at 0.13, so clear
             // gaps remain between them.
             return Union(std::fabs(Circle(p, {}, 0.68f)) - 0.1f, Union(std::fabs(Circle(p, {}, 0.38f)) - 0.09f, Circle(p, {}, 0.13f)));
         }},
        {"bomb",
         [](Vec2 p) {
             float body = Circle(p, {-0.1f, -0.15f}, 0.58f);
             // The point is moved before it is turned, so the cap tilts about its own middle and
             // not about the icon's.
             float cap = RoundBox(Rotate(p - Vec2{0.28f, 0.35f}, -40), {}, {0.13f, 0.1f}, 0.02f);
             return Union(Union(body, cap), Segment(p, {0.36f, 0.45f}, {0.55f, 0.7f}, 0.05f));
         }},
        {"skin",
         [](Vec2 p) {
             float shirt = Union(RoundBox(p, {0, -0.2f}, {0.4f, 0.55f}, 0.06f),
                                 Union(Segment(p, {-0.3f, 0.3f}, {-0.75f, 0.05f}, 0.16f), Segment(p, {0.3f, 0.3f}, {0.75f, 0.05f}, 0.16f)));
             // The neckline is cut after the sleeves are joined on, so no part of them can fill
             // it.
             return Cut(shirt, Circle(p, {0, 0.42f}, 0.2f));
         }},
        {"cart",
         [](Vec2 p) {
             float basket = Triangle(p, {-0.6f, 0.4f}, {0.75f, 0.4f}, {0.55f, -0.15f});
             // The second triangle shares the edge from (-0.6, 0.4) to (0.55, -0.15); together
             // they make a basket that narrows downwards.
             basket = Union(basket, Triangle(p, {-0.6f, 0.4f}, {0.55f, -0.15f}, {-0.4f, -0.15f}));
             float wheels = Union(Circle(p, {-0.3f, -0.55f}, 0.14f), Circle(p, {0.4f, -0.55f}, 0.14f));
             return Union(Union(basket, wheels), Segment(p, {-0.6f, 0.4f}, {-0.85f, 0.65f}, 0.07f));
         }},
        {"gift",
         [](Vec2 p) {
             // The box ends at 0.04 and the lid starts at 0.05, which leaves a fine line between
             // them.
             float box = Union(RoundBox(p, {0, -0.36f}, {0.6f, 0.4f}, 0.05f), RoundBox(p, {0, 0.17f}, {0.72f, 0.12f}, 0.04f));
             // The ribbon shows as two thin cuts down the middle.
             box = Cut(box, RoundBox(p, {-0.13f, -0.2f}, {0.025f, 0.6f}, 0));
             // The strip left between the cuts, from -0.105 to 0.105, reads as the ribbon.
             box = Cut(box, RoundBox(p, {0.13f, -0.2f}, {0.025f, 0.6f}, 0));
             float bow = Union(Triangle(p, {0, 0.36f}, {-0.46f, 0.66f}, {-0.4f, 0.32f}),
                               Triangle(p, {0, 0.36f}, {0.46f, 0.66f}, {0.4f, 0.32f}));
             // The bow is joined after the cuts, which reach up to 0.4 and would otherwise slice
             // into it.
             return Union(box, Union(bow, Circle(p, {0, 0.38f}, 0.09f)));
         }},
        {"giftopen",
         [](Vec2 p) {
             float box = RoundBox(p, {0, -0.42f}, {0.6f, 0.36f}, 0.05f);
             box = Cut(box, RoundBox(p, {-0.13f, -0.42f}, {0.025f, 0.5f}, 0));
             box = Cut(box, RoundBox(p, {0.13f, -0.42f}, {0.025f, 0.5f}, 0));
             // Moved first and turned second, so the lid tilts about its own middle, up and to the
             // left of the box.
             float lid = RoundBox(Rotate(p - Vec2{-0.42f, 0.28f}, -28), {}, {0.62f, 0.11f}, 0.04f);
             float sparkles = Union(Star(p - Vec2{0.36f, 0.42f}, 0.26f, 0.4f), Star(p - Vec2{0.05f, 0.72f}, 0.16f, 0.4f));
             return Union(Union(box, lid), sparkles);
         }},
        {"howl",
         [](Vec2 p) {
             float moon = Cut(Circle(p, {0.4f, 0.45f}, 0.35f), Circle(p, {0.6f, 0.6f}, 0.3f));
             float head = Triangle(p, {-0.7f, -0.75f}, {0.1f, -0.75f}, {-0.15f, 0.15f});
             // The ear shares the corner (-0.15, 0.15) with the head, so the two join there.
             float ear = Triangle(p, {-0.35f, -0.05f}, {-0.15f, 0.15f}, {-0.4f, 0.3f});
             return Union(moon, Union(head, ear));
         }},
        // The menu's: a level up (two chevrons over a bar) and leaving (an arrow out of a door).
        {"upgrade",
         [](Vec2 p) {
             // The opposite turn to the one in "creep": here the chevrons point up.
             Vec2 q{p.y, -p.x};
             return Union(Union(Chevron(q, 0.45f, 0, 0.4f, 0.55f), Chevron(q, 0.0f, 0, 0.4f, 0.55f)),
                          Segment(p, {-0.6f, -0.65f}, {0.6f, -0.65f}, Stroke));
         }},
        {"exit",
         [](Vec2 p) {
             // The absolute value leaves the door's frame as an outline. The cut then opens its
             // right side between y = -0.3 and 0.3, where the arrow passes through.
             float door = Cut(std::fabs(RoundBox(p, {-0.3f, 0}, {0.38f, 0.7f}, 0.06f)) - 0.11f, RoundBox(p, {0.1f, 0}, {0.12f, 0.3f}, 0));
             float arrow = Union(Segment(p, {-0.1f, 0}, {0.55f, 0}, Stroke), Triangle(p, {0.4f, 0.3f}, {0.4f, -0.3f}, {0.85f, 0}));
             return Union(door, arrow);
         }},
    };
    return icons;
}

}  // namespace prowl
