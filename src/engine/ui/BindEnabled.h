// BindEnabled: lists a behaviour's enabled flag as the inspected field "enabled".
#pragma once

#include "engine/Behaviour.h"
#include "engine/TypeInfo.h"

namespace prowl {

inline void BindEnabled(Binder& b) { b.Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled); }

}  // namespace prowl
