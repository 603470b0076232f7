// The preferences contract, held by every store, and the Prefs facade.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferences.h"
#include "platform/ScratchDir.h"

namespace prowl {
namespace {

// Runs one set of contract tests over three preference stores, then checks the static Prefs facade
// and the clamped sum. A Backend carries a factory, and the fixture uses it to build a fresh store
// in a scratch folder for each test, so no keys carry over. The facade instead works on one
// installed store shared by its callers, so its fixture installs null after each test.
struct Backend {
    const char* name;
    // The factory is handed the scratch folder in every case, though only the file store puts
    // anything there.
    std::function<std::unique_ptr<PreferencesStore>(const test::ScratchDir&)> make;
    // The answer expected from Persistent().
    bool persistent;
};

class PreferencesContract : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.Ok());
        store_ = GetParam().make(dir_);
    }
    PreferencesStore& store() { return *store_; }

private:
    // Declared before the store, so the store is destroyed first and lets go of its database
    // before the folder object goes.
    test::ScratchDir dir_;
    std::unique_ptr<PreferencesStore> store_;
};

TEST_P(PreferencesContract, FreshStoreReadsDefaults) {
    EXPECT_EQ(store().GetInt("GameCredits"), 0);
    EXPECT_EQ(store().GetString("NowSkin"), "");
    EXPECT_FALSE(store().HasKey("GameCredits"));
    EXPECT_FALSE(store().HasKey(""));
}

TEST_P(PreferencesContract, KeepsIntegersAndTextsByKey) {
    store().SetInt("GameCredits", 250);
    store().SetInt("FuHuoBi", -3);
    // Both ends of the 32-bit range must come back unchanged, which a store that narrows values or
    // loses the sign would fail.
    store().SetInt("Max", std::numeric_limits<std::int32_t>::max());
    store().SetInt("Min", std::numeric_limits<std::int32_t>::min());
    store().SetString("NowSkin", "s4");
    // A second write of the same key replaces 250 with 240.
    store().SetInt("GameCredits", 240);
    EXPECT_EQ(store().GetInt("GameCredits"), 240);
    EXPECT_EQ(store().GetInt("FuHuoBi"), -3);
    EXPECT_EQ(store().GetInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store().GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store().GetString("NowSkin"), "s4");
    EXPECT_TRUE(store().HasKey("NowSkin"));
}

// Reading a missing key gives 0 or an empty text as well, so HasKey alone can tell a stored zero
// from no value.
TEST_P(PreferencesContract, ZeroAndEmptyAreStoredNotMissing) {
    store().SetInt("SignNum", 0);
    store().SetString("SignData", "");
    EXPECT_TRUE(store().HasKey("SignNum"));
    EXPECT_TRUE(store().HasKey("SignData"));
}

TEST_P(PreferencesContract, AKeyHoldsOneKindAndTheOtherReadsAsMissing) {
    store().SetString("Gold", "12");
    EXPECT_EQ(store().GetInt("Gold"), 0) << "a text that looks like a number is still a text";
    EXPECT_EQ(store().GetString("Gold"), "12");

    // Integers and texts share one set of keys: writing one kind removes the other instead of
    // leaving two values under "Gold".
    store().SetInt("Gold", 7);
    EXPECT_EQ(store().GetString("Gold"), "") << "writing an integer replaced the text";
    EXPECT_EQ(store().GetInt("Gold"), 7);

    store().SetString("Gold", "true");
    EXPECT_EQ(store().GetInt("Gold"), 0);
    EXPECT_EQ(store().GetString("Gold"), "true");
}

TEST_P(PreferencesContract, DeleteRemovesEitherKindAndIgnoresMissingKeys) {
    store().SetInt("SignNum", 3);
    store().SetString("SignData", "2024-05-19 00:00:00");
    store().SetInt("GameCredits", 9);
    store().DeleteKey("SignNum");
    store().DeleteKey("SignData");
    // Deleting a key that was never written is allowed and does nothing.
    store().DeleteKey("NeverWritten");
    EXPECT_FALSE(store().HasKey("SignNum"));
    EXPECT_FALSE(store().HasKey("SignData"));
    EXPECT_EQ(store().GetInt("SignNum"), 0);
    EXPECT_EQ(store().GetString("SignData"), "");
    EXPECT_EQ(store().GetInt("GameCredits"), 9);
}

// SQLite in memory counts as not persistent although it is the same class as the file store: what
// matters is where the data lives.
TEST_P(PreferencesContract, OnlyAFileIsThePlayersSave) { EXPECT_EQ(store().Persistent(), GetParam().persistent); }

