// Quen_LoginDayUI: the week's count, the day marks, the sign-in and its reward.
#include "game/offers/Quen_LoginDayUI.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"

namespace prowl {

void Quen_LoginDayUI::Awake() {
    if (CloseBtn) CloseBtn->AddListener([this] { Close(); });
    if (SignBtn) SignBtn->AddListener([this] { OnSignClick(); });
    if (IsTest) Prefs::Write({{SignDataPrefs, std::string_view(TestDay)}, {SignNumPrefs, TestSignNum}});
}

void Quen_LoginDayUI::Start() {
    today = Clock::Now().Date();
    if (Prefs::HasKey(SignDataPrefs)) {
        const std::string stored = Prefs::GetString(SignDataPrefs);
        if (auto day = DateTime::Parse(stored)) beforDay = *day;
        // What cannot be read back is no sign-in at all: the week starts afresh below.
        else Debug::Log(TAG + " SignData \"" + stored + "\" is not a date; counted as no sign-in");
    }
    Debug::Log(TAG + " today is " + today.ToString() + " And beforDay is " + beforDay.ToString());
    Object().SetActive(!IsOneDay(today, beforDay));

    if (!Prefs::HasKey(SignNumPrefs)) Prefs::SetInt(SignNumPrefs, 0);
    signNum = Prefs::GetInt(SignNumPrefs);
    SignIsMax();
    // A new week, or a full week whose last day is behind: both keys go, the count restarts.
    if (NeedClean() || (!IsOneDay(today, beforDay) && signNum == 7)) {
        Prefs::Write({{SignNumPrefs, Prefs::Deleted}, {SignDataPrefs, Prefs::Deleted}});
        signNum = 0;
    }
    RefreshView();
}

void Quen_LoginDayUI::OnSignClick() {
    if (!IsOneDay(beforDay, today)) {
        beforDay = today;
        ++signNum;
        Debug::Log(TAG + " OnSignClick and SignDay " + std::to_string(signNum));
        const std::string day = today.ToString();
        const PrefsWrite reward = UserGift();
        Prefs::Write({{SignDataPrefs, std::string_view(day)}, {SignNumPrefs, signNum}, reward});
        RefreshView();
    }
    StartRoutine(HideThis());
}

void Quen_LoginDayUI::Close() { Destroy(Object()); }

void Quen_LoginDayUI::RefreshView() {
    for (auto& mark : signIma)
        if (mark) mark->SetActive(false);
    for (int k = 0; k < signNum && k < static_cast<int>(signIma.size()); ++k)
        if (signIma[static_cast<size_t>(k)]) signIma[static_cast<size_t>(k)]->SetActive(true);
    if (SignBtn) SignBtn->interactable = !(IsOneDay(beforDay, today) && signNum > 0);
}

PrefsWrite Quen_LoginDayUI::UserGift() const {
    // The count never passes 7 (clamped on the first frame, cleared once the week is full).
    const int day = std::clamp(signNum, 1, 7);
    if (day == 7) return {"hasBuySkin5", std::string_view("true")};
    return AddGold(DayGold[day - 1]);
}

void Quen_LoginDayUI::SignIsMax() {
    signNum = std::clamp(signNum, 0, 7);
    Prefs::SetInt(SignNumPrefs, signNum);
}

bool Quen_LoginDayUI::NeedClean() const { return !IsOneDay(GetMonday(today), GetMonday(beforDay)); }

DateTime Quen_LoginDayUI::GetMonday(const DateTime& t) {
    const int weekday = t.Weekday();
    return weekday == 0 ? t.AddDays(-6) : t.AddDays(1 - weekday);
}

PrefsWrite Quen_LoginDayUI::AddGold(int var) {
    return {"GameCredits", SaturatedSum(Prefs::GetInt("GameCredits"), var)};
}

Routine Quen_LoginDayUI::HideThis() {
    co_await prowl::WaitSeconds(WaitSeconds);  // the field hides the wait of the same name
    Close();
}

void Quen_LoginDayUI::Bind(Binder& b) {
    b.Field("TAG", &Quen_LoginDayUI::TAG);
    b.Field("signNum", &Quen_LoginDayUI::signNum);
    b.Field("IsTest", &Quen_LoginDayUI::IsTest);
    b.Field("TestDay", &Quen_LoginDayUI::TestDay);
    b.Field("TestSignNum", &Quen_LoginDayUI::TestSignNum);
    b.Field("WaitSeconds", &Quen_LoginDayUI::WaitSeconds);
    b.Operation("OnSignClick", &Quen_LoginDayUI::OnSignClick);
    b.Operation("Close", &Quen_LoginDayUI::Close);
}

}  // namespace prowl
