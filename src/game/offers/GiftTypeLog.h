// GiftTypeLog: the three gifts a notice can grant: the special offer, all skins, revival coins.
#pragma once

#include "game/offers/Quen_NoticeBasi.h"

namespace prowl {

struct Template;

/// `TeHui`: 700 gold and skin 2. `Skin`: every skin the first time (remembered under
/// "hasBuySkin"), 700 gold with a pop-up saying so after that. `FuHuoBi`: 20 revival
/// coins. Each grant is one grouped write, and shows a copy of `buyok` at the top of the
/// scene.
class GiftTypeLog : public Quen_NoticeBasi {
    PROWL_COMPONENT(GiftTypeLog, Quen_NoticeBasi)
public:
    enum class GiftType { TeHui = 0, Skin = 1, FuHuoBi = 2 };

    static constexpr int GiftGold = 700;
    static constexpr int GiftRevivalCoins = 20;

    GiftType gt = GiftType::TeHui;
    /// The confirmation made when the gift is granted; none when null.
    const Template* buyok = nullptr;

    void SuccessCallBack() override;
};

}  // namespace prowl
