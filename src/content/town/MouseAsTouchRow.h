// MouseAsTouchRow: the settings row that switches whether the mouse works the on-screen controls.
#pragma once

#include "engine/Math.h"

namespace prowl {

class GameObject;
class UICompatibility;

/// A caption and two buttons, on and off, at `position` on a panel; both call
/// UICompatibility.SetCompatibility, and the one that holds is drawn in the accent colour.
/// The first is named after the operation, the second carries the behaviour's name as a prefix.
/// Returns the row's UICompatibility, for the settings' reset.
UICompatibility& MouseAsTouchRow(GameObject& panel, Vec2 position);

}  // namespace prowl
