// Templates: factories that build an object hierarchy with its field values, and the
// process-wide registry that loads them by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace prowl {

class GameObject;

/// Builds the hierarchy under `root`, which the runtime has already named and placed.
/// Hooks of everything built run when the build returns, so fields are set before Awake.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

/// The templates of one world, by name.
using TemplateRegistry = std::map<std::string, std::unique_ptr<Template>, std::less<>>;

/// Templates by name, in the current world's registry: each world (each session, each test)
/// has its own, filled by the content layer when it starts.
class Templates {
public:
    static void Register(Template t);
    /// The template of that name, or nullptr (with a log line) when there is none.
    static const Template* Load(std::string_view name);
    static bool Has(std::string_view name);
    /// Every registered name, in order.
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace prowl
