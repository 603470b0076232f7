// PlatformOverlay: what the desktop platform draws over the game: its house adverts and its toast.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/HouseAdverts.h"

namespace prowl {

class World;

/// Every frame it counts the house advert service's advert down on real time (also while
/// the game is paused) and shows it as a full-screen card over everything: a shade that
/// keeps presses off the game, the card, a countdown, and the close button
/// "HouseAdvert_Close" once the advert may be closed; the card holds game time while it
/// shows (HoldsGameTime), so the game waits beneath it. It also shows the platform's toast,
/// "PlatformToast", near the bottom. With another advert service it shows only the toast.
/// While it lives, the house adverts ask the scenes' AdvertMoment marks whether a
/// full-screen advert may come.
class PlatformOverlay : public Behaviour {
    PROWL_COMPONENT(PlatformOverlay, Behaviour)
public:
    Ref<GameObject> advert;
    Ref<Image> advertIcon;
    Ref<Text> advertTitle, advertBody, advertCountdown;
    Ref<Button> advertClose;
    Ref<GameObject> toast;
    Ref<Text> toastText;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    /// The countdown's line: "广告 · N 秒", or for a rewarded video the wait for its reward.
    static std::string CountdownLine(const HouseAdverts::Showing& showing);
    /// Every text the overlay sets at run time (the cards, the countdown at 5 seconds).
    static std::vector<std::string> Captions();

private:
    void ShowAdvert();
    void ShowToast();
    int shownCard_ = -1;
};

/// The overlay's canvas "PlatformOverlay" above every canvas of the game, kept across scene
/// changes.
void SpawnPlatformOverlay(World& world);

}  // namespace prowl
