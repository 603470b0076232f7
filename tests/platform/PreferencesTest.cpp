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

struct Backend {
    const char* name;
    std::function<std::unique_ptr<PreferencesStore>(const test::ScratchDir&)> make;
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
    store().SetInt("Max", std::numeric_limits<std::int32_t>::max());
    store().SetInt("Min", std::numeric_limits<std::int32_t>::min());
    store().SetString("NowSkin", "s4");
    store().SetInt("GameCredits", 240);
    EXPECT_EQ(store().GetInt("GameCredits"), 240);
    EXPECT_EQ(store().GetInt("FuHuoBi"), -3);
    EXPECT_EQ(store().GetInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store().GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store().GetString("NowSkin"), "s4");
    EXPECT_TRUE(store().HasKey("NowSkin"));
}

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
    store().DeleteKey("NeverWritten");
    EXPECT_FALSE(store().HasKey("SignNum"));
    EXPECT_FALSE(store().HasKey("SignData"));
    EXPECT_EQ(store().GetInt("SignNum"), 0);
    EXPECT_EQ(store().GetString("SignData"), "");
    EXPECT_EQ(store().GetInt("GameCredits"), 9);
}

TEST_P(PreferencesContract, OnlyAFileIsThePlayersSave) { EXPECT_EQ(store().Persistent(), GetParam().persistent); }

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

TEST_F(PrefsFacade, InstallingNothingStartsAFreshMemoryStore) {
    Prefs::SetInt("GameCredits", 5);
    Prefs::Install(nullptr);
    EXPECT_NE(dynamic_cast<MemoryPreferences*>(&Prefs::Store()), nullptr);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
}

}  // namespace
}  // namespace prowl
