// LotteryPrize: what the menu's lottery pays for the item it draws, and its once-a-day rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Image;
class Quen_Lottery;

/// Beside Quen_Lottery on the dialog: item i of the lottery is `prizes[i]`. The first spin
/// of a dialog marks today as spun ("LotteryDay", the day in the clock's text form), so the
/// menu offers the lottery once a day; taking the result pays its prize, once per dialog,
/// and the result line names it. A skin already owned pays `OwnedSkinGold` instead.
class LotteryPrize : public Behaviour {
    PROWL_COMPONENT(LotteryPrize, Behaviour)
public:
    enum class Kind { Gold, Revival, Skin };
    struct Prize {
        Kind kind;
        int amount;           ///< gold, revival coins, or the skin's number
        std::string caption;  ///< what the result line calls it
    };
    static constexpr std::string_view DayKey = "LotteryDay";
    static constexpr int OwnedSkinGold = 200;

    std::vector<Prize> prizes = DefaultPrizes();
    /// On the result panel: shows the picture of the item drawn (the flickering picture may
    /// have stopped on another).
    Ref<Image> wonPicture;

    void Start() override;
    void LateUpdate() override;

    /// Pays `prizes[item]`; nothing for an item without a prize (logged).
    void Grant(int item);
    /// The prize's caption; for a skin `owned` already, with the gold it turns into.
    static std::string Caption(const Prize& prize, bool owned);
    /// The lottery has not been spun today.
    static bool OfferedToday();
    /// Three gold amounts, two of revival coins, skin 8 (the puma).
    static std::vector<Prize> DefaultPrizes();

    /// Whether the prize is a skin the player owns.
    static bool Owned(const Prize& prize);

private:

    Ref<Quen_Lottery> lottery_;
    std::string shownLine_;  // the result line as last completed, to notice a new one
    bool granted_ = false;
};

}  // namespace prowl
