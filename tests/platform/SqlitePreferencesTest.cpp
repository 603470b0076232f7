// The SQLite store: persistence, durability under a kill, damaged files, unusable paths, default path.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/Log.h"
#include "platform/ScratchDir.h"
#include "platform/SqliteFixture.h"
#include "platform/SqlitePreferences.h"

namespace prowl {
namespace {

namespace fs = std::filesystem;

using SqliteStore = test::SqliteFixture;
using test::RawSql;

// Exercises the preferences store on real files in the fixture's scratch directory. Tests of
// persistence write through one SqlitePreferences, let its scope end, and read through a second
// one on the same path, so the values come from the file and not from memory. Raw SQL and plain
// file writes play the part of other programs or of damage, and run while no store is open on the
// path. The parameterised suites pass each damaged file, unusable path or environment through one
// shared test body, and the captured log shows what the store reported.
TEST_F(SqliteStore, ValuesSurviveReopening) {
    {
        SqlitePreferences store(path);
        EXPECT_TRUE(store.Persistent());
        store.SetInt("GameCredits", 1200);
        store.SetString("NowSkin", "s9");
        store.SetString("Gold", "12");
        store.SetInt("SignNum", 4);
        store.DeleteKey("SignNum");
    }
    SqlitePreferences store(path);
    EXPECT_EQ(store.GetInt("GameCredits"), 1200);
    EXPECT_EQ(store.GetString("NowSkin"), "s9");
    EXPECT_EQ(store.GetString("Gold"), "12");
    // "12" was written as text, so reading it as a number gives 0 and not 12.
    EXPECT_EQ(store.GetInt("Gold"), 0) << "the kind is kept in the file";
    EXPECT_FALSE(store.HasKey("SignNum"));
    EXPECT_TRUE(store.DamagedCopy().empty());
    EXPECT_TRUE(log->Lines().empty());
}

// The key with SQL in it would break a statement built by joining strings, and the three-byte text
// with a zero in the middle would come back as "a" if its length were taken up to the first zero
// byte. HasKey is asked as well, because an empty value must still count as present.
TEST_F(SqliteStore, KeysAndTextsAreStoredAsGivenWhateverTheyHold) {
    const std::pair<std::string, std::string> entries[] = {
        {"", "empty key"},
        {"quote'); DROP TABLE prefs; --", "it'll \"stay\""},
        {"nul", std::string("a\0b", 3)},
        {"unicode", "游戏层初始化"},
        {"emptyValue", ""},
    };
    {
        SqlitePreferences store(path);
        for (const auto& [key, value] : entries) store.SetString(key, value);
    }
    SqlitePreferences store(path);
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetString(key), value) << key;
    }
}

// The child dies by SIGKILL with the store still open, so no destructor or exit handler gets a
// chance to save anything. What the parent finds must have reached the file by the time each
// setter returned. The parent opens its own store only after the fork, since an SQLite connection
// must not be carried into a child process.
TEST_F(SqliteStore, AWriteSurvivesAKillRightAfterItReturns) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePreferences store(path);
        for (int credits = 1; credits <= 20; ++credits) store.SetInt("GameCredits", credits);
        store.SetString("NowSkin", "s7");
        kill(getpid(), SIGKILL);
        // Reached only if the signal could not be sent: it keeps the child out of the parent's
        // checks below, and the normal exit then fails the WIFSIGNALED assertion.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed";

    SqlitePreferences store(path);
    EXPECT_EQ(store.GetInt("GameCredits"), 20);
    EXPECT_EQ(store.GetString("NowSkin"), "s7");
    EXPECT_TRUE(store.DamagedCopy().empty());
}

// A group is all or nothing. The trigger watches updates only, so the INSERT after it passes and
// PlayerExp already has a row; the later write of 0 to that row is what gets refused, after the
// group's other two changes were listed before it.
TEST_F(SqliteStore, AGroupThatCannotBeCommittedLeavesTheFileAsItWas) {
    { SqlitePreferences(path).Write(std::initializer_list<PrefsWrite>{{"GameCredits", 100}, {"PlayerLevel", 7}}); }
    // The file refuses the last change of the group, as a full disk refuses a page.
    RawSql(path, "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'PlayerExp' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                 "INSERT INTO prefs VALUES ('PlayerExp', 3);");
    {
        SqlitePreferences store(path);
        store.Write(std::initializer_list<PrefsWrite>{{"GameCredits", 117}, {"PlayerLevel", 0}, {"PlayerExp", 0}});
        // Memory and file part ways here: the store answers 117 while the file still holds 100.
        EXPECT_EQ(store.GetInt("GameCredits"), 117) << "the game goes on with the new values";
        EXPECT_TRUE(log->Contains("could not save")) << "the failure is told";
    }
    // The trigger goes only after the store has closed. The reopened file must show 100, 7 and 3,
    // so the changes to 117 and 0 were not kept without the third.
    RawSql(path, "DROP TRIGGER refuse;");
    SqlitePreferences store(path);
    EXPECT_EQ(store.GetInt("GameCredits"), 100);
    EXPECT_EQ(store.GetInt("PlayerLevel"), 7);
    EXPECT_EQ(store.GetInt("PlayerExp"), 3);
}

// A linear congruential generator with a fixed start, so every run damages files with the same
// bytes. The unsigned product wraps at 32 bits, and each byte comes from bits 16 to 23 because the
// low bits of such a generator repeat quickly. The first state is 3554416254, which gives the byte
// 0xDC.
std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& b : bytes) b = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    return bytes;
}

