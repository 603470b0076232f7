// The URL opener: what the desktop opener reports when no program takes an address, and the
// toast that tells the player where to write instead.
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ScratchDir.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/PlatformToast.h"

namespace prowl::test {
namespace {

const std::string Mail = "mailto:help@prowl.test?subject=FEEDBACK&body=Hi%20there";

/// A stand-in for xdg-open that takes every address but those with "nobody" in them, ending
/// with xdg-open's status for an address no program takes.
std::string FakeOpener(const ScratchDir& dir) {
    const std::string path = dir / "opener";
    WriteFile(path, "#!/bin/sh\ncase \"$1\" in *nobody*) exit 3;; esac\nexit 0\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

/// What the opener reports within a few seconds (its waiting thread hears the program end).
std::vector<std::string> UnopenedSoon(UrlOpener& opener) {
    for (int i = 0; i < 200; ++i) {
        if (std::vector<std::string> urls = opener.TakeUnopened(); !urls.empty()) return urls;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

TEST(UrlOpener, AMailLeftUnopenedNamesTheAddressToWriteTo) {
    EXPECT_EQ(Urls::UnopenedLine(Mail), "无法打开邮件程序，请写信至 help@prowl.test");
    EXPECT_EQ(Urls::UnopenedLine("mailto:help@prowl.test"), "无法打开邮件程序，请写信至 help@prowl.test");
    EXPECT_EQ(Urls::UnopenedLine("https://prowl.test/help"), "无法打开链接：https://prowl.test/help");
}

TEST(DesktopUrlOpener, AProgramThatCannotBeStartedLeavesTheAddressUnopenedAndSaysSo) {
    auto log = std::make_shared<CaptureSink>();
    Debug::AddSink(log);
    ScratchDir dir;
    DesktopUrlOpener opener(dir / "no-such-opener");
    opener.Open(Mail);
    EXPECT_EQ(opener.TakeUnopened(), std::vector<std::string>{Mail});
    EXPECT_TRUE(opener.TakeUnopened().empty());
    EXPECT_TRUE(log->Contains("could not be started; open it yourself: " + Mail));
    Debug::RemoveSink(log);
}

TEST(DesktopUrlOpener, OnlyTheAddressTheOpenerFailedOnIsUnopened) {
    ScratchDir dir;
    DesktopUrlOpener opener(FakeOpener(dir));
    const std::string unwanted = "mailto:nobody@prowl.test";
    opener.Open(Mail);  // first: a wrong report of it would come with the failure's or before
    opener.Open(unwanted);
    EXPECT_EQ(UnopenedSoon(opener), std::vector<std::string>{unwanted});
}

TEST(UnopenedUrlToasts, ShowTheAddressOnTheToastTheNextFrame) {
    World world;
    world.Service<UnopenedUrlToasts>();
    auto installed = std::make_unique<RecordingUrlOpener>();
    installed->FailEveryOpening(true);
    Urls::Install(std::move(installed));
    Urls::Open(Mail);
    EXPECT_FALSE(world.Service<PlatformToast>().Current());
    world.Frame(1.0f / 60);
    ASSERT_TRUE(world.Service<PlatformToast>().Current());
    EXPECT_EQ(world.Service<PlatformToast>().Current()->text, "无法打开邮件程序，请写信至 help@prowl.test");
    Urls::Install(nullptr);
}

}  // namespace
}  // namespace prowl::test
