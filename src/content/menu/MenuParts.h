// The pieces of the scene "Menu", each built by its own function.
#pragma once

#include <memory>
#include <vector>

namespace prowl {

class AnimatorController;
class GameObject;
class RawImage;
class Scene;

/// The templates the menu makes at run time: the pack confirmation, and the short notice
/// a shortage press leaves under "lackPos" while the shortage panel is up.
inline constexpr const char* MenuBuyOkTemplate = "buyOk";
inline constexpr const char* MenuLackGoldsTemplate = "LackGoldsNotice";

/// The lit 3D set behind the title: a meadow, trees, the predator in the worn skin idling,
/// the main camera, the sun, the sky and the music. Returns what of it is drawn (the meadow,
/// the plants, the animal, the sky).
std::vector<GameObject*> BuildMenuTitleSet(Scene& scene);
/// The predator's calm state machine for display: idle, now and then a howl.
std::shared_ptr<const AnimatorController> MenuPredatorController();

// The panels are plain UI. Their objects carry the names of the fields and operations they
// serve, and the scene joins them to Menu and SkinsManager by those names once all exist.

/// The title screen: the game's name, the gold, the main buttons; the rampage mode's way
/// in carries MissionModeEntry.
void BuildTitleScreen(GameObject& canvas);
/// The mode choice "selectLvBg" and the level list "LevelsBg".
void BuildModeChoice(GameObject& canvas);
/// The attribute-upgrade panel "LvUpBG".
void BuildUpgradePanel(GameObject& canvas);
/// The shop "shop": the skin strip, its preview and the gold shop inside it.
void BuildSkinShop(GameObject& canvas);
/// The gold-shortage panel, its anchor "lackPos" and the menu's short notices.
void BuildMenuNotices(GameObject& canvas);

/// The skin shop's turning predator "PreviewPredator" in the worn skin, on a preview layer,
/// and the camera that films it into the picture `screen` shows; returns the camera.
GameObject& BuildSkinPreview(Scene& scene, RawImage& screen);
inline constexpr const char* MenuPreviewModel = "PreviewPredator";

/// Registers the templates "buyOk" and "LackGoldsNotice".
void RegisterMenuTemplates();

}  // namespace prowl
