// ScriptedAdverts: the advert service double for tests and scenarios; records requests, reports on command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AdvertService.h"

namespace prowl {

/// Every load succeeds at once (a rewarded load reports `Loaded` before it returns); what
/// the player does with a shown rewarded video is told by Shown, Finish and Close. Requests
/// are kept as "load splash", "load fullscreen", "show fullscreen", "load rewarded" and
/// "show rewarded".
class ScriptedAdverts final : public AdvertService {
public:
    void LoadSplash() override { requests_.emplace_back("load splash"); }
    void LoadFullScreenVideo() override { requests_.emplace_back("load fullscreen"); }
    void ShowFullScreenVideo() override { requests_.emplace_back("show fullscreen"); }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override { requests_.emplace_back("show rewarded"); }

    /// Reports an event of the rewarded video, as if the player had got that far.
    void Fire(RewardedEvent event) { Report(event); }

    const std::vector<std::string>& Requests() const { return requests_; }
    bool Requested(std::string_view request) const;
    void Clear() { requests_.clear(); }

private:
    std::vector<std::string> requests_;
};

}  // namespace prowl
