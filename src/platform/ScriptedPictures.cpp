// ScriptedPictures: recorded requests, answers at the next poll, pictures coloured by address.
#include "platform/ScriptedPictures.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace prowl {

// Queues fetchable requests and settles them in the next poll, by failure or by a plain picture
// computed from the address. Refused addresses are recorded too but never queued.
std::shared_ptr<PictureDownload> ScriptedPictures::Download(std::string_view url) {
    requested_.emplace_back(url);
    if (!Pictures::IsFetchable(url)) return Pictures::Refused(url);
    waiting_.push_back(std::make_shared<PictureDownload>(std::string(url)));
    return waiting_.back();
}

void ScriptedPictures::Poll() {
    std::vector<std::shared_ptr<PictureDownload>> answering;
    // Emptying the queue first leaves a download requested during these answers for the next poll
    // and keeps the loop's iterators valid.
    answering.swap(waiting_);
    for (auto& download : answering) {
        // Marks are read here, so FailOn still works after Download.
        if (failing_.contains(download->Url())) download->Fail("scripted failure");
        else download->Finish(PictureFor(download->Url()));
    }
}

bool ScriptedPictures::WasRequested(std::string_view url) const {
    return std::find(requested_.begin(), requested_.end(), url) != requested_.end();
}

SpriteHandle ScriptedPictures::PictureFor(std::string_view url) {
    constexpr int Width = 64, Height = 32;
    const size_t hash = std::hash<std::string_view>{}(url);
    // The hash's low three bytes make the colour: 0x123456 gives r 0x56, g 0x34, b 0x12.
    const uint8_t r = static_cast<uint8_t>(hash), g = static_cast<uint8_t>(hash >> 8), b = static_cast<uint8_t>(hash >> 16);
    std::vector<uint8_t> rgba(static_cast<size_t>(Width) * Height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    return Sprite::FromPixels(std::string(url), Width, Height, std::move(rgba));
}

}  // namespace prowl
