// Text forms of inspected field values: how a field is written out and read back.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Math.h"

namespace prowl {

// Converts field values to text and back, with one FieldCodec specialisation per kind of type.
// Write gives the text; Read returns false when the text does not fit, and callers must check that
// before using the value.
std::string FormatFloat(double v);
bool ParseFloat(std::string_view text, double& out);

// Declared without a body, so using a type that has no specialisation fails to compile.
template <typename T, typename = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static std::string Write(bool v) { return v ? "true" : "false"; }
    static bool Read(std::string_view t, bool& v) {
        // Matching is exact and case-sensitive: "True" is refused and leaves v as it was.
        if (t == "true" || t == "1") { v = true; return true; }
        if (t == "false" || t == "0") { v = false; return true; }
        return false;
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Write(T v) { return std::to_string(v); }
    static bool Read(std::string_view t, T& v) {
        auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        // The whole text must be used up: "12x" returns false, although v has already become 12. A
        // number too large for T also fails, and then v is unchanged.
        return r.ec == std::errc() && r.ptr == t.data() + t.size();
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string Write(T v) { return FormatFloat(v); }
    static bool Read(std::string_view t, T& v) {
        double d;
        if (!ParseFloat(t, d)) return false;
        // Parsed as a double and narrowed to T only on success, so a failed read leaves v alone.
        v = static_cast<T>(d);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string Write(const std::string& v) { return v; }
    static bool Read(std::string_view t, std::string& v) { v = std::string(t); return true; }
};

/// "x y z"
template <>
struct FieldCodec<Vec3> {
    static std::string Write(Vec3 v);
    static bool Read(std::string_view t, Vec3& v);
};

/// "r g b a"
template <>
struct FieldCodec<Color> {
    static std::string Write(Color c);
    static bool Read(std::string_view t, Color& c);
};

/// "x y"
template <>
struct FieldCodec<Vec2> {
    static std::string Write(Vec2 v);
    static bool Read(std::string_view t, Vec2& v);
};

}  // namespace prowl
