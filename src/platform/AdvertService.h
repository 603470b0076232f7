// The advert service interface, its rewarded-video events, and the process-wide Adverts facade.
#pragma once

#include <functional>
#include <memory>

namespace prowl {

/// What a rewarded video reports, in this order: loaded; shown; watched to the end (only if
/// it was); closed.
enum class RewardedEvent { Loaded, Shown, Finished, Closed };

/// An outside service that serves splash, full-screen video and rewarded video adverts.
/// Requests return at once; the game never waits on an advert. A request the service cannot
/// serve shows nothing. Main thread only: a service whose adverts report from elsewhere hands
/// the reports over to the main thread first.
class AdvertService {
public:
    using RewardedListener = std::function<void(RewardedEvent)>;

    virtual ~AdvertService() = default;
    /// Loads a splash advert; the service shows it once it is loaded.
    virtual void LoadSplash() = 0;
    virtual void LoadFullScreenVideo() = 0;
    /// Shows the loaded full-screen video; nothing when none is loaded yet.
    virtual void ShowFullScreenVideo() = 0;
    /// Loads a rewarded video; `Loaded` is reported once it can be shown.
    virtual void LoadRewardedVideo() = 0;
    /// Plays the loaded rewarded video; nothing when none is loaded.
    virtual void ShowRewardedVideo() = 0;

    /// The one receiver of rewarded-video events (the game's advertising layer); replaces
    /// the previous one. An empty listener drops the events.
    void SetRewardedListener(RewardedListener listener) { listener_ = std::move(listener); }

protected:
    void Report(RewardedEvent event) const {
        if (listener_) listener_(event);
    }

private:
    RewardedListener listener_;
};

/// A service with no adverts to give: every request shows nothing.
class NoAdverts final : public AdvertService {
public:
    void LoadSplash() override {}
    void LoadFullScreenVideo() override {}
    void ShowFullScreenVideo() override {}
    void LoadRewardedVideo() override {}
    void ShowRewardedVideo() override {}
};

/// The advert service the game talks to; NoAdverts until another is installed.
class Adverts {
public:
    /// Replaces the installed service; a null service installs NoAdverts.
    static void Install(std::unique_ptr<AdvertService> service);
    static AdvertService& Service();
};

}  // namespace prowl
