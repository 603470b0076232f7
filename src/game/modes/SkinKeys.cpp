// The skins' saved keys and names.
#include "game/modes/SkinKeys.h"

#include "platform/Preferences.h"

namespace prowl::SkinKeys {

// Ownership and wearing are saved under separate keys, so putting on another skin leaves what is
// owned untouched.
std::string OwnershipKey(int n) { return "hasBuySkin" + std::to_string(n); }

std::string WearValue(int n) { return "s" + std::to_string(n); }

std::string ButtonName(int n) { return "buyskin" + std::to_string(n) + "Button"; }

bool IsOwned(int n) { return n == FreeSkin || Prefs::GetString(OwnershipKey(n)) == "true"; }

// Whole strings are compared, so "s10" gives 10 and is not taken for skin 1, while "s0" or "s11"
// gives 0.
int WornSkin() {
    const std::string worn = Prefs::GetString("NowSkin");
    for (int n = 1; n <= Count; ++n)
        if (worn == WearValue(n)) return n;
    return 0;
}

int SkinOfButton(std::string_view name) {
    for (int n = 1; n <= Count; ++n)
        if (name == ButtonName(n)) return n;
    return 0;
}

}  // namespace prowl::SkinKeys
