// The offers' content: the gift templates, the surviving notice managers and where their icons sit.
#pragma once

#include <string>

#include "engine/Math.h"

namespace prowl {

class GameObject;
class Scene;
class Text;
class World;

namespace OfferTemplates {
/// The gift notices, in the notice manager's order (a notice type is an index of this list).
inline constexpr const char* TeHui = "NoticeTeHui";
inline constexpr const char* Skin = "NoticeSkin";
inline constexpr const char* Mystery = "Quen_NoticeUI";
inline constexpr const char* Icon = "NoticeIcon";
inline constexpr const char* Pop = "PopUI";
inline constexpr const char* BuyOk = "GiftBuyOk";
}  // namespace OfferTemplates

/// Registers the gift notices, their icon, the pop-up and the gift's confirmation.
void RegisterOfferTemplates();

/// The notice manager "Vel_NoticeManager" with its canvas "pfNoticeCanvas" and icon strip
/// "iconNoticePlane" (hidden until a scene places it), and the pop-up manager
/// "Vel_PopManager"; both keep themselves across scene changes. Needs the offer templates.
void SpawnNoticeManagers(World& world);

/// Free roam and level mode show the notice icons at the left, under the task card (a
/// NoticeIconPlace in the scene `s`).
void PlaceNoticeIconsInGame(Scene& s);
/// The menu's gift corner, top right under the gold: the second ledger's label and the
/// place of the notice icons, lined up from the right. `canvas` is the menu's title screen;
/// the icons go with it while a panel covers it.
void PlaceGiftCorner(GameObject& canvas);

/// A small panel "GiftGold" with the caption "礼金" and the label "Quen_UpdateGold" showing
/// the second gold ledger, centred at `position` from `anchor` of `parent`.
Text& GiftGoldLabel(GameObject& parent, Vec2 anchor, Vec2 position);

}  // namespace prowl
