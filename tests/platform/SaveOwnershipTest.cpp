// The save's single owner, read-only saves, and changes kept while the disk refuses them.
#include <gtest/gtest.h>


#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/Log.h"
#include "platform/ChildProcess.h"
#include "platform/ScratchDir.h"
#include "platform/SqliteFixture.h"
#include "platform/SqlitePreferences.h"

namespace prowl {
namespace {

namespace fs = std::filesystem;
using Problem = SaveStatus::Problem;

using SaveOwnership = test::SqliteFixture;

// The first store to open the file owns it. One opened while the owner lives starts from the saved
// values, then keeps its own changes in memory.
TEST_F(SaveOwnership, ASecondStoreShowsTheProgressAndNeverWritesIt) {
    SqlitePreferences owner(path);
    owner.Write(std::initializer_list<PrefsWrite>{{"GameCredits", 50}, {"PlayerLevel", 3}});
    {
        SqlitePreferences second(path);
        EXPECT_FALSE(second.Persistent());
        EXPECT_EQ(second.Status().problem, Problem::OtherGame);
        EXPECT_FALSE(SaveNotice(second.Status()).empty());
        EXPECT_TRUE(log->Contains("another running copy of the game uses it"));
        EXPECT_EQ(second.GetInt("GameCredits"), 50) << "the owner's progress is shown";
        second.SetInt("GameCredits", 999);
        second.DeleteKey("PlayerLevel");
        EXPECT_EQ(second.GetInt("GameCredits"), 999) << "the second copy plays on from memory";
        // The owner writes while the second copy holds 999 for the same key, so a write from that
        // copy would show up in the file.
        owner.SetInt("GameCredits", 60);
    }
    EXPECT_EQ(owner.Status().problem, Problem::None);
    EXPECT_TRUE(SaveNotice(owner.Status()).empty());
    owner.SetInt("PlayerExp", 4);
    // The owner is still open, so this store only reads. It finds 60 and 3: neither the 999 nor
    // the deletion of PlayerLevel reached the file.
    SqlitePreferences reader(path);
    EXPECT_EQ(reader.GetInt("GameCredits"), 60);
    EXPECT_EQ(reader.GetInt("PlayerLevel"), 3);
    EXPECT_EQ(reader.GetInt("PlayerExp"), 4);
}

TEST_F(SaveOwnership, OfGamesStartedTogetherOneOwnsTheSaveAndNoWriteIsLost) {
    constexpr int copies = 8, writes = 40;
    // Two pipes line the copies up. `ready` carries one byte from each copy once its store is
    // open; `go` carries no data, and closing it is the signal to start writing.
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    std::vector<std::unique_ptr<test::ChildProcess>> games;
    for (int i = 0; i < copies; ++i)
        games.push_back(std::make_unique<test::ChildProcess>([&, i] {
            // A read reports the end of a pipe only when no write end is open anywhere. A copy
            // that kept its inherited one would wait for ever in the loop below.
            close(go[1]);
            SqlitePreferences store(path);
            char byte = 'r';
            if (write(ready[1], &byte, 1) != 1) return 3;
            while (read(go[0], &byte, 1) > 0) {}  // every copy is open before any writes
            // Each copy writes a key of its own, so a write by a copy that is not the owner can be
            // traced in the file.
            const std::string key = "w" + std::to_string(i);
            for (int n = 1; n <= writes; ++n) store.SetInt(key, n);
            // Exit codes: 0 is the owner with everything saved, 4 the owner with changes left
            // over, 1 a copy told that another game has the save, 2 a copy with some other status,
            // and 3 a failed pipe write.
            if (store.Persistent()) return store.Status().unsaved == 0 ? 0 : 4;
            return store.Status().problem == Problem::OtherGame ? 1 : 2;
        }));
    close(go[0]);
    // Eight bytes mean that eight stores are open and ownership is settled; only then does closing
    // go[1] let them write.
    for (int i = 0; i < copies; ++i) {
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
    }
    close(go[1]);
    std::vector<int> owners;
    for (int i = 0; i < copies; ++i) {
        if (games[i]->Exited(0)) owners.push_back(i);
        else EXPECT_TRUE(games[i]->Exited(1)) << "copy " << i << " was neither owner nor told it is not";
    }
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(owners.size(), 1u);
    SqlitePreferences store(path);
    // The owner counted up to 40 in its key, so that key reads 40 and the other seven read 0.
    for (int i = 0; i < copies; ++i)
        EXPECT_EQ(store.GetInt("w" + std::to_string(i)), i == owners[0] ? writes : 0) << "copy " << i;
}

struct ReadOnlyCase {
    const char* name;
    bool journalLeft;  // the last game was killed, so its write-ahead journal is still there
};
// Takes the parameter through WithParamInterface because SaveOwnership already brings in
// testing::Test; TestWithParam would add it a second time.
class ReadOnlyFolder : public SaveOwnership, public testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyFolder, ShowsTheSavedProgressAndChangesNothing) {
    if (GetParam().journalLeft) {
        test::ChildProcess killed([&] {
            SqlitePreferences store(path);
            store.Write(std::initializer_list<PrefsWrite>{{"GameCredits", 1200}, {"NowSkin", "s4"}});
            // SIGKILL ends the process without running the store's destructor, so the database is
            // not closed and its journal stays.
            kill(getpid(), SIGKILL);
            return 0;
        });
        ASSERT_TRUE(killed.Killed());
        ASSERT_TRUE(fs::exists(path + "-wal"));
    } else {
        // The temporary store is destroyed at the end of this statement, which closes the
        // database; the assertion below confirms that no journal is left.
        SqlitePreferences(path).Write(std::initializer_list<PrefsWrite>{{"GameCredits", 1200}, {"NowSkin", "s4"}});
        // Without the lock file, the game has to open a save whose folder does not let it create
        // one.
        fs::remove(path + ".lock");
        ASSERT_FALSE(fs::exists(path + "-wal"));
    }
    std::vector<std::string> before;
    for (const auto& entry : fs::directory_iterator(dir.Path())) before.push_back(test::ReadFile(entry.path()));
    // Without write permission on the folder, no file can be created in it or removed from it.
    chmod(dir.Path().c_str(), 0555);

