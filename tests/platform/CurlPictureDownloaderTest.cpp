// CurlPictureDownloader against an HTTP server on the loopback address that the test starts:
// pictures that arrive, addresses refused without a request, and every limit with its log line.
#include "platform/CurlPictureDownloader.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/Log.h"
#include "game/CaseName.h"
#include "game/LogCapture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace prowl::test {
namespace {

using namespace std::chrono_literals;

/// A width × height picture, red growing to the right, as PNG or JPEG bytes.
std::string Encoded(int width, int height, bool jpeg) {
    // Three bytes per pixel, rows from the top. The cast makes the multiplication run in size_t
    // rather than int.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            // Red runs from 0 at the left to 255 at the right: at width 40 the last pixel gives
            // 255 * 39 / 39 = 255. The max keeps a picture one pixel wide, such as the 1 × 4097
            // one, from dividing by zero.
            p[0] = static_cast<uint8_t>(255 * x / std::max(1, width - 1));
            p[1] = 40;
            p[2] = 200;
        }
    std::string out;
    // The writer may hand over its output in several pieces, so each is appended to the string
    // passed as context.
    auto append = [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); };
    if (jpeg) stbi_write_jpg_to_func(append, &out, width, height, 3, rgb.data(), 95);
    else stbi_write_png_to_func(append, &out, width, height, 3, rgb.data(), width * 3);
    return out;
}

/// An HTTP server on 127.0.0.1, on a port the system picks, for the test's length: its
/// routes are set before it starts serving. Its "/stall" answers only once released (at the
/// latest when the server goes).
class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server&, const LoopbackServer&)>;

    // Binding comes before the routes because a route may need Url(), which contains the port.
    // Listening starts last, on its own thread, and the constructor returns once the server runs
    // or 10 s have passed.
    explicit LoopbackServer(const Routes& routes = {}) {
        server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++requests_;
            // Unhandled lets the request go on to its normal route after it has been counted.
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // The predicate covers a release that came before the wait, as well as spurious
            // wake-ups. The 30 s bound frees the handler even if nobody releases it.
            released_.wait_for(lock, 30s, [this] { return isReleased_; });
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (routes) routes(server_, *this);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the server runs is lost, and the thread would then serve for good.
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!server_.is_running() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // A handler still waiting in "/stall" would keep the server from finishing and hold up the
        // join, so it is released first.
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Requests() const { return requests_; }
    void Release() {
        {
            // The flag changes under the mutex so that a handler cannot check it, miss the change
            // and then sleep through the notification.
            std::lock_guard lock(mutex_);
            isReleased_ = true;
        }
        released_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Counted on the server's threads and read on the test's, hence atomic.
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

/// Polls as the frames would until the download is done; false after 10 s.
bool WaitDone(PictureDownloader& downloader, const PictureDownload& download) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!download.IsDone()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(2ms);
        downloader.Poll();
    }
    return true;
}

// The log is declared first, so it is there before the server starts and outlives it. Tests create
// their downloader after the fixture, so the downloader goes before both.
struct Fixture {
    LogCapture log;
    LoopbackServer server;
    explicit Fixture(const LoopbackServer::Routes& routes = {}) : server(routes) {}
};

// The handler owns the body but keeps only the pointer to the type, so the type must outlive the
// server, as a string literal does.
void Serve(httplib::Server& s, const char* path, std::string body, const char* type) {
    s.Get(path, [body = std::move(body), type](const httplib::Request&, httplib::Response& res) { res.set_content(body, type); });
}

TEST(CurlPictureDownloader, BringsPngAndJpegPicturesNamedAfterTheirAddress) {
    Fixture f([](httplib::Server& s, const LoopbackServer&) {
        Serve(s, "/banner.png", Encoded(40, 20, false), "image/png");
        Serve(s, "/banner.jpg", Encoded(32, 16, true), "image/jpeg");
    });
    CurlPictureDownloader downloader;
    auto a = downloader.Download(f.server.Url("/banner.png"));
    auto b = downloader.Download(f.server.Url("/banner.jpg"));
    // This holds however fast the loopback answers only if an accepted download is completed by a
    // Poll, not behind the caller's back.
    EXPECT_FALSE(a->IsDone());
    ASSERT_TRUE(WaitDone(downloader, *a));
    ASSERT_TRUE(WaitDone(downloader, *b));

    for (auto& [download, width, height] : {std::tuple{a, 40, 20}, std::tuple{b, 32, 16}}) {
        EXPECT_EQ(download->Error(), "");
        ASSERT_TRUE(download->Picture());
        const Sprite& p = *download->Picture();
        EXPECT_EQ(p.name, download->Url());
        EXPECT_EQ(p.width, width);
        EXPECT_EQ(p.height, height);
        // The right-hand end of the top row is red at full strength, the alpha opaque.
        const uint8_t* last = &(*p.rgba)[(static_cast<size_t>(width) - 1) * 4];
        // The tolerance of 8 allows for the loss in JPEG; the PNG passes through the same check.
        // The pixel is at four bytes each, so at width 40 it starts at byte 39 * 4 = 156.
        EXPECT_NEAR(last[0], 255, 8);
        EXPECT_NEAR(last[2], 200, 8);
        EXPECT_EQ(last[3], 255);
    }
    EXPECT_TRUE(f.log->Lines().empty());
    EXPECT_EQ(downloader.Pending(), 0u);
}

