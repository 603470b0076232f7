// Type lookups and the text forms of inspected values.
#include "engine/TypeInfo.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/Log.h"

namespace prowl {

// Supports finding members of a component class by name and turning their values into text and
// back. Lookups walk from a class up through its bases by the base pointers. FormatFloat and
// ParseFloat are the shared number layer, on which the vector and colour codecs build
// space-separated lists; a Read that fails returns false and leaves its target untouched.
size_t NewTypeSlot() {
    // Classes are first used on worker threads too (a scene prepared off the main thread).
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The class itself is searched before its bases, so a field listed again under the same name hides
// the inherited one.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view opName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& o : t->operations)
            if (o.name == opName) return &o;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

void ReportBadArgument(std::string_view typeName, std::string_view operation, std::string_view text) {
    Debug::Error("World: " + std::string(typeName) + "." + std::string(operation) + " was not called: the argument \"" +
                 std::string(text) + "\" does not parse");
}

std::string FormatFloat(double v) {
    if (std::isnan(v)) return "nan";
    char buf[64];
    // Shortest text that reads back to the same float.
    for (int precision = 6; precision <= 17; ++precision) {
        // For 0.1f, six digits already give "0.1", which reads back to the same float, so the loop
        // ends at once.
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (static_cast<float>(std::strtod(buf, nullptr)) == static_cast<float>(v)) break;
    }
    return buf;
}

bool ParseFloat(std::string_view text, double& out) {
    std::string s(text);
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The number must reach the end of the text: "1.5x" stops at the x and fails, though out has
    // been written by then.
    return end == s.c_str() + s.size();
}

namespace {
template <size_t N>
bool ParseFloats(std::string_view t, float (&out)[N], size_t minCount) {
    std::istringstream in{std::string(t)};
    size_t n = 0;
    std::string word;
    while (in >> word) {
        double d;
        // A word beyond the array's size fails the whole text, so "1 2 3 4" is no Vec3.
        if (n >= N || !ParseFloat(word, d)) return false;
        out[n++] = static_cast<float>(d);
    }
    return n >= minCount;
}
}  // namespace

std::string FieldCodec<Vec3>::Write(Vec3 v) { return FormatFloat(v.x) + " " + FormatFloat(v.y) + " " + FormatFloat(v.z); }
bool FieldCodec<Vec3>::Read(std::string_view t, Vec3& v) {
    float f[3];
    if (!ParseFloats(t, f, 3)) return false;
    v = {f[0], f[1], f[2]};
    return true;
}

std::string FieldCodec<Vec2>::Write(Vec2 v) { return FormatFloat(v.x) + " " + FormatFloat(v.y); }
bool FieldCodec<Vec2>::Read(std::string_view t, Vec2& v) {
    float f[2];
    if (!ParseFloats(t, f, 2)) return false;
    v = {f[0], f[1]};
    return true;
}

std::string FieldCodec<Color>::Write(Color c) {
    return FormatFloat(c.r) + " " + FormatFloat(c.g) + " " + FormatFloat(c.b) + " " + FormatFloat(c.a);
}
bool FieldCodec<Color>::Read(std::string_view t, Color& c) {
    // Alpha starts at 1 and three numbers suffice, so "1 0 0" reads as opaque red.
    float f[4] = {1, 1, 1, 1};
    if (!ParseFloats(t, f, 3)) return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace prowl
