// The headless run: no window, no audio device, fixed frame time, optional scenario.
#pragma once

#include "app/CommandLine.h"
#include "app/GameSession.h"

namespace prowl {

/// Runs a session of `parts` with the scripted host: the start scene for `options.frames`
/// frames, or `options.scenario`. Returns 0 on success, 1 when an expectation failed, 2 on a
/// bad scenario or scene or a report that could not be written.
int RunHeadless(SessionParts parts, const Options& options);

}  // namespace prowl
