// Quen_UrlRIma: the banner's switch, its host reports, the cycle of addresses and the picture's arrival.
#include "game/offers/Quen_UrlRIma.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/host/OrvaPay.h"
#include "platform/PictureDownload.h"

namespace prowl {
namespace {

// The part of a picture that fills a box of the given shape without stretching it: the
// whole of its shorter side, centred on the longer.
Vec4 CoverRect(const Sprite& picture, Vec2 box) {
    if (box.x <= 0 || box.y <= 0 || picture.width <= 0 || picture.height <= 0) return {0, 0, 1, 1};
    const float pictureShape = static_cast<float>(picture.width) / static_cast<float>(picture.height);
    const float boxShape = box.x / box.y;
    if (pictureShape > boxShape) {
        const float w = boxShape / pictureShape;
        return {(1 - w) / 2, 0, w, 1};
    }
    const float h = pictureShape / boxShape;
    return {0, (1 - h) / 2, 1, h};
}

}  // namespace

void Quen_UrlRIma::Awake() {
    id = 0;
    rawImage = Object().Get<RawImage>();
    if (Button* button = Object().Get<Button>()) button->AddListener([this] { ImaButtonClick(); });
    if (!OrvaPay::Instance || OrvaPay::Instance->isShowNT == "0") Object().SetActive(false);
}

void Quen_UrlRIma::Start() {
    if (OrvaPay::Instance && OrvaPay::Instance->ImaUrl().empty()) {
        Object().SetActive(false);
        return;
    }
    UpdateIma();
}

void Quen_UrlRIma::UpdateIma() {
    OrvaPay* bridge = OrvaPay::Instance.Get();
    if (!bridge || bridge->ImaUrl().empty()) return;
    const std::vector<std::string>& urls = bridge->ImaUrl();
    // The bridge's list only grows, so an index taken from it stays valid.
    const std::string url = urls[static_cast<size_t>(id) % urls.size()];
    bridge->qorToJava_showUrl(id);
    StartRoutine(SetImage(url));
}

void Quen_UrlRIma::ImaButtonClick() {
    OrvaPay* bridge = OrvaPay::Instance.Get();
    if (!bridge || bridge->ImaUrl().empty()) return;
    bridge->qorToJava_clickUrl(id);
    id = (id + 1) % static_cast<int>(bridge->ImaUrl().size());
    UpdateIma();
}

Routine Quen_UrlRIma::SetImage(std::string url) {
    Debug::Log("传入的URL：" + url);
    std::shared_ptr<PictureDownload> download = Pictures::Download(url);
    co_await WaitFor(download);
    if (!download->Error().empty() || !download->Picture() || !rawImage) co_return;
    rawImage->texture = download->Picture();
    rawImage->color = Color::White();
    const RectTransform* rect = Object().Get<RectTransform>();
    rawImage->uvRect = CoverRect(*download->Picture(), rect ? rect->Size() : Vec2{});
}

void Quen_UrlRIma::Bind(Binder& b) {
    b.Field("id", &Quen_UrlRIma::id);
    b.Operation("UpdateIma", &Quen_UrlRIma::UpdateIma);
    b.Operation("ImaButtonClick", &Quen_UrlRIma::ImaButtonClick);
}

}  // namespace prowl
