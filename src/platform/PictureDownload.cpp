// PictureDownload's results, the address check and the Pictures facade.
#include "platform/PictureDownload.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "platform/ScriptedPictures.h"

namespace prowl {
namespace {

// Holds the process's one picture downloader and the ways a download ends. Downloader() makes a
// ScriptedPictures when none is installed, so callers get a reference even before Install. A
// download ends through Finish or Fail, which store the outcome and then set done_; Refused
// returns one that has already failed.
std::unique_ptr<PictureDownloader>& Installed() {
    static std::unique_ptr<PictureDownloader> downloader;
    return downloader;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: tolower is undefined for a negative char other than EOF.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

void PictureDownload::Finish(SpriteHandle picture) {
    picture_ = std::move(picture);
    done_ = true;
}

void PictureDownload::Fail(std::string reason) {
    // Logged first, because the next line moves the reason away.
    Debug::Warn("pictures: " + url_ + ": " + reason);
    error_ = std::move(reason);
    done_ = true;
}

void Pictures::Install(std::unique_ptr<PictureDownloader> downloader) {
    // This destroys the previous downloader, so a reference taken from Downloader() must not be
    // kept across it.
    Installed() = downloader ? std::move(downloader) : std::make_unique<ScriptedPictures>();
}

PictureDownloader& Pictures::Downloader() {
    auto& downloader = Installed();
    if (!downloader) downloader = std::make_unique<ScriptedPictures>();
    return *downloader;
}

bool Pictures::IsFetchable(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::shared_ptr<PictureDownload> Pictures::Refused(std::string_view url) {
    auto download = std::make_shared<PictureDownload>(std::string(url));
    download->Fail("not fetched: only http and https addresses are");
    return download;
}

}  // namespace prowl
