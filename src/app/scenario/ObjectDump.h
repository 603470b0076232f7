// JSON description of a scene object: name, tag, activity, placement, components, fields.
#pragma once

#include <string>

namespace prowl {

class GameObject;

std::string DumpObject(const GameObject& object);

}  // namespace prowl
