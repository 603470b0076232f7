// The template registry.
#include "engine/Template.h"

#include "engine/Log.h"

namespace prowl {
namespace {
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Template>, std::less<>> r;
    return r;
}
}  // namespace

void Templates::Register(Template t) {
    std::string key = t.name;
    Registry()[key] = std::make_unique<Template>(std::move(t));
}

const Template* Templates::Load(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    if (it == r.end()) {
        Debug::Error("Templates: no template named " + std::string(name));
        return nullptr;
    }
    return it->second.get();
}

bool Templates::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }
void Templates::Clear() { Registry().clear(); }

}  // namespace prowl
