// SqliteFixture: a scratch folder with a save path and a log capture, and raw SQL on a file as another program would run it.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "platform/ScratchDir.h"

namespace prowl::test {

class SqliteFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.Ok());
        Debug::AddSink(log);
    }
    void TearDown() override { Debug::RemoveSink(log); }

    ScratchDir dir;
    std::string path = dir / "prefs.sqlite3";
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
};

inline void RawSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace prowl::test
