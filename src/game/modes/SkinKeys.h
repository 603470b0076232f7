// The skins' saved keys and names: skin N's ownership key, wear value and button name.
#pragma once

#include <string>
#include <string_view>

namespace prowl {

/// Skins are numbered 1 to 10; skin 3 is free and has no ownership key.
namespace SkinKeys {

inline constexpr int Count = 10;
inline constexpr int FreeSkin = 3;

/// "hasBuySkin" and N: holds exactly "true" once skin N is owned.
std::string OwnershipKey(int n);
/// "s" and N: skin N's value under "NowSkin".
std::string WearValue(int n);
/// "buyskin" N "Button": the scene name of skin N's shop button.
std::string ButtonName(int n);

/// Skin 3 always; any other skin only when its key holds exactly "true" ("True" or "1" do not count).
bool IsOwned(int n);
/// The skin "NowSkin" names (1 to 10), or 0 when it names none.
int WornSkin();
/// The skin a shop button's name stands for (1 to 10), or 0 for any other name.
int SkinOfButton(std::string_view name);

}  // namespace SkinKeys
}  // namespace prowl
