// The menu's daily offers: the sign-in calendar, the lottery, the limited-time gift and the banner.
#pragma once

namespace prowl {

class GameObject;
class Scene;

namespace DailyTemplates {
/// The lottery dialog, made afresh each time the menu opens it (it removes itself).
inline constexpr const char* Lottery = "Quen_Lottery";
}  // namespace DailyTemplates

/// Dialogs of the daily offers are drawn over the menu's panels, under its short notices
/// and the gift notices.
inline constexpr int DailyDialogSortingOrder = 20;

/// Registers DailyTemplates::Lottery.
void RegisterDailyOfferTemplates();

/// Puts the daily offers into the menu: the sign-in dialog "Quen_LoginDayUI" (its own
/// canvas; it shows itself only when today is not signed), and on the menu's main canvas
/// `canvas` the lottery button "OpenLottery" and the limited-time gift "Quen_LimitTime" top
/// right, left of the gold, and the banner "Quen_UrlRIma" at the foot.
void PlaceDailyOffers(Scene& scene, GameObject& canvas);

/// The sign-in dialog, on a canvas of its own: seven day cards "Day1" … "Day7" with their
/// marks "signIma1" … "signIma7", "SignBtn" and "Quen_LoginDayUI_CloseBtn".
void BuildSignInDialog(Scene& scene);
/// The limited-time gift on `canvas`: its button "GiftBtn" with the clock "m_ClockText" at
/// `position` from the top-right corner, and its panel "ShowGiftUI" on a canvas of its own.
void BuildLimitTimeGift(GameObject& canvas, float position);

}  // namespace prowl
