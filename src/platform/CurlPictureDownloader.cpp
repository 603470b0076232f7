// CurlPictureDownloader: the worker thread's curl multi loop, its limits and the hand-over of results.
#include "platform/CurlPictureDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/PictureDecoder.h"

namespace prowl {
namespace {

/// A picture asked for: its download's number and address.
struct Wanted {
    uint64_t id;
    std::string url;
};

/// What the worker hands back: a picture, or in its error why there is none.
struct Result {
    uint64_t id;
    DecodedPicture picture;
};

// Picks the largest unit that divides the size exactly, so the text is never rounded: 2097152
// gives "2 MB", 1572864 gives "1536 KB" and 1500 gives "1500 bytes".
std::string SizeText(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return fmt::format("{} MB", bytes / (1024 * 1024));
    if (bytes % 1024 == 0) return fmt::format("{} KB", bytes / 1024);
    return fmt::format("{} bytes", bytes);
}

/// One transfer on the worker thread: its easy handle and the body received so far.
struct Transfer {
    Wanted request;
    std::size_t maxBytes;
    std::string body;
    bool tooLarge = false;
    CURL* easy = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    Transfer(Wanted r, const DownloadLimits& limits) : request(std::move(r)), maxBytes(limits.maxBytes) {
        easy = curl_easy_init();
        // With no handle the object stays usable but empty; Run tests easy before it adds the
        // transfer and reports the failure.
        if (!easy) return;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // The first list governs the address asked for, the second the addresses redirects lead
        // to.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // The limit covers the whole transfer, not just connecting; 2.5 s becomes 2500 ms.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000));
        // This stops a transfer whose announced length is too great; Received catches the others
        // as they grow.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        // Keeps curl from using signals for its timeouts, which would be unsound in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Prowl");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Received);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    }
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
    // Curl holds the address of this object and of its error buffer, so it must stay where it was
    // made. The worker therefore keeps transfers behind unique_ptr, and its vector can grow
    // without moving them.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // A body that grows past the limit (no length announced, or a false one) ends the transfer.
    static size_t Received(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        const size_t n = size * count;
        // A body of exactly maxBytes still passes. Returning a count other than n makes curl end
        // with CURLE_WRITE_ERROR, and tooLarge lets TransferError tell this case from other write
        // errors.
        if (t.body.size() + n > t.maxBytes) {
            t.tooLarge = true;
            return 0;
        }
        t.body.append(data, n);
        return n;
    }
};

std::string TransferError(const Transfer& t, CURLcode code, const DownloadLimits& limits) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return fmt::format("no complete answer within {:g} s", limits.timeoutSeconds);
    case CURLE_FILESIZE_EXCEEDED: return "larger than the " + SizeText(limits.maxBytes) + " limit";
    case CURLE_WRITE_ERROR:
        if (t.tooLarge) return "larger than the " + SizeText(limits.maxBytes) + " limit";
        break;
    case CURLE_UNSUPPORTED_PROTOCOL: return "redirected to an address that is not http or https";
    case CURLE_TOO_MANY_REDIRECTS: return "more than 5 redirects";
    default: break;
    }
    // The error buffer holds curl's message for this very transfer; the general text for the code
    // stands in when curl left it empty.
    return t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(code));
}

// Checks in turn the transfer, the status and the picture, and the first failure gives the reason.
// An HTTP error such as 404 still ends with CURLE_OK, so the status needs its own test. Redirects
// are followed, so it is the last answer's status that counts.
DecodedPicture Outcome(const Transfer& t, CURLcode code, const DownloadLimits& limits) {
    DecodedPicture out;
    if (code != CURLE_OK) {
        out.error = TransferError(t, code, limits);
        return out;
    }
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        out.error = fmt::format("the server answered {}", status);
        return out;
    }
    return DecodePicture({reinterpret_cast<const uint8_t*>(t.body.data()), t.body.size()}, limits.maxSide);
}

}  // namespace

