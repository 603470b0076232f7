// Minimap: the view's frame, the pooled marks, and the animals, waters and north placed on it.
#include "game/player/Minimap.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/wildlife/Animal.h"

namespace prowl {
namespace {

const Color Gold = Color::Rgb(255, 200, 60);
const Color WaterBlue = Color::Rgb(70, 140, 230, 0.85f);
const Color CarcassOrange = Color::Rgb(240, 150, 50);
// Turns the radians from std::atan2 into the degrees that Turned takes.
constexpr float Degrees = 180.0f / 3.14159265f;

// A plain child element at the panel's middle.
GameObject& Element(GameObject& parent, std::string name) {
    // The RectTransform is added here because callers and Pool::Next dereference
    // Get<RectTransform>() without a null check.
    GameObject& o = parent.GetWorld().Spawn(std::move(name), &parent);
    o.Add<RectTransform>();
    return o;
}

// Rotates in the plane of the canvas; positive angles run counterclockwise, so 90 turns a sprite
// that points right to point up.
Quat Turned(float degrees) { return Quat::AngleAxis(degrees, Vec3::Forward()); }

}  // namespace

// The order is also a drawing order: MarkAnimals walks the kinds from first to last, so a later
// kind's dots take later marks of the shared pool and lie over earlier ones, bears on top.
const std::array<Minimap::KindMark, 6> Minimap::KindMarks{{
    {"dear", "鹿", Color::Rgb(215, 165, 95), 9},
    {"pig", "猪", Color::Rgb(245, 150, 175), 9},
    {"goat", "山羊", Color::Rgb(240, 240, 230), 9},
    {"bull", "牛", Color::Rgb(190, 75, 45), 13},
    {"wolf", "狼", Color::Rgb(150, 165, 190), 11},
    {"bear", "熊", Color::Rgb(120, 80, 200), 14},
}};

// Projects the offset from the player onto the view's ground axes. Both axes have y = 0, so height
// drops out. With half 90 and range 60 the scale is 1.5, and a point 30 m straight ahead lands at
// (0, 45).
Vec2 Minimap::View::ToMap(Vec3 world) const {
    const Vec3 d = world - centre;
    return Vec2{Dot(d, right), Dot(d, forward)} * scale;
}

// Dividing by the larger coordinate, not by the length, lands the point on a square rather than a
// circle. With half 100 and inset 10, (30, -60) has reach 60 and factor 1.5, giving (45, -90). A
// point at the very middle has no direction and goes to the top edge, which also avoids dividing
// by zero.
Vec2 Minimap::View::OnEdge(Vec2 at, float inset) const {
    const float reach = std::max(std::fabs(at.x), std::fabs(at.y));
    if (reach <= 0) return {0, half - inset};
    return at * ((half - inset) / reach);
}

// Tests each axis on its own, since the panel is square. The margin, in canvas units, lets a mark
// count while its centre is off the panel but its body may still reach in.
bool Minimap::View::Inside(Vec2 at, float margin) const {
    return std::fabs(at.x) <= half + margin && std::fabs(at.y) <= half + margin;
}

// Hands out marks by index, so the same child may stand for a different animal each frame. That is
// why size, place, rotation, scale and colour are all written on every call: a value left out
// would linger from the previous use. Needs `layer`, which Start sets.
Image& Minimap::Pool::Next(Vec2 at, float size, Color colour, float degrees) {
    // `used` never passes marks.size(), so equality means every existing mark is taken this frame
    // and one more must be made.
    if (used == marks.size()) {
        GameObject& o = Element(*layer.Get(), name + std::to_string(used));
        marks.emplace_back(o.Add<Image>([&](Image& i) {
            i.sprite = Sprite::Generated(sprite, sprite, 64, 64);
            i.raycastTarget = false;
        }));
    }
    Image& mark = *marks[used++].Get();
    GameObject& o = mark.Object();
    RectTransform& rect = *o.Get<RectTransform>();
    rect.sizeDelta = {size, size};
    rect.SetAnchoredPosition(at);
    o.SetLocalRotation(Turned(degrees));
    o.SetLocalScale(1.0f);
    mark.color = colour;
    return mark;
}

// Closes the frame for this pool: marks shown last frame but not claimed in this one are scaled to
// zero, and the count returns to 0. It must run after the frame's last Next, or marks just placed
// would be hidden or handed out again.
void Minimap::Pool::HideRest() {
    for (size_t i = used; i < marks.size(); ++i)
        if (Image* mark = marks[i].Get()) mark->Object().SetLocalScale(0.0f);
    used = 0;
}

void Minimap::Start() {
    if (!player) player = FindWithTag("Player");
    GameObject& panel = Object();
    // Layers in drawing order: water under the rings, the rings under the animals.
    for (Pool* pool : {&waters_, &rings_, &dots_, &carcasses_, &edges_, &drops_})
        pool->layer = Element(panel, pool->name);
    GameObject& north = Element(panel, "MapNorth");
    north.Get<RectTransform>()->sizeDelta = {22, 22};
    north.Add<Text>([](Text& t) {
        t.text = "北";
        t.fontSize = 16;
        t.alignment = TextAlign::MiddleCenter;
        t.color = Color::Rgb(255, 235, 200);
        t.wrap = false;
        t.raycastTarget = false;
    });
    north_ = north;
    // The player last, over every mark (later siblings draw over earlier ones): a ring round
    // an animal at its side must not hide it. A dark arrow under a bright one keeps its outline.
    struct Arrow {
        const char* name;
        float size;
        Color colour;
    };
    for (const Arrow& arrow : {Arrow{"MapPlayerShade", 26, Color{0, 0, 0, 0.85f}}, Arrow{"MapPlayer", 18, Color{1, 1, 1, 1}}}) {
        GameObject& you = Element(panel, arrow.name);
        you.Get<RectTransform>()->sizeDelta = {arrow.size, arrow.size};
        you.SetLocalRotation(Turned(90));   // the arrow points right; the view's forward is up
        you.Add<Image>([&](Image& i) {
            i.sprite = Sprite::Generated("icon.play", "icon.play", 64, 64);
            i.color = arrow.colour;
            i.raycastTarget = false;
        });
    }
}

// Fills `view` and returns true, or returns false when there is no player, no rectangle, no usable
// direction or no positive range; range is a divisor below. On false the view is not fit to use.
bool Minimap::TakeView(View& view) {
    if (!player) player = FindWithTag("Player");
    const GameObject* centre = player.Get();
    const RectTransform* rect = Object().Get<RectTransform>();
    if (!centre || !rect || range <= 0) return false;
    // Up is where the view looks; a camera looking straight down leaves the animal's facing.
    auto flat = [](Vec3 v) { return Vec3{v.x, 0, v.z}; };
    const GameObject* camera = FindWithTag(Camera::MainTag);
    Vec3 forward = flat(camera ? camera->Forward() : centre->Forward());
    // A flattened direction this short has no reliable heading, and normalizing it would divide by
    // nearly zero.
    if (forward.Length() < 1e-4f) forward = flat(centre->Forward());
    if (forward.Length() < 1e-4f) return false;
    view.centre = centre->Position();
    view.forward = forward.Normalized();
    // The ground direction a quarter turn to the right: forward (0, 0, 1) gives right (1, 0, 0).
    view.right = {view.forward.z, 0, -view.forward.x};
    view.half = rect->sizeDelta.x * 0.5f;
    view.scale = view.half / range;
    return true;
}

// HideRest runs even when no view could be taken; no mark has been claimed then, so every pool
// empties and the map shows no stale positions.
void Minimap::LateUpdate() {
    View view;
    if (TakeView(view)) {
        MarkWaters(view);
        MarkAnimals(view);
        if (GameObject* north = north_.Get()) {
            // North is world +z, so a point one metre that way from the centre gives the
            // direction, and OnEdge does the rest. The inset of 11 is half the label's 22, which
            // keeps the letter wholly on the panel.
            north->Get<RectTransform>()->SetAnchoredPosition(view.OnEdge(view.ToMap(view.centre + Vec3::Forward()), 11));
            north->SetLocalScale(1.0f);
        }
    } else if (GameObject* north = north_.Get()) {
        north->SetLocalScale(0.0f);
    }
    for (Pool* pool : {&waters_, &rings_, &dots_, &carcasses_, &edges_, &drops_}) pool->HideRest();
}

void Minimap::MarkWaters(const View& view) {
    for (const Water& water : waters) {
        const Vec2 at = view.ToMap(water.centre);
        const float radius = water.radius * view.scale;
        // The radius serves as margin, so a lake centred off the panel keeps its disc while its
        // rim may reach in. Next takes a full width, hence twice the radius.
        if (view.Inside(at, radius)) waters_.Next(at, 2 * radius, WaterBlue);
        else drops_.Next(view.OnEdge(at, 10), 18, WaterBlue);
    }
}

void Minimap::MarkAnimals(const View& view) {
    // Shifts the sine from -1..1 to 0..1. Unscaled time keeps the pulse, about one beat a second,
    // independent of the time scale.
    const float beat = 0.5f + 0.5f * std::sin(static_cast<float>(Time::UnscaledTime()) * 6.0f);
    float nearest = std::numeric_limits<float>::max();
    Vec2 nearestAt{};
    for (const KindMark& kind : KindMarks) {
        const bool hunted = !highlight.empty() && highlight == kind.tag;
        for (const GameObject* animal : FindAllWithTag(kind.tag)) {
            const Animal* body = animal->Get<Animal>();
            // An object without an Animal component counts as living.
            const bool dead = body && body->isDie;
            const Vec2 at = view.ToMap(animal->Position());
            // Measured before the off-map skip below, so animals out of reach still compete for
            // the pointer. The scale is the same for all, so comparing canvas lengths ranks them
            // by ground distance.
            if (hunted && !dead && at.Length() < nearest) {
                nearest = at.Length();
                nearestAt = at;
            }
            if (!view.Inside(at, kind.size)) continue;
            if (dead) {
                carcasses_.Next(at, 14, CarcassOrange);
                continue;
            }
            // The ring breathes between 2.2 and 2.7 times the dot: for a bull of size 13, from
            // 28.6 to 35.1 units.
            if (hunted) rings_.Next(at, kind.size * (2.2f + 0.5f * beat), Gold);
            dots_.Next(at, kind.size, kind.colour);
        }
    }
    // `nearest` still at its maximum means no living hunted animal was found. The pointer sprite
    // points right, so the angle is taken from the x axis: an animal straight ahead at (0, 200)
    // gives 90 degrees, an arrow pointing up at the top edge.
    if (nearest < std::numeric_limits<float>::max() && !view.Inside(nearestAt))
        edges_.Next(view.OnEdge(nearestAt, 10), 18, Gold, std::atan2(nearestAt.y, nearestAt.x) * Degrees);
}

void Minimap::Bind(Binder& b) {
    b.Field("range", &Minimap::range);
    b.Field("highlight", &Minimap::highlight);
}

}  // namespace prowl
