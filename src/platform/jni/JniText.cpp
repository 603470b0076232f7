// UTF-8 to UTF-16 and back, for Java strings (JNI's own "modified UTF-8" is not UTF-8).
#include "platform/jni/JniText.h"

#include <vector>

namespace prowl {
namespace {

// Converts both ways one code point at a time, through a char32_t, so neither direction depends on
// JNI's string encoding. Toward Java, NextCodePoint decodes and checks the bytes and ToJavaString
// splits large values into surrogate pairs; the way back joins pairs and AppendUtf8 encodes them.
// Malformed input never fails: it becomes Replacement and conversion goes on.
constexpr char32_t Replacement = 0xFFFD;

// The code point starting at text[i]; advances i past it.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra;
    if (lead >= 0xC2 && lead <= 0xDF) extra = 1;
    else if (lead >= 0xE0 && lead <= 0xEF) extra = 2;
    else if (lead >= 0xF0 && lead <= 0xF4) extra = 3;
    else return Replacement;
    // Keeps the lead's payload bits: 5, 4 or 3 for 1, 2 or 3 extra bytes. E4 B8 AD starts as 4 and
    // ends as U+4E2D.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it is decoded next as a lead: C3 41 gives U+FFFD,
        // then "A".
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return Replacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    // Two-byte overlongs need no test here, since leads C0 and C1 were already refused.
    const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Replacement;
    return cp;
}

// Expects a valid code point; surrogates are not checked here, so callers must replace them first.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

jstring ToJavaString(JNIEnv* env, std::string_view utf8) {
    std::vector<jchar> units;
    // Enough for any input: four bytes make at most two units.
    units.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x10000) {
            units.push_back(static_cast<jchar>(cp));
        } else {
            // U+1F600 leaves 0xF600, giving D83D and DE00.
            units.push_back(static_cast<jchar>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string FromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        // The low half is consumed by the ++i inside the sum, so a pair yields one code point.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp < 0xE000)
            cp = Replacement;
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace prowl