// The name labels the case and the path picks the route. The reason is only a prefix, because what
// follows it can depend on the decoder.
struct FailureCase {
    const char* name;
    const char* path;
    const char* reason;  // the start of the download's error
};

class Refusal : public testing::TestWithParam<FailureCase> {};

void FailingRoutes(httplib::Server& s, const LoopbackServer&) {
    const std::string png = Encoded(8, 8, false), jpeg = Encoded(64, 64, true);
    s.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // One byte over 2 MB, sent with its length announced, unlike the streamed route below.
    Serve(s, "/big.png", std::string(2 * 1024 * 1024 + 1, 'x'), "image/png");
    s.Get("/streamed.png", [](const httplib::Request&, httplib::Response& res) {
        // No length announced: the limit has to stop the body as it comes.
        res.set_chunked_content_provider("image/png", [sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
            const std::string chunk(64 * 1024, 'x');
            sink.write(chunk.data(), chunk.size());
            sent += chunk.size();
            // 48 chunks of 64 KB are exactly 3 MB, so the stream ends after the 49th. The 2 MB
            // limit is passed at the 33rd, well before that end.
            if (sent > 3 * 1024 * 1024) sink.done();
            return true;
        });
    });
    Serve(s, "/page.html", "<html>not a picture</html>", "text/html");
    // Half of the file keeps the header intact, so the picture is recognised and fails only while
    // decoding.
    Serve(s, "/cut.png", png.substr(0, png.size() / 2), "image/png");
    Serve(s, "/cut.jpg", jpeg.substr(0, jpeg.size() / 2), "image/jpeg");
    // A text chunk that claims almost 2 GB after the picture's own header.
    Serve(s, "/endless-chunk.png", png.substr(0, 33) + std::string("\x74\x00\x00\x25tEXtComment", 15), "image/png");
    // One pixel over the side limit with the other side at 1: the pixel count is tiny, so a check
    // on the area or the byte size alone would let it through.
    Serve(s, "/wide.png", Encoded(4097, 1, false), "image/png");
    Serve(s, "/tall.jpg", Encoded(1, 4097, true), "image/jpeg");
    // The first address is plain http and is accepted, so the refusal has to come from checking
    // where the redirect leads.
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    s.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("ftp://127.0.0.1/banner.png"); });
}

TEST_P(Refusal, FailsWithItsReasonInTheLog) {
    Fixture f(FailingRoutes);
    CurlPictureDownloader downloader;
    const std::string url = f.server.Url(GetParam().path);
    auto download = downloader.Download(url);
    ASSERT_TRUE(WaitDone(downloader, *download));
    EXPECT_THAT(download->Error(), testing::StartsWith(GetParam().reason));
    EXPECT_FALSE(download->Picture());
    // The whole log is compared, so the failure must be reported once and with the same text the
    // download gives.
    EXPECT_EQ(f.log->Lines(), std::vector<std::string>{"pictures: " + url + ": " + download->Error()});
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Refusal,
    testing::Values(FailureCase{"NotFound", "/missing.png", "the server answered 404"},
                    FailureCase{"LengthOverTheLimit", "/big.png", "larger than the 2 MB limit"},
                    FailureCase{"StreamOverTheLimit", "/streamed.png", "larger than the 2 MB limit"},
                    FailureCase{"NotAPicture", "/page.html", "not a PNG or JPEG picture"},
                    FailureCase{"PngCutShort", "/cut.png", "the picture does not decode ("},
                    FailureCase{"ChunkPastTheEnd", "/endless-chunk.png", "the picture does not decode (a chunk runs past"},
                    FailureCase{"JpegCutShort", "/cut.jpg", "the picture does not decode ("},
                    FailureCase{"TooWide", "/wide.png", "4097 × 1 pixels, over the 4096 × 4096 limit"},
                    FailureCase{"TooTall", "/tall.jpg", "1 × 4097 pixels, over the 4096 × 4096 limit"},
                    FailureCase{"RedirectToFile", "/to-file", "redirected to an address that is not http or https"},
                    FailureCase{"RedirectToFtp", "/to-ftp", "redirected to an address that is not http or https"}),
    CaseName{});

