// CurlPictureDownloader: pictures fetched over HTTP by libcurl on a worker thread of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/PictureDownload.h"

namespace prowl {

/// The game's picture downloader. One worker thread runs every transfer (at most
/// MaxParallel at once, the rest queued) and decodes what arrives; the main thread only
/// queues requests and, in Poll, takes the finished results, so neither a slow server nor a
/// large picture holds up a frame.
///
/// What it fetches: http and https addresses, redirects followed (five at most) only to
/// http and https; a 2xx answer of at most `limits.maxBytes` within
/// `limits.timeoutSeconds`, holding a PNG or JPEG picture no wider or taller than
/// `limits.maxSide`. Anything else fails with a reason, and a log line names the address and
/// the reason. Servers are checked as curl does by default (https certificates verified).
///
/// A download whose every handle is dropped is abandoned at the next Poll. Destroying the
/// downloader stops the worker; downloads still running then never finish.
class CurlPictureDownloader final : public PictureDownloader {
public:
    static constexpr std::size_t MaxParallel = 4;

    explicit CurlPictureDownloader(DownloadLimits limits = {});
    ~CurlPictureDownloader() override;
    CurlPictureDownloader(const CurlPictureDownloader&) = delete;
    CurlPictureDownloader& operator=(const CurlPictureDownloader&) = delete;

    std::shared_ptr<PictureDownload> Download(std::string_view url) override;
    void Poll() override;

    /// Downloads started and not yet handed their result or abandoned.
    std::size_t Pending() const { return pending_.size(); }

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
    std::unordered_map<uint64_t, std::weak_ptr<PictureDownload>> pending_;
    uint64_t nextId_ = 1;
};

}  // namespace prowl
