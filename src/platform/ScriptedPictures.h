// ScriptedPictures: the picture downloader of tests and scenarios; answers without a network.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PictureDownload.h"

namespace prowl {

/// Records every address asked for and answers each at the next poll: with a small picture
/// of its own colour, named after the address, or with an error for an address marked by
/// FailOn. Addresses that are not http or https are refused at once, as the real one does.
class ScriptedPictures final : public PictureDownloader {
public:
    std::shared_ptr<PictureDownload> Download(std::string_view url) override;
    void Poll() override;

    /// From now on every download of `url` fails.
    void FailOn(std::string_view url) { failing_.emplace(url); }
    /// Every address asked for, refused ones too, in order.
    const std::vector<std::string>& Requested() const { return requested_; }
    bool WasRequested(std::string_view url) const;

    /// The picture answered for `url`: 64 × 32 pixels of a colour drawn from the address.
    static SpriteHandle PictureFor(std::string_view url);

private:
    std::vector<std::shared_ptr<PictureDownload>> waiting_;
    std::vector<std::string> requested_;
    std::set<std::string, std::less<>> failing_;
};

}  // namespace prowl