TEST(CurlPictureDownloader, RefusesOtherSchemesWithoutARequest) {
    Fixture f;
    CurlPictureDownloader downloader;
    for (std::string url : {"ftp://127.0.0.1/banner.png", "file:///etc/passwd", "javascript:alert(1)", ""}) {
        auto download = downloader.Download(url);
        // No Poll has run yet: a refused address is finished as soon as Download returns, and its
        // log line is already written.
        EXPECT_TRUE(download->IsDone()) << url;
        EXPECT_EQ(download->Error(), "not fetched: only http and https addresses are") << url;
        EXPECT_EQ(f.log->Lines().back(), "pictures: " + url + ": not fetched: only http and https addresses are");
    }
    EXPECT_EQ(downloader.Pending(), 0u);
    EXPECT_EQ(f.server.Requests(), 0);
}

TEST(CurlPictureDownloader, FollowsRedirectsAndQueuesMoreThanItRunsAtOnce) {
    Fixture f([](httplib::Server& s, const LoopbackServer& server) {
        Serve(s, "/banner.png", Encoded(6, 3, false), "image/png");
        s.Get("/moved", [to = server.Url("/banner.png")](const httplib::Request&, httplib::Response& res) { res.set_redirect(to); });
    });
    CurlPictureDownloader downloader;
    std::vector<std::shared_ptr<PictureDownload>> downloads;
    // Three more than can run at once, so some must wait for a free place. Odd indices go through
    // the redirect, even ones fetch the picture directly, and both must end with the same 6 pixel
    // wide picture.
    for (size_t i = 0; i < CurlPictureDownloader::MaxParallel + 3; ++i)
        downloads.push_back(downloader.Download(f.server.Url(i % 2 ? "/moved" : "/banner.png")));
    for (auto& d : downloads) {
        ASSERT_TRUE(WaitDone(downloader, *d));
        EXPECT_EQ(d->Error(), "");
        ASSERT_TRUE(d->Picture());
        EXPECT_EQ(d->Picture()->width, 6);
    }
}

TEST(CurlPictureDownloader, AServerThatStallsNeverHoldsUpAFrameAndTimesOut) {
    Fixture f;
    // The 0.3 s runs out long before WaitDone's 10 s and the server's 30 s, so the downloader's
    // own timeout ends the transfer.
    CurlPictureDownloader downloader(DownloadLimits{.timeoutSeconds = 0.3});
    const std::string url = f.server.Url("/stall");
    // The server answers only when released, so each of these returns while it is held.
    auto download = downloader.Download(url);
    downloader.Poll();
    EXPECT_FALSE(download->IsDone());
    ASSERT_TRUE(WaitDone(downloader, *download));
    EXPECT_EQ(download->Error(), "no complete answer within 0.3 s");
    EXPECT_EQ(f.log->Lines(), std::vector<std::string>{"pictures: " + url + ": no complete answer within 0.3 s"});
}

TEST(CurlPictureDownloader, ADeadServerFailsWithCurlsReason) {
    LogCapture log;
    std::string url;
    {
        // Starting a server and letting it go yields an address whose port was just in use but no
        // longer has a listener.
        LoopbackServer gone;
        url = gone.Url("/banner.png");
    }
    CurlPictureDownloader downloader;
    auto download = downloader.Download(url);
    ASSERT_TRUE(WaitDone(downloader, *download));
    // Leaves out the first letter so that both "Connect" and "connect" match in curl's message.
    EXPECT_THAT(download->Error(), testing::HasSubstr("onnect"));
    EXPECT_EQ(log->Lines(), std::vector<std::string>{"pictures: " + url + ": " + download->Error()});
}

TEST(CurlPictureDownloader, AbandonsWhatNoOneWaitsForAndStopsWhileAServerStalls) {
    Fixture f;
    {
        CurlPictureDownloader downloader;
        // The returned handle is dropped at once, so nobody waits for this download and the next
        // Poll gives it up. Only the kept one still counts as pending.
        downloader.Download(f.server.Url("/stall"));
        auto kept = downloader.Download(f.server.Url("/stall"));
        downloader.Poll();
        EXPECT_EQ(downloader.Pending(), 1u);
        // Going with a transfer still held by the server: the worker must not wait for it.
    }
    // Neither giving up a download nor stopping with one in progress counts as a failure, so
    // nothing is logged.
    EXPECT_TRUE(f.log->Lines().empty());
}

}  // namespace
}  // namespace prowl::test
