// Quen_LoginDayUI: the seven-day sign-in dialog: one reward per day signed in the current Monday-to-Sunday week.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace prowl {

class Button;
class GameObject;

/// Shows itself on its first frame only if the player has not signed in today. Signing
/// records today, lights the next day mark, pays that day's reward and closes the dialog
/// `WaitSeconds` later (game time). Days need not follow each other: "SignNum" counts the
/// days signed this week, and the first opening in a later week starts it again from 0.
///
/// Stored: "SignNum" (0 to 7; a value outside is clamped and written back on the first
/// frame) and "SignData" (the day of the last sign-in at midnight, in the clock's text form).
/// A "SignData" that does not read back as a date counts as no sign-in at all (logged), so
/// the week starts afresh. Signing writes the two keys and the reward in one step.
class Quen_LoginDayUI : public Behaviour {
    PROWL_COMPONENT(Quen_LoginDayUI, Behaviour)
public:
    static constexpr std::string_view SignNumPrefs = "SignNum";
    static constexpr std::string_view SignDataPrefs = "SignData";
    /// The gold of days 1 to 6; day 7 grants skin 5 instead.
    static constexpr int DayGold[6] = {5, 10, 20, 30, 40, 50};

    Ref<Button> SignBtn;
    Ref<Button> CloseBtn;
    std::string TAG = "SevenDayLogon";
    int signNum = 0;
    DateTime today;
    /// The day of the last sign-in; the earliest date when there is none.
    DateTime beforDay = EarliestDate();
    /// Test preset: on creation the stored keys are overwritten with TestDay and TestSignNum.
    bool IsTest = true;
    std::string TestDay;
    int TestSignNum = -1;
    float WaitSeconds = 0.0f;
    /// The day marks, mark k lit once day k is signed; at least seven.
    std::vector<Ref<GameObject>> signIma;

    void Awake() override;
    void Start() override;

    void OnSignClick();
    void Close();
    void RefreshView();
    /// The reward of the day `signNum` has reached, as one change of the stored keys.
    PrefsWrite UserGift() const;
    void SignIsMax();
    bool NeedClean() const;
    static bool IsOneDay(const DateTime& t1, const DateTime& t2) { return t1.SameDay(t2); }
    static DateTime GetMonday(const DateTime& t);
    /// "GameCredits" raised by `var`, as one change of the stored keys.
    static PrefsWrite AddGold(int var);

    static constexpr DateTime EarliestDate() { return DateTime{1, 1, 1, 0, 0, 0}; }
    static void Bind(Binder& b);

private:
    Routine HideThis();
};

}  // namespace prowl
