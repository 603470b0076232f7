// Quen_DataSave: the ledger's reads and writes.
#include "game/offers/Quen_DataSave.h"

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/offers/Vel_Manager.h"
#include "platform/Preferences.h"

namespace prowl {

// Keeps a gold balance by reading it from the store, working out the new value and writing it
// back; the returned balances are read again after the write.
int Quen_DataSave::AddGold(int num) {
    if (num < 0) Debug::Warn(TAG);
    // Writing the sum creates a missing key; a missing one reads 0.
    Prefs::SetInt(DataSaveName::GoldName, SaturatedSum(Prefs::GetInt(DataSaveName::GoldName), num));
    return Prefs::GetInt(DataSaveName::GoldName);
}

bool Quen_DataSave::PayGold(int num) {
    const int balance = Prefs::GetInt(DataSaveName::GoldName);
    if (balance < num) {
        Vel_Manager::ShowPop("金币不足");
        return false;
    }
    // Widened before the sign is turned, because the negative of the lowest int does not fit an
    // int. A balance of 100 and a price of 30 leave 70.
    Prefs::SetInt(DataSaveName::GoldName, SaturatedSum(balance, -static_cast<std::int64_t>(num)));
    return true;
}

int Quen_DataSave::SetGold(int num) {
    Prefs::SetInt(DataSaveName::GoldName, num);
    return Prefs::GetInt(DataSaveName::GoldName);
}

int Quen_DataSave::GetGold() {
    if (!Prefs::HasKey(DataSaveName::GoldName)) Prefs::SetInt(DataSaveName::GoldName, 0);
    return Prefs::GetInt(DataSaveName::GoldName);
}

// Goes through GetGold, so showing a missing balance also creates it.
void Quen_DataSave::UpdateHUD(Text& coins) { coins.text = std::to_string(GetGold()); }

}  // namespace prowl