TEST_P(PreferencesContract, AGroupedWriteMakesEveryChangeInOrder) {
    store().SetInt("SignNum", 6);
    store().SetString("SignData", "2024-05-18 00:00:00");
    const std::string skin = "true";
    // GameCredits appears twice, 30 and then 35, so the result shows the order. The list also
    // mixes integers, texts and deletions, and the two deleted keys were written beforehand so
    // that there is something to remove.
    const PrefsWrite changes[] = {
        {"GameCredits", 30}, {"hasBuySkin5", skin}, {"SignNum", Prefs::Deleted},
        {"SignData", Prefs::Deleted}, {"NowSkin", "s5"}, {"GameCredits", 35},
    };
    store().Write(changes);
    EXPECT_EQ(store().GetInt("GameCredits"), 35) << "a later change of the same key wins";
    EXPECT_EQ(store().GetString("hasBuySkin5"), "true");
    EXPECT_EQ(store().GetString("NowSkin"), "s5");
    EXPECT_FALSE(store().HasKey("SignNum"));
    EXPECT_FALSE(store().HasKey("SignData"));
}

// ":memory:" is SQLite's name for a database without a file. The last argument turns the backend's
// name into part of the test name, so those names must be made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    testing::Values(
        Backend{"Memory", [](const test::ScratchDir&) { return std::make_unique<MemoryPreferences>(); }, false},
        Backend{"SqliteInMemory",
                [](const test::ScratchDir&) { return std::make_unique<SqlitePreferences>(":memory:"); }, false},
        Backend{"SqliteFile",
                [](const test::ScratchDir& dir) { return std::make_unique<SqlitePreferences>(dir / "p.sqlite3"); }, true}),
    [](const auto& p) { return std::string(p.param.name); });

class PrefsFacade : public testing::Test {
protected:
    void TearDown() override { Prefs::Install(nullptr); }
};

TEST_F(PrefsFacade, ReachesTheInstalledStore) {
    auto store = std::make_unique<MemoryPreferences>();
    // Kept before the move, to check afterwards that the facade uses this very object and not a
    // copy of its values.
    PreferencesStore* installed = store.get();
    Prefs::Install(std::move(store));
    Prefs::SetInt("GameCredits", 5);
    Prefs::SetString("NowSkin", "s2");
    EXPECT_EQ(&Prefs::Store(), installed);
    EXPECT_EQ(installed->GetInt("GameCredits"), 5);
    EXPECT_EQ(Prefs::GetString("NowSkin"), "s2");
    Prefs::DeleteKey("NowSkin");
    EXPECT_FALSE(Prefs::HasKey("NowSkin"));
}

TEST_F(PrefsFacade, WritesAGroupInOneCall) {
    Prefs::SetInt("PlayerLevel", 7);
    Prefs::Write({{"GameCredits", 17}, {"PlayerLevel", 0}, {"PlayerExp", 0}, {"NowSkin", "s2"}});
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 17);
    EXPECT_EQ(Prefs::GetInt("PlayerLevel"), 0);
    // GetInt would give 0 for a missing key too; HasKey shows that the zero was really written.
    EXPECT_TRUE(Prefs::HasKey("PlayerExp"));
    EXPECT_EQ(Prefs::GetString("NowSkin"), "s2");
}

TEST_F(PrefsFacade, InstallingNothingStartsAFreshMemoryStore) {
    Prefs::SetInt("GameCredits", 5);
    // Null replaces the current store with a new one in memory, so the 5 written before is gone.
    Prefs::Install(nullptr);
    EXPECT_NE(dynamic_cast<MemoryPreferences*>(&Prefs::Store()), nullptr);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
}

// Adds 64-bit operands and holds the result to the 32-bit range: max + 1 stays max, while max - 5
// + 3 gives max - 2 untouched. INT64_MAX + INT64_MAX does not even fit 64 bits, so adding first
// and clamping afterwards would overflow.
TEST(SaturatedSum, HoldsSumsToTheIntegerRange) {
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int64_t a, b, sum;
    } cases[] = {
        {100, 17, 117},  {max, 1, max},         {max - 5, 3, max - 2},    {max, max, max},
        {min, -1, min},  {min, max, -1},         {5, -7, -2},              {0, INT64_MAX, max},
        {max, INT64_MIN, min}, {INT64_MAX, INT64_MAX, max},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturatedSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace prowl
