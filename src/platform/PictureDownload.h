// PictureDownload: a picture fetched by address, the downloader interface and the Pictures facade.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "engine/WorldService.h"
#include "engine/ui/Sprite.h"

namespace prowl {

/// The bounds every picture download keeps; a download past one of them fails with a reason.
struct DownloadLimits {
    std::size_t maxBytes = 2 * 1024 * 1024;  ///< the body as received
    double timeoutSeconds = 10;               ///< the whole transfer: connecting, redirects, the body
    int maxSide = 4096;                       ///< width and height of the decoded picture, in pixels
};

/// One picture on its way, for a routine to wait on: `co_await WaitFor(download)`.
///
/// Main thread only. A downloader hands it its result when it is polled, once a frame before
/// the frame's hooks (PictureDeliveries), so a routine resumes in the frame after the one
/// in which the picture arrived at the earliest. Dropping every handle to a download that
/// has not finished abandons it.
class PictureDownload final : public PendingOperation {
public:
    explicit PictureDownload(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    bool IsDone() const override { return done_; }
    /// Why there is no picture; empty when it came. Meaningful once done.
    const std::string& Error() const { return error_; }
    /// The picture, named after its address; null unless done without an error.
    const SpriteHandle& Picture() const { return picture_; }

    /// Called by downloaders, once.
    void Finish(SpriteHandle picture);
    /// Called by downloaders, once; writes the reason to the log beside the address.
    void Fail(std::string reason);

private:
    std::string url_;
    std::string error_;
    SpriteHandle picture_;
    bool done_ = false;
};

/// Fetches pictures by address without holding up the caller.
class PictureDownloader {
public:
    virtual ~PictureDownloader() = default;
    /// Starts fetching `url` and returns at once. An address that is not http or https is
    /// refused without a request: the download comes back done, with the reason.
    virtual std::shared_ptr<PictureDownload> Download(std::string_view url) = 0;
    /// Hands finished downloads their results. Main thread, once a frame.
    virtual void Poll() = 0;
};

/// The downloader the game uses: `Pictures::Download(url)`. Until a front end installs
/// another it is a ScriptedPictures, which reaches no network.
class Pictures {
public:
    /// Replaces the installed downloader; null installs a fresh ScriptedPictures.
    static void Install(std::unique_ptr<PictureDownloader> downloader);
    static PictureDownloader& Downloader();
    static std::shared_ptr<PictureDownload> Download(std::string_view url) { return Downloader().Download(url); }

    /// Whether the address is one the game fetches: http or https, the scheme in any case.
    static bool IsFetchable(std::string_view url);
    /// A download refused at once, because its address is not fetchable.
    static std::shared_ptr<PictureDownload> Refused(std::string_view url);
};

/// The frame service that polls the installed downloader in step 1 of every frame, so
/// routines waiting on a download see it done in step 6. The session creates it.
class PictureDeliveries : public WorldService {
public:
    explicit PictureDeliveries(World&) {}
    ServiceRank Rank() const override { return ServiceRank::Platform; }
    void BeginFrame(World&) override { Pictures::Downloader().Poll(); }
};

}  // namespace prowl
