// Quen_UrlRIma: the switch, the host reports with their lines, the cycle of addresses, the
// picture's arrival and a failed download.
#include "game/offers/Quen_UrlRIma.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/host/HostFixture.h"
#include "game/host/OrvaPay.h"
#include "game/offers/DailyFixture.h"
#include "platform/ScriptedPictures.h"

namespace prowl::test {
namespace {

/// The scripted downloader for the test's length.
struct ScriptedPicturesInstalled {
    ScriptedPictures* pictures;
    ScriptedPicturesInstalled() {
        auto scripted = std::make_unique<ScriptedPictures>();
        // Taken before the move, which leaves scripted empty. From then on Pictures owns the
        // downloader, and this pointer is good only until the destructor installs nullptr.
        pictures = scripted.get();
        Pictures::Install(std::move(scripted));
    }
    ~ScriptedPicturesInstalled() { Pictures::Install(nullptr); }
};

/// The bridge with `isShowNT` and the addresses given, and a banner of 600 × 200.
struct BannerWorld : DailyWorld {
    // Each installer stands above the reference taken from it, and both are in place before the
    // constructor body spawns the bridge that may use them.
    ScriptedHostInstalled installed;
    ScriptedHost& host = *installed.host;
    ScriptedPicturesInstalled downloads;
    ScriptedPictures& pictures = *downloads.pictures;
    OrvaPay* bridge = nullptr;
    GameObject* banner = nullptr;
    RawImage* image = nullptr;
    Button* button = nullptr;