    test::ChildProcess game([&] {
        // Permission bits do not stop root, so the child gives those rights up first and reports
        // 10 if it cannot.
        if (!test::LoseRoot()) return 10;
        SqlitePreferences store(path);
        if (store.Status().problem != Problem::ReadOnly) return 11;
        if (store.GetInt("GameCredits") != 1200 || store.GetString("NowSkin") != "s4") return 12;
        store.SetInt("GameCredits", 5);
        // The new value is readable from memory, yet it is not counted as unsaved: a read-only
        // save has no pending changes to retry.
        return store.GetInt("GameCredits") == 5 && store.Status().unsaved == 0 ? 0 : 13;
    });
    const int code = WEXITSTATUS(game.Wait());
    // Write permission is given back before the checks, because the files of a read-only folder
    // cannot be removed.
    chmod(dir.Path().c_str(), 0700);
    EXPECT_TRUE(game.Exited(0)) << "failed check " << code;
    std::vector<std::string> after;
    // The contents are compared as a list, so an added or missing file shows as well as a changed
    // one.
    for (const auto& entry : fs::directory_iterator(dir.Path())) after.push_back(test::ReadFile(entry.path()));
    EXPECT_EQ(after, before) << "no file was changed, added or removed";
}

INSTANTIATE_TEST_SUITE_P(Saves, ReadOnlyFolder,
                         testing::Values(ReadOnlyCase{"ClosedCleanly", false}, ReadOnlyCase{"JournalLeft", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SaveOwnership, ChangesTheDiskRefusesAreKeptShownAndSavedOnRetry) {
    SqlitePreferences store(path);
    store.SetInt("GameCredits", 100);
    // The file refuses every change of gold for now, as a full disk refuses a page.
    test::RawSql(path, "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'GameCredits' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // A grouped write succeeds or fails as one step: the trigger refuses GameCredits, and
    // PlayerLevel is held back with it.
    store.Write(std::initializer_list<PrefsWrite>{{"GameCredits", 117}, {"PlayerLevel", 0}});
    // The trigger does not concern this key, but it joins the two changes already pending, which
    // makes three.
    store.SetInt("PlayerExp", 0);
    EXPECT_EQ(store.Status().unsaved, 3u) << "the refused step stays pending, and the next goes with it";
    EXPECT_EQ(SaveNotice(store.Status()), "有 3 项进度尚未保存，正在重试");
    // Reads give the newest value, 117, while the file still holds 100.
    EXPECT_EQ(store.GetInt("GameCredits"), 117);
    EXPECT_EQ(log->Lines().size(), 1u) << "told once, not at every try";
    // The trigger is still in place, so the retry fails and must leave the three changes pending.
    store.RetryUnsaved();
    EXPECT_EQ(store.Status().unsaved, 3u);
    {
        SqlitePreferences reader(path);
        EXPECT_EQ(reader.GetInt("GameCredits"), 100);
        EXPECT_FALSE(reader.HasKey("PlayerLevel")) << "nothing of a refused step is in the file";
    }

    test::RawSql(path, "DROP TRIGGER refuse;");
    // With the trigger gone, a single retry saves the three changes and clears the notice.
    store.RetryUnsaved();
    EXPECT_EQ(store.Status().unsaved, 0u);
    EXPECT_TRUE(SaveNotice(store.Status()).empty());
    EXPECT_TRUE(log->Contains("the unsaved changes are now saved"));
    SqlitePreferences reader(path);
    EXPECT_EQ(reader.GetInt("GameCredits"), 117);
    // Both values are zero, the same as a missing key would read, so HasKey is what proves they
    // were saved.
    EXPECT_TRUE(reader.HasKey("PlayerLevel"));
    EXPECT_TRUE(reader.HasKey("PlayerExp"));
}

}  // namespace
}  // namespace prowl
