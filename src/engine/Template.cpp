// The template registry.
#include "engine/Template.h"

#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace prowl {
namespace {
// Looks templates up in whichever world is current at the moment of the call, and holds no state
// of its own. While no world exists Registry gives null: Register asserts and returns, Load logs
// and returns nullptr, Has is false, Names is empty and Clear does nothing.
TemplateRegistry* Registry() {
    World* world = World::CurrentOrNull();
    return world ? &world->TemplateTable() : nullptr;
}
}  // namespace

void Templates::Register(Template t) {
    TemplateRegistry* r = Registry();
    if (!PROWL_ASSERT(r, "Templates: template " + t.name + " registered while no world exists")) return;
    // Copied before the move below, which would otherwise empty t.name before it served as the map
    // key.
    std::string key = t.name;
    (*r)[key] = std::make_unique<Template>(std::move(t));
}

const Template* Templates::Load(std::string_view name) {
    TemplateRegistry* r = Registry();
    auto it = r ? r->find(name) : TemplateRegistry::iterator{};
    if (!r || it == r->end()) {
        Debug::Error("Templates: no template named " + std::string(name));
        return nullptr;
    }
    return it->second.get();
}

bool Templates::Has(std::string_view name) {
    TemplateRegistry* r = Registry();
    return r && r->find(name) != r->end();
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    if (TemplateRegistry* r = Registry())
        for (auto& [name, t] : *r) names.push_back(name);
    return names;
}

void Templates::Clear() {
    if (TemplateRegistry* r = Registry()) r->clear();
}

}  // namespace prowl
