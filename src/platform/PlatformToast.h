// PlatformToast: the platform's short on-screen message over the game.
#pragma once

#include <optional>
#include <string>

#include "engine/WorldService.h"

namespace prowl {

/// The toast of the current world: one message at a time, shown for its seconds of real
/// time (paused games too) and drawn by the game's overlay; a new one replaces it.
class PlatformToast : public WorldService {
public:
    static constexpr float ShortSeconds = 2;
    static constexpr float LongSeconds = 3.5f;
    /// For a message the player may want to write down (an address).
    static constexpr float NoteSeconds = 6;

    explicit PlatformToast(World&) {}
    ServiceRank Rank() const override { return ServiceRank::Platform; }

    /// Shows `text` on the current world's toast.
    static void Show(std::string text, float seconds = ShortSeconds);

    struct Message {
        std::string text;
        float secondsLeft;
    };
    const std::optional<Message>& Current() const { return message_; }
    void Put(std::string text, float seconds) { message_ = Message{std::move(text), seconds}; }
    void EndFrame(World& world) override;

private:
    std::optional<Message> message_;
};

}  // namespace prowl