/// The thread and what it shares with the main thread: requests and cancellations in,
/// results out, all under one mutex; curl_multi_wakeup ends the worker's wait early.
class CurlPictureDownloader::Worker {
public:
    explicit Worker(DownloadLimits limits) : limits_(limits) {
        // A static local runs curl's global set-up once per process, however many workers are
        // made.
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)initialised;
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
    }
    ~Worker() {
        {
            // The order matters: the flag is set under the mutex, the wake-up cuts short a wait of
            // up to a second, and join lets Run take its transfers off the multi handle before
            // that handle is cleaned up.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void Request(uint64_t id, std::string url) {
        {
            std::lock_guard lock(mutex_);
            requests_.push_back({id, std::move(url)});
        }
        // Called after the lock is released, so the woken worker need not wait for the mutex. A
        // wake-up sent while the worker is not waiting ends its next poll at once, so the request
        // is not left until the timeout.
        curl_multi_wakeup(multi_);
    }
    void Cancel(uint64_t id) {
        {
            std::lock_guard lock(mutex_);
            cancels_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }
    std::vector<Result> TakeResults() {
        std::lock_guard lock(mutex_);
        // Empties the list in one step, so the main thread holds the mutex only briefly and builds
        // sprites without it.
        return std::exchange(results_, {});
    }

private:
    using Active = std::vector<std::unique_ptr<Transfer>>;

    // Each pass takes in requests and cancellations, fills the free places, lets curl move data,
    // delivers what finished and then waits. The active and waiting lists are local to this thread
    // and need no lock; the mutex guards only the lists shared with the main thread.
    void Run() {
        Active active;
        std::deque<Wanted> waiting;
        for (;;) {
            std::vector<uint64_t> cancels;
            {
                std::lock_guard lock(mutex_);
                if (stop_) break;
                // Requests join the queue before cancellations are applied, so a download asked
                // for and cancelled between two passes is found and dropped without starting.
                waiting.insert(waiting.end(), std::make_move_iterator(requests_.begin()), std::make_move_iterator(requests_.end()));
                requests_.clear();
                cancels.swap(cancels_);
            }
            for (uint64_t id : cancels) {
                std::erase_if(waiting, [id](const Wanted& r) { return r.id == id; });
                // An id found in neither list has already finished, and its cancellation does
                // nothing.
                auto it = std::find_if(active.begin(), active.end(), [id](auto& t) { return t->request.id == id; });
                if (it != active.end()) Remove(active, it);
            }
            while (active.size() < MaxParallel && !waiting.empty()) {
                auto t = std::make_unique<Transfer>(std::move(waiting.front()), limits_);
                waiting.pop_front();
                if (!t->easy || curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
                    DecodedPicture failed;
                    failed.error = "the download could not be started";
                    // A failed start still delivers a result; without it the download would stay
                    // pending for as long as someone held it.
                    Deliver({t->request.id, std::move(failed)});
                    continue;
                }
                active.push_back(std::move(t));
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(active.begin(), active.end(), [&](auto& t) { return t->easy == message->easy_handle; });
                if (it == active.end()) continue;
                // The outcome is worked out before Remove, which destroys the transfer and its
                // body. Decoding happens here on the worker thread, so the other transfers wait
                // meanwhile.
                Deliver({(*it)->request.id, Outcome(**it, message->data.result, limits_)});
                Remove(active, it);
            }
            // A finished transfer makes room for a waiting one: start it before waiting.
            if (waiting.empty() || active.size() >= MaxParallel) curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        while (!active.empty()) Remove(active, active.begin());
    }

    // A handle leaves the multi handle before it is cleaned up.
    void Remove(Active& active, Active::iterator it) {
        curl_multi_remove_handle(multi_, (*it)->easy);
        active.erase(it);
    }
    void Deliver(Result result) {
        std::lock_guard lock(mutex_);
        results_.push_back(std::move(result));
    }

    const DownloadLimits limits_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Wanted> requests_;
    std::vector<uint64_t> cancels_;
    std::vector<Result> results_;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once everything it uses is made
};

CurlPictureDownloader::CurlPictureDownloader(DownloadLimits limits) : worker_(std::make_unique<Worker>(limits)) {}

CurlPictureDownloader::~CurlPictureDownloader() = default;

std::shared_ptr<PictureDownload> CurlPictureDownloader::Download(std::string_view url) {
    if (!Pictures::IsFetchable(url)) return Pictures::Refused(url);
    auto download = std::make_shared<PictureDownload>(std::string(url));
    // The worker is given a number and a copy of the address, never the download object, so that
    // object is touched on the main thread alone.
    const uint64_t id = nextId_++;
    // The map holds a weak pointer, so dropping the caller's last handle is enough to abandon the
    // download.
    pending_.emplace(id, download);
    worker_->Request(id, download->Url());
    return download;
}

void CurlPictureDownloader::Poll() {
    for (Result& result : worker_->TakeResults()) {
        auto it = pending_.find(result.id);
        // A result can arrive after its download was abandoned, when the worker finished before it
        // saw the cancellation; it is dropped.
        if (it == pending_.end()) continue;
        std::shared_ptr<PictureDownload> download = it->second.lock();
        pending_.erase(it);
        // The handles may also have gone since the last Poll. The entry is already erased, so the
        // loop below sends no cancellation for a finished transfer.
        if (!download) continue;
        DecodedPicture& p = result.picture;
        if (!p.error.empty()) download->Fail(std::move(p.error));
        else download->Finish(Sprite::FromPixels(download->Url(), p.width, p.height, std::move(p.rgba)));
    }
    // What is left has no result yet. Entries nobody holds any more are cancelled on the worker
    // and erased; erase gives the next iterator, so the loop itself does not advance.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!it->second.expired()) {
            ++it;
            continue;
        }
        worker_->Cancel(it->first);
        it = pending_.erase(it);
    }
}

}  // namespace prowl
