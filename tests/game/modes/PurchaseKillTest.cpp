// Purchases are one step on disk: a game killed at any flush of a skin purchase or an
// upgrade restarts with the gold and what it bought both taken, or neither.
#include <gtest/gtest.h>

#include <ostream>

#include "game/CaseName.h"
#include "game/SyncKill.h"
#include "game/modes/MenuFixture.h"
#include "platform/ChildProcess.h"
#include "platform/ScratchDir.h"
#include "platform/SqlitePreferences.h"

namespace prowl::test {
namespace {

struct Purchase {
    int gold = 0;
    std::string bought;  // the bought flag's text, or the bought level in decimal
    bool operator==(const Purchase&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Purchase& p) { return out << p.gold << " gold, " << p.bought; }

struct KillCase {
    const char* name;
    const char* key;
    Purchase before, after;
    void (*step)(MenuWorld&);
};
class PurchaseKilled : public testing::TestWithParam<KillCase> {};

Purchase Read(SqlitePreferences& store, const char* key) {
    const bool flag = std::string_view(key).starts_with("hasBuySkin");
    return {store.GetInt("GameCredits"), flag ? store.GetString(key) : std::to_string(store.GetInt(key))};
}

TEST_P(PurchaseKilled, AtAnyCommitKeepsTheWholeStepOrNone) {
    const KillCase& c = GetParam();
    int kills = 0;
    for (int sync = 1; sync < 30; ++sync) {
        test::ScratchDir dir;
        const std::string path = dir / "prefs.sqlite3";
        SqlitePreferences(path).SetInt("GameCredits", c.before.gold);
        test::ChildProcess game([&] {
            MenuWorld t;  // installs a fresh store of its own, so the save goes in after it
            Prefs::Install(std::make_unique<SqlitePreferences>(path));
            t.OpenMenu();
            test::KillAtSync(sync);
            c.step(t);
            return 0;
        });
        if (game.Exited(0)) break;
        ASSERT_TRUE(game.Killed());
        ++kills;
        SqlitePreferences store(path);
        const Purchase found = Read(store, c.key);
        EXPECT_TRUE(found == c.before || found == c.after) << "killed at flush " << sync << ": " << found;
    }
    EXPECT_GT(kills, 0) << "the step never flushed";
}
INSTANTIATE_TEST_SUITE_P(Steps, PurchaseKilled, testing::Values(
    KillCase{"Skin", "hasBuySkin4", {300, ""}, {0, "true"}, [](MenuWorld& menu) { menu.Press(4); }},
    KillCase{"Upgrade", "PlayerHugLv", {10, "0"}, {0, "1"}, [](MenuWorld& menu) { menu.menu->UpHug(); }}),
    CaseName());

}  // namespace
}  // namespace prowl::test
