// FreeRoamRun: a headless free-roam game played by the autoplay, with a meter beside it, for the measuring tools.
#pragma once

#include <cstdint>
#include <utility>

#include "app/GameSession.h"
#include "engine/GameObject.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/HuntMeter.h"

namespace prowl {

/// Opens free roam in a session of `parts` (seed and inline preparation filled in), with the
/// autoplay and a hunt meter on one persistent object, so both go on across restarts.
class FreeRoamRun {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    FreeRoamRun(uint64_t seed, SessionParts parts = {})
        : session_(Prepared(seed, std::move(parts))),
          autoplay_(Started(session_, seed)),
          meter_(autoplay_.Object().Add<HuntMeter>()) {}

    /// One headless frame of `FrameSeconds`.
    void Frame() { session_.Tick(FrameSeconds); }

    GameSession& Session() { return session_; }
    World& GetWorld() { return session_.GetWorld(); }
    Autoplay& Player() { return autoplay_; }
    const HuntMeter::Figures& Figures() const { return meter_.Result(); }

private:
    static SessionParts Prepared(uint64_t seed, SessionParts parts) {
        parts.seed = seed;
        parts.prepareInline = true;
        return parts;
    }
    static Autoplay& Started(GameSession& session, uint64_t seed) {
        session.Start("GameScene");
        return Autoplay::Install(session.GetWorld(), seed);
    }

    GameSession session_;
    Autoplay& autoplay_;
    HuntMeter& meter_;
};

}  // namespace prowl
