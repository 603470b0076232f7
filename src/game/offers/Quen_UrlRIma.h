// Quen_UrlRIma: a tappable banner showing pictures downloaded from the addresses the host handed over.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class RawImage;

/// On an object with a RawImage and a Button. Switched as a whole by the bridge's
/// `isShowNT`: exactly "0" (or no bridge) deactivates it on creation, so it reports and
/// downloads nothing. With switches on but no address in the bridge's `ImaUrl` on its first
/// frame it hides too, having nothing to show.
///
/// Each picture it starts loading is reported to the host (`qorToJava_showUrl` with `id`),
/// each tap too (`qorToJava_clickUrl` with the old `id`), and a tap moves on to the next
/// address, back to the first after the last (the count is taken at the tap, so addresses
/// the host adds later join the cycle). Every load is a new download; whichever finishes
/// last decides the picture. A failed download keeps the picture shown, with no line of
/// the banner's own (the downloader logs why). Until a picture arrives the raw image is a
/// plain box of its colour; a picture shows in its own colours, cropped to the banner's
/// shape rather than stretched.
class Quen_UrlRIma : public Behaviour {
    PROWL_COMPONENT(Quen_UrlRIma, Behaviour)
public:
    Ref<RawImage> rawImage;
    int id = 0;

    void Awake() override;
    void Start() override;

    void UpdateIma();
    void ImaButtonClick();

    static void Bind(Binder& b);

private:
    Routine SetImage(std::string url);
};

}  // namespace prowl
