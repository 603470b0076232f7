// The advertising service interface and the process-wide Adverts facade.
#pragma once

#include <functional>
#include <memory>

namespace prowl {

enum class AdvertKind { Splash, FullScreenVideo, RewardedVideo };
enum class AdvertEvent { Shown, Closed, WatchedToEnd };

/// An outside service that loads and shows adverts. Requests return at once; the game never
/// waits for an advert, and a request the service cannot serve shows nothing. Events are
/// reported on the main thread, between frames or during one, through the listener.
class AdvertService {
public:
    using Listener = std::function<void(AdvertKind, AdvertEvent)>;

    virtual ~AdvertService() = default;
    /// Starts loading an advert of that kind; a splash advert shows itself once loaded.
    virtual void Load(AdvertKind kind) = 0;
    /// An advert of that kind is loaded and can be shown now.
    virtual bool IsLoaded(AdvertKind kind) const = 0;
    /// Shows the loaded advert of that kind; with none loaded nothing shows.
    virtual void Show(AdvertKind kind) = 0;
    /// Where events go; an empty listener drops them.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

protected:
    void Report(AdvertKind kind, AdvertEvent event) {
        if (listener_) listener_(kind, event);
    }

private:
    Listener listener_;
};

/// A service with no adverts: nothing ever loads or shows. The default until another is installed.
class NoAdverts final : public AdvertService {
public:
    void Load(AdvertKind) override {}
    bool IsLoaded(AdvertKind) const override { return false; }
    void Show(AdvertKind) override {}
};

/// The advert service the game asks: `Adverts::Service().Load(AdvertKind::FullScreenVideo)`.
class Adverts {
public:
    /// Replaces the installed service; a null service installs NoAdverts.
    static void Install(std::unique_ptr<AdvertService> service);
    static AdvertService& Service();
};

}  // namespace prowl
