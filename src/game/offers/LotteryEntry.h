// LotteryEntry: the menu's way into the lottery, which it offers once a day.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;
class Text;
struct Template;

/// On the menu's lottery button ("OpenLottery"). Its note says whether today's spin is
/// still to come. Once today's spin is used (LotteryPrize::OfferedToday), pressing it shows
/// a pop-up instead of the dialog; while a dialog it made is open it does nothing.
class LotteryEntry : public Behaviour {
    PROWL_COMPONENT(LotteryEntry, Behaviour)
public:
    static constexpr const char* SpentLine = "今天已经抽过奖了，明天再来吧！";

    const Template* dialog = nullptr;  ///< the lottery dialog, a template with Quen_Lottery
    Ref<Text> note;
    std::string offeredNote = "每日一次";
    std::string spentNote = "明日再来";

    void Update() override;
    void OpenLottery();
    static void Bind(Binder& b);

private:
    Ref<GameObject> open_;
};

}  // namespace prowl
