// JSON description of a scene object for the scenario `dump` command.
#include "app/scenario/ObjectDump.h"

#include <nlohmann/json.hpp>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"

namespace prowl {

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
    return j.dump(2);
}

}  // namespace prowl