// The lambdas below capture nothing, which lets them convert to this plain function pointer. The
// name becomes the end of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct DamageCase {
    const char* name;
    void (*damage)(const std::string& path);
};

class DamagedFile : public SqliteStore, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsSetAsideAndANewStoreKeepsProgress) {
    GetParam().damage(path);
    const std::string original = test::ReadFile(path);
    // SQLite takes a file of zero bytes for a new, empty database, so a case that wrote nothing
    // would not test damage.
    ASSERT_FALSE(original.empty());

    std::string aside;
    {
        SqlitePreferences store(path);
        aside = store.DamagedCopy();
        ASSERT_FALSE(aside.empty());
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(aside.rfind(path + ".damaged-", 0), 0u) << aside;
        EXPECT_TRUE(store.Persistent());
        EXPECT_EQ(store.GetInt("GameCredits"), 0) << "the new store starts empty";
        store.SetInt("GameCredits", 40);
    }
    EXPECT_EQ(test::ReadFile(aside), original) << "the damaged file is kept byte for byte";
    // Counted before the file is opened again, so the one line belongs to setting the damaged file
    // aside.
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_TRUE(log->Contains(path + " is damaged")) << log->Lines()[0];
    EXPECT_TRUE(log->Contains("set aside as " + aside)) << log->Lines()[0];

    SqlitePreferences reopened(path);
    EXPECT_TRUE(reopened.DamagedCopy().empty());
    EXPECT_EQ(reopened.GetInt("GameCredits"), 40);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFile,
    testing::Values(
        DamageCase{"Garbage", [](const std::string& p) { test::WriteFile(p, Garbage(4096)); }},
        DamageCase{"ShortText", [](const std::string& p) { test::WriteFile(p, "GameCredits=100\n"); }},
        DamageCase{"OneByte", [](const std::string& p) { test::WriteFile(p, "x"); }},
        DamageCase{"HeaderThenGarbage",
                   [](const std::string& p) { test::WriteFile(p, std::string("SQLite format 3\0", 16) + Garbage(8176)); }},
        DamageCase{"ForeignDatabase",
                   [](const std::string& p) { RawSql(p, "CREATE TABLE scores (name TEXT, points INTEGER);"); }},
        DamageCase{"CorruptTablePage",
                   [](const std::string& p) {
                       { SqlitePreferences(p).SetInt("GameCredits", 5); }
                       std::string bytes = test::ReadFile(p);
                       ASSERT_GE(bytes.size(), 8192u);
                       // Overwrites bytes 4096 to 8191, the second page at SQLite's default page
                       // size. The first 4096 bytes, with the file header and the schema, stay
                       // intact, so the header alone does not give this damage away. The size
                       // check above matters because replace() on a shorter file would append
                       // instead.
                       bytes.replace(4096, 4096, Garbage(4096));
                       test::WriteFile(p, bytes);
                   }}),
    [](const auto& p) { return std::string(p.param.name); });

// Each temporary store closes at the end of its statement, before the next WriteFile truncates the
// path. The second text therefore replaces the fresh store made after the first damage, and its
// copy needs a name of its own.
TEST_F(SqliteStore, ASecondDamagedFileNeverReplacesTheFirstCopy) {
    test::WriteFile(path, "first damage");
    const std::string first = SqlitePreferences(path).DamagedCopy();
    test::WriteFile(path, "second damage");
    const std::string second = SqlitePreferences(path).DamagedCopy();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(test::ReadFile(first), "first damage");
    EXPECT_EQ(test::ReadFile(second), "second damage");
}

