// "Sandbox": a scene of test content that exercises the runtime from scenarios.
#pragma once

namespace prowl {

/// Registers the scene "Sandbox" and the template "SandboxBall".
void RegisterSandbox();

}  // namespace prowl
