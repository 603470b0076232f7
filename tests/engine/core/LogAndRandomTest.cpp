// Logging (exact lines, switch, sinks) and seedable random numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include "engine/Log.h"
#include "engine/Random.h"

namespace prowl::test {
namespace {

// Checks the debug log through what its sinks receive, and the random source through exact
// sequences, bounds and averages. The log's switches are static and outlast a test, so each log
// test turns them back on and removes its sink or closes its file. The random tests build their
// own sources from fixed seeds, so a run repeats the same draws.
TEST(Log, LinesAreExactAndTheSwitchSilencesAll) {
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);
    Debug::SetTerminal(false);
    Debug::Log("OrvaPay qorToJava_msg == 100");
    Debug::Warn("Vel_Manager: 提示");
    Debug::SetEnabled(false);
    Debug::Error("hidden");
    Debug::SetEnabled(true);
    Debug::SetTerminal(true);
    Debug::RemoveSink(capture);
    EXPECT_EQ(capture->Lines(), (std::vector<std::string>{"OrvaPay qorToJava_msg == 100", "Vel_Manager: 提示"}));
}

TEST(Log, FileSinkAppendsLines) {
    std::string path = testing::TempDir() + "prowl-log-test.txt";
    // The sink appends, so lines left by an earlier run would be read back first.
    std::remove(path.c_str());
    ASSERT_TRUE(Debug::OpenFile(path));
    Debug::SetTerminal(false);
    Debug::Log("first");
    Debug::Log("second");
    Debug::CloseFile();
    Debug::SetTerminal(true);
    std::ifstream in(path);
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "second");
}

TEST(Random, SameSeedSameSequence) {
    RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, IntegerRangesAreHalfOpenAndFloatRangesClosed) {
    RandomSource r(1);
    std::set<int> seen;
    // With 2000 draws over five values a missing one is practically impossible, so the set shows
    // both ends: -150 occurs, -145 does not.
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(-150, -145));
    EXPECT_EQ(seen, (std::set<int>{-150, -149, -148, -147, -146}));
    EXPECT_EQ(r.Range(3, 3), 3);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Range(0.0f, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // Of 200000 even draws about 20 fall within 1e-4 of each end.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
}

TEST(Random, RotationsAreUnitAndSpreadEvenly) {
    RandomSource r(5);
    Vec3 sum{};
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        Quat q = r.Rotation();
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);
        sum += q * Vec3::Forward();
    }
    // Evenly spread unit vectors nearly cancel: the mean of 20000 is about 1/sqrt(20000) = 0.007
    // long.
    EXPECT_LT((sum / float(n)).Length(), 0.03f);
}

}  // namespace
}  // namespace prowl::test
