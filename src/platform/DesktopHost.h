// DesktopHost: the host when the game runs on its own as a desktop program.
#pragma once

#include "platform/RecordingHost.h"

namespace prowl {

/// No app hosts the game on the desktop, so a call reaches no one: it is only kept, in
/// order, for the developer's tools to show, and it never fails.
class DesktopHost final : public RecordingHost {};

}  // namespace prowl
