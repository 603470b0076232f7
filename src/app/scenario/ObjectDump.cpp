// JSON description of a scene object for the scenario `dump` command.
#include "app/scenario/ObjectDump.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"

namespace prowl {
namespace {

// Length of the well-formed UTF-8 sequence at the start of `t`, or 0 when there is none
// (a stray continuation, an overlong form, a surrogate, beyond U+10FFFF, or cut short).
size_t SequenceLength(std::string_view t) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    if (t.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

// Names and texts are the game's own bytes; JSON needs UTF-8, so each byte that is not
// part of a well-formed sequence is written as the text "\xNN".
std::string EscapeInvalidUtf8(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const size_t length = SequenceLength(text);
        if (length == 0) {
            out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return out;
}

void EscapeStrings(nlohmann::json& j) {
    if (j.is_string()) j = EscapeInvalidUtf8(j.get_ref<const std::string&>());
    else if (j.is_structured())
        for (auto& item : j) EscapeStrings(item);
}

}  // namespace

std::string DumpObject(const GameObject& o) {
    nlohmann::json j;
    j["name"] = o.Name();
    j["tag"] = o.Tag();
    j["activeSelf"] = o.ActiveSelf();
    j["activeInHierarchy"] = o.ActiveInHierarchy();
    j["position"] = FieldCodec<Vec3>::Write(o.Position());
    j["localPosition"] = FieldCodec<Vec3>::Write(o.LocalPosition());
    j["rotation"] = FieldCodec<Vec3>::Write(o.LocalRotation().EulerAngles());
    j["localScale"] = FieldCodec<Vec3>::Write(o.LocalScale());
    j["components"] = nlohmann::json::array();
    for (auto& c : o.Components()) {
        nlohmann::json cj;
        cj["type"] = std::string(c->Type().name);
        cj["enabled"] = c->IsEnabled();
        nlohmann::json fields = nlohmann::json::object();
        for (const TypeInfo* t = &c->Type(); t; t = t->base)
            for (auto& f : t->fields)
                if (!fields.contains(f.name)) fields[f.name] = f.read(*c);
        cj["fields"] = fields;
        j["components"].push_back(cj);
    }
    j["children"] = nlohmann::json::array();
    for (GameObject* child : o.Children()) j["children"].push_back(child->Name());
    EscapeStrings(j);
    return j.dump(2);
}

}  // namespace prowl
