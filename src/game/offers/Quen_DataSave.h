// Quen_DataSave and DataSaveName: the second gold ledger, kept in the store under "Gold".
#pragma once

#include <string_view>

namespace prowl {

class Text;

/// The ledger's key names.
class DataSaveName {
public:
    static constexpr std::string_view GoldName = "Gold";
    /// Declared beside the gold's key; nothing reads or writes it.
    static constexpr std::string_view PlayName = "PlayName";
};

/// A gold balance of its own, independent of "GameCredits": nothing moves gold between the
/// two. Every operation reads the stored balance and writes the new one in the same step;
/// nothing is cached. Sums stop at the 32-bit limits instead of wrapping.
class Quen_DataSave {
public:
    static constexpr std::string_view TAG = "Quen_DataSave ";

    /// Adds `num` (a negative amount is applied too, after a warning of the tag alone) and
    /// returns the stored balance.
    static int AddGold(int num);
    /// Takes `num` when the balance covers it; otherwise shows the pop-up "金币不足" and
    /// changes nothing. A missing balance reads 0 here and is not created.
    static bool PayGold(int num);
    /// Stores `num` and returns the stored balance.
    static int SetGold(int num);
    /// The balance, created as 0 when missing.
    static int GetGold();
    /// Writes the balance into `coins` in decimal.
    static void UpdateHUD(Text& coins);
};

}  // namespace prowl
