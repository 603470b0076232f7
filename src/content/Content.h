// The game's content: every scene and template, registered by name at start-up.
//
// Names of scene objects. One object, one name, chosen in this order: the name the game's
// rules fix for it ("lv1", "freeModeBt", "lackPos"); else the name of the behaviour field
// that refers to it ("MsgPanel", "CloseBtn", "u1" .. "u10", "skinShopShowMoney"); else, for
// a button, the operation it is bound to ("StartGame", "UpHp", "SixYuan"). The objects of a
// list field are numbered ("signIma1" .. "signIma7"). Names are unique among the objects
// active at the same time in a scene: where a later field has a name an object holds
// already, its object takes its behaviour's name as a prefix ("Quen_LoginDayUI_CloseBtn"
// beside the skin shop's "CloseBtn"). The pieces of a panel carry their owner's name as a
// prefix ("buyskin4ButtonPrice"); only the parts of models, named by their path inside the
// model, repeat. tests/content/scenes/SceneNamesTest.cpp holds every scene built since to it.
#pragma once

#include <string>

namespace prowl {

/// Registers every scene and template into the current world's registries; safe to call
/// more than once.
void RegisterContent();
/// The scene a plain start opens.
std::string DefaultStartScene();

}  // namespace prowl
