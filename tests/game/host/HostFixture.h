// HostFixture: a world with the scripted host installed, a log capture and the bridge "OrvaPay".
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/LogCapture.h"
#include "game/host/OrvaPay.h"
#include "platform/Preferences.h"
#include "platform/ScriptedAdverts.h"
#include "platform/ScriptedHost.h"

namespace prowl::test {

/// The scripted host for the test's length; logging switched back on afterwards, since the
/// host may switch it off.
struct ScriptedHostInstalled {
    ScriptedHost* host;
    ScriptedHostInstalled() {
        auto scripted = std::make_unique<ScriptedHost>();
        host = scripted.get();
        Host::Install(std::move(scripted));
    }
    ~ScriptedHostInstalled() {
        Host::Install(nullptr);
        Debug::SetEnabled(true);
    }
};

/// The scripted advert service for the test's length.
struct ScriptedAdvertsInstalled {
    ScriptedAdverts* adverts;
    ScriptedAdvertsInstalled() {
        auto scripted = std::make_unique<ScriptedAdverts>();
        adverts = scripted.get();
        Adverts::Install(std::move(scripted));
    }
    ~ScriptedAdvertsInstalled() { Adverts::Install(nullptr); }
};

struct BridgeWorld {
    ScriptedHostInstalled installed;
    ScriptedHost& host = *installed.host;
    LogCapture log;
    World w;
    OrvaPay& bridge = w.Spawn("OrvaPay").Add<OrvaPay>();

    void Frames(int n) { w.RunFrames(n); }
    /// A host call as the host makes it: queued for the object "OrvaPay", delivered next frame.
    void HostCalls(std::string method, std::optional<std::string> arg = std::nullopt) {
        w.QueueCall("OrvaPay", std::move(method), std::move(arg));
        Frames(1);
    }
};

}  // namespace prowl::test