TEST_F(SqliteStore, ValuesOfUnknownKindReadAsMissingAndStayInTheFile) {
    { SqlitePreferences(path).SetInt("GameCredits", 3); }
    // 5000000000 does not fit a 32-bit int, whose largest value is 2147483647; the other two are a
    // real and a blob, neither a whole number nor a text.
    RawSql(path, "INSERT INTO prefs VALUES ('big', 5000000000), ('real', 1.5), ('blob', x'00ff');");
    {
        SqlitePreferences store(path);
        EXPECT_EQ(store.GetInt("GameCredits"), 3);
        for (const char* key : {"big", "real", "blob"}) EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log->Contains("has 3 values of no known kind"));
        EXPECT_TRUE(store.DamagedCopy().empty());
    }
    // Counts rows over a plain connection, since the store reports these keys as missing. Four are
    // expected: GameCredits and the three foreign ones.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 4);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

struct UnusableCase {
    const char* name;
    std::string (*prepare)(const test::ScratchDir& dir);
};

class UnusablePath : public SqliteStore, public testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusablePath, LogsAndRunsFromMemory) {
    const std::string target = GetParam().prepare(dir);
    // Taken before the store opens, so the later comparison notices a directory that was moved
    // away or replaced.
    const bool wasDirectory = fs::is_directory(target);
    SqlitePreferences store(target);
    EXPECT_FALSE(store.Persistent());
    EXPECT_TRUE(store.DamagedCopy().empty()) << "only a damaged file is set aside";
    EXPECT_TRUE(log->Contains("Preferences: cannot use " + target));
    EXPECT_EQ(fs::is_directory(target), wasDirectory) << "the path is left as it was";
    // The first three are the names SQLite gives its helper files; a failed opening must leave
    // none of the four beside the target.
    for (const char* side : {"-wal", "-shm", "-journal", ".lock"}) EXPECT_FALSE(fs::exists(target + side)) << side;

    store.SetInt("GameCredits", 8);
    store.SetString("NowSkin", "s1");
    EXPECT_EQ(store.GetInt("GameCredits"), 8);
    EXPECT_EQ(store.GetString("NowSkin"), "s1");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnusablePath,
    testing::Values(
        UnusableCase{"Directory",
                     [](const test::ScratchDir& d) {
                         fs::create_directory(d / "prefs.sqlite3");
                         return d / "prefs.sqlite3";
                     }},
        UnusableCase{"MissingParent", [](const test::ScratchDir& d) { return d / "no/such/dir/prefs.sqlite3"; }},
        UnusableCase{"DevNull", [](const test::ScratchDir&) { return std::string("/dev/null"); }}),
    [](const auto& p) { return std::string(p.param.name); });

// Sets or unsets one environment variable for the life of the object.
class EnvOverride {
public:
    EnvOverride(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied into a string because the pointer from getenv may stop being valid once setenv or
        // unsetenv changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvOverride() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

struct PathCase {
    const char* name;
    const char* dataHome;  // relative to the scratch directory, or "" for unset; "=rel" sets a relative value
    const char* home;      // relative to the scratch directory, or "" for unset
    const char* expected;  // relative to the scratch directory, or "" for none
};

class DefaultPath : public SqliteStore, public testing::WithParamInterface<PathCase> {};

// The table's shorthand becomes real values here: "" unsets the variable, "=rel/data" sets the
// relative path rel/data, and "data" becomes a path inside the scratch directory.
TEST_P(DefaultPath, FollowsTheDataDirectoryAndMakesIt) {
    const PathCase& c = GetParam();
    auto value = [&](std::string_view v) -> std::optional<std::string> {
        // Must come first, because front() on an empty view is undefined.
        if (v.empty()) return std::nullopt;
        if (v.front() == '=') return std::string(v.substr(1));
        return dir / std::string(v);
    };
    // Both variables are set in every case, so the tester's own environment cannot decide the
    // result; both are restored on the early return too.
    EnvOverride dataHome("XDG_DATA_HOME", value(c.dataHome));
    EnvOverride home("HOME", value(c.home));
    const std::optional<std::string> found = DefaultPreferencesPath();
    if (std::string_view(c.expected).empty()) {
        EXPECT_FALSE(found);
        EXPECT_EQ(log->Lines().size(), 1u);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, dir / c.expected);
    // Nothing in this test creates the directory, so it exists only if DefaultPreferencesPath made
    // it.
    EXPECT_TRUE(fs::is_directory(fs::path(*found).parent_path()));
}

INSTANTIATE_TEST_SUITE_P(
    Env, DefaultPath,
    testing::Values(PathCase{"DataHome", "data", "home", "data/prowl/prefs.sqlite3"},
                    PathCase{"HomeOnly", "", "home", "home/.local/share/prowl/prefs.sqlite3"},
                    PathCase{"RelativeDataHomeIsIgnored", "=rel/data", "home", "home/.local/share/prowl/prefs.sqlite3"},
                    PathCase{"NoHome", "", "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace prowl
