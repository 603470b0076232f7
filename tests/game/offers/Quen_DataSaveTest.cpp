// Quen_DataSave and Quen_UpdateGold: the second ledger's operations, its label, and its
// independence from the main gold.
#include "game/offers/Quen_DataSave.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/CaseName.h"
#include "game/offers/OffersFixture.h"
#include "game/offers/Quen_UpdateGold.h"

namespace prowl::test {
namespace {

// Exercises the gold kept under the "Gold" key and shows that it never mixes with "GameCredits".
// The label test runs frames and reads the text, the table test makes one payment or addition per
// case, and the last test writes to the store directly to show that reads go back to it. A key
// that does not exist is a state of its own here: some operations create it, others must leave it
// absent.
TEST(Quen_UpdateGold, AFreshLabelShowsZeroAndMakesTheKey) {
    NoticeWorld t;
    GameObject& label = t.w.Spawn("Quen_UpdateGold");
    Text& text = label.Add<Text>();
    label.Add<Quen_UpdateGold>();
    ASSERT_FALSE(Prefs::HasKey("Gold"));
    t.w.RunFrames(1);
    EXPECT_EQ(text.text, "0");
    EXPECT_TRUE(Prefs::HasKey("Gold"));
    EXPECT_EQ(Prefs::GetInt("Gold"), 0);

    // The two balances differ on purpose: 40 shows that the label follows "Gold", where 900 or 940
    // would mean it read the other key.
    Quen_DataSave::AddGold(40);
    Prefs::SetInt("GameCredits", 900);
    t.w.RunFrames(1);
    EXPECT_EQ(text.text, "40");
}

enum class Op { Pay, Add };

struct LedgerCase {
    const char* name;
    std::optional<int> stored;   // none: the key is missing
    Op op;
    int amount;
    int result;                  // PayGold: 1 paid, 0 refused; AddGold: the balance returned
    std::optional<int> after;    // none: the key is still missing
    bool warns, pops;
};

class Ledger : public testing::TestWithParam<LedgerCase> {};

// PayGold's answer is turned into 1 or 0 so that one result field serves both operations. The
// key's existence is checked apart from its value, because a missing key also reads as 0.
TEST_P(Ledger, ChangesOnlyTheGold) {
    const LedgerCase& c = GetParam();
    NoticeWorld t;
    if (c.stored) Prefs::SetInt("Gold", *c.stored);
    Prefs::SetInt("GameCredits", 123);
    const int result = c.op == Op::Pay ? int(Quen_DataSave::PayGold(c.amount)) : Quen_DataSave::AddGold(c.amount);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Prefs::HasKey("Gold"), c.after.has_value());
    if (c.after) {
        EXPECT_EQ(Prefs::GetInt("Gold"), *c.after);
    }
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 123);
    const auto& lines = t.log->Lines();
    // Looks for a whole line equal to this text, trailing space included, so longer lines that
    // begin the same way do not count.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Quen_DataSave ") != lines.end(), c.warns);
    ASSERT_EQ(t.Pops().size(), c.pops ? 1u : 0u);
    if (c.pops) {
        EXPECT_EQ(t.Pops().front()->text->text, "金币不足");
    }
}

// Paying -5 from 10 leaves 15, without a warning. Adding -5 to 3 gives -2, with one, so the
// balance may go below zero. Adding 1000 to 2147483600 would overflow an int and stops at
// 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ledger,
    testing::Values(LedgerCase{"PayZeroOnZero", 0, Op::Pay, 0, 1, 0, false, false},
                    LedgerCase{"PayNegativeRaises", 10, Op::Pay, -5, 1, 15, false, false},
                    LedgerCase{"PayExactly", 30, Op::Pay, 30, 1, 0, false, false},
                    LedgerCase{"PayTooMuch", 29, Op::Pay, 30, 0, 29, false, true},
                    LedgerCase{"PayFromMissingFailsAndMakesNoKey", std::nullopt, Op::Pay, 1, 0, std::nullopt, false, true},
                    LedgerCase{"AddToMissing", std::nullopt, Op::Add, 7, 7, 7, false, false},
                    LedgerCase{"AddNegativeWarnsAndApplies", 3, Op::Add, -5, -2, -2, true, false},
                    LedgerCase{"AddStopsAtTheLimit", 2147483600, Op::Add, 1000, 2147483647, 2147483647, false, false}),
    CaseName());

// GetGold creates the missing key as 0, unlike a refused PayGold, which leaves it absent. SetGold
// takes a negative value as it is and returns it.
TEST(Quen_DataSave, SetAndGetReadTheStore) {
    NoticeWorld t;
    EXPECT_EQ(Quen_DataSave::GetGold(), 0);
    EXPECT_TRUE(Prefs::HasKey("Gold"));
    EXPECT_EQ(Quen_DataSave::SetGold(-8), -8);
    Prefs::SetInt("Gold", 55);   // written from outside: nothing is cached
    EXPECT_EQ(Quen_DataSave::GetGold(), 55);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
}

}  // namespace
}  // namespace prowl::test