    BannerWorld(const char* isShowNT, const char* urls) {
        w.Service<PictureDeliveries>();
        bridge = &w.Spawn("OrvaPay").Add<OrvaPay>([&](OrvaPay& b) { b.isShowNT = isShowNT; });
        bridge->SetUrl(urls);
        Frames(1);  // the bridge's announcement
        // Drops what the bridge itself reported and logged, so that the tests can compare whole
        // lists and find only the banner's entries.
        host.Clear();
        log->Clear();
        banner = &w.Spawn("Quen_UrlRIma");
        banner->Add<RectTransform>([](RectTransform& r) { r.sizeDelta = {600, 200}; });
        // A dark tint, so that the change to white on the picture's arrival can be seen.
        image = &banner->Add<RawImage>([](RawImage& r) { r.color = Color{0.2f, 0.2f, 0.2f, 1}; });
        button = &banner->Add<Button>();
        // Added last, when the rectangle, image and button are already on the object.
        banner->Add<Quen_UrlRIma>();
    }
    std::vector<HostCall> Reports() const { return host.Calls(); }
};

TEST(Quen_UrlRIma, SwitchedOffItStaysHiddenReportingAndFetchingNothing) {
    for (const char* urls : {"http://a.test/1.png", ""}) {
        BannerWorld t(urls[0] ? "0" : "1", urls);  // off with an address; on without any
        t.Frames(3);
        EXPECT_FALSE(t.banner->ActiveSelf()) << urls;
        EXPECT_TRUE(t.Reports().empty()) << urls;
        EXPECT_TRUE(t.pictures.Requested().empty()) << urls;
    }
}

TEST(Quen_UrlRIma, ShowsThePictureOfTheFirstAddressAndReportsIt) {
    BannerWorld t("1", "http://a.test/1.png|http://a.test/2.jpg");
    t.Frames(1);
    EXPECT_EQ(t.Reports(), (std::vector<HostCall>{{"qorToJava_showUrl", "0"}}));
    EXPECT_EQ(t.log->Lines(), (std::vector<std::string>{"OrvaPayqorToJava_showUrl 0", "OrvaPay qorToJava_showUrl and msg is 0",
                                                         "传入的URL：http://a.test/1.png"}));
    // The report above has gone out although no picture is there yet: it marks the address being
    // requested, not the download finishing.
    EXPECT_EQ(t.image->TextureName(), "");
    t.Frames(1);  // the download is answered at the next poll
    t.Frames(1);
    EXPECT_EQ(t.image->TextureName(), "http://a.test/1.png");
    EXPECT_EQ(t.image->color, Color::White());
    // A 64 × 32 picture (2:1) in a 600 × 200 banner (3:1) is cropped, not stretched: its
    // whole width over the middle two thirds of its height.
    EXPECT_NEAR(t.image->uvRect.y, 1.0f / 6, 1e-4f);
    // Filling the width of 600, a 2:1 picture would be 300 high. The banner shows 200 of that,
    // which is 2/3, and the third left over is split evenly, giving the offset of 1/6.
    EXPECT_NEAR(t.image->uvRect.w, 2.0f / 3, 1e-4f);
}

TEST(Quen_UrlRIma, TapsCycleThroughTheAddressesReportingTheOldIndexThenTheNew) {
    BannerWorld t("1", "http://a.test/0.png|http://a.test/1.png|http://a.test/2.png");
    // Lets the first picture arrive and its report go out, so that after the clear only the
    // reports of the taps remain.
    t.Frames(3);
    t.host.Clear();
    std::vector<std::string> shown;
    // Four taps over three addresses: the third wraps from index 2 to 0, and the fourth shows that
    // the cycle goes on from there.
    for (int tap = 0; tap < 4; ++tap) {
        t.button->Click();
        t.Frames(2);
        shown.push_back(t.image->TextureName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"http://a.test/1.png", "http://a.test/2.png", "http://a.test/0.png",
                                               "http://a.test/1.png"}));
    // Each tap sends a pair: the click carries the index being left, the show carries the one
    // moved to. At the wrap that is click 2, then show 0.
    EXPECT_EQ(t.Reports(), (std::vector<HostCall>{{"qorToJava_clickUrl", "0"},
                                                  {"qorToJava_showUrl", "1"},
                                                  {"qorToJava_clickUrl", "1"},
                                                  {"qorToJava_showUrl", "2"},
                                                  {"qorToJava_clickUrl", "2"},
                                                  {"qorToJava_showUrl", "0"},
                                                  {"qorToJava_clickUrl", "0"},
                                                  {"qorToJava_showUrl", "1"}}));
    EXPECT_TRUE(t.log->Contains("OrvaPayqorToJava_clickUrl 2"));
}

TEST(Quen_UrlRIma, AddressesAddedLaterJoinTheCycleAtTheNextTap) {
    BannerWorld t("1", "http://a.test/0.png|http://a.test/1.png");
    t.Frames(3);
    t.button->Click();  // to 1
    // SetUrl adds to the list instead of replacing it. From index 1 the next tap must therefore
    // reach 2; a count of two kept from the start would wrap it back to 0.
    t.bridge->SetUrl("http://a.test/2.png");
    // No frame has run since the previous tap, so a tap moves on without waiting for the picture
    // before it.
    t.button->Click();  // to 2, of three now
    t.Frames(2);
    EXPECT_EQ(t.image->TextureName(), "http://a.test/2.png");
    EXPECT_EQ(t.banner->Get<Quen_UrlRIma>()->id, 2);
}

TEST(Quen_UrlRIma, AFailedDownloadKeepsThePictureShownWithoutALineOfItsOwn) {
    BannerWorld t("1", "http://a.test/0.png|http://a.test/broken.png");
    // Set before any frame runs, so the failure is scripted well before the tap asks for this
    // address.
    t.pictures.FailOn("http://a.test/broken.png");
    t.Frames(3);
    // Without the first picture in place, finding it unchanged after the failure would prove
    // nothing.
    ASSERT_EQ(t.image->TextureName(), "http://a.test/0.png");
    t.log->Clear();
    t.button->Click();
    t.Frames(3);
    EXPECT_EQ(t.image->TextureName(), "http://a.test/0.png");
    EXPECT_TRUE(t.pictures.WasRequested("http://a.test/broken.png"));
    // Only the downloader says why; the banner's last line is the address it asked for.
    EXPECT_EQ(t.log->Lines().back(), "pictures: http://a.test/broken.png: scripted failure");
    EXPECT_EQ(t.log->Lines()[t.log->Lines().size() - 2], "传入的URL：http://a.test/broken.png");
}

}  // namespace
}  // namespace prowl::test
