// UnsavedRetry: the frame service that tries the preferences changes a full or failing disk refused again.
#pragma once

#include "engine/WorldService.h"

namespace prowl {

/// Once a second of real time, at the end of a frame, asks the installed store to commit
/// what it could not; nothing happens while every change is saved. Run loops that keep
/// progress in a file create it: `world.Service<UnsavedRetry>()`.
class UnsavedRetry : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::Platform; }
    explicit UnsavedRetry(World&) {}
    void EndFrame(World& world) override;

    static constexpr float Interval = 1.0f;

private:
    float sinceTry_ = 0;
};

}  // namespace prowl
