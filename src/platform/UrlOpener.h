// UrlOpener: hands an address (a mail link, a web page) to the system, the Urls facade, and
// the toast that tells the player of an address the system could not open.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/WorldService.h"

namespace prowl {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Asks the system to open `url` in the program it uses for it; returns at once.
    virtual void Open(std::string_view url) = 0;
    /// The addresses the system could not open since the last call, oldest first: there was
    /// no program to hand them to, or it gave up. Main thread.
    virtual std::vector<std::string> TakeUnopened() = 0;
};

/// Keeps every address it is asked to open and opens nothing: tests, scenarios and
/// headless runs. Told to, it reports every address as unopened, as a desktop without a
/// mail program does.
class RecordingUrlOpener final : public UrlOpener {
public:
    void Open(std::string_view url) override;
    std::vector<std::string> TakeUnopened() override { return std::exchange(unopened_, {}); }
    const std::vector<std::string>& Opened() const { return opened_; }
    void FailEveryOpening(bool fail) { failing_ = fail; }

private:
    std::vector<std::string> opened_, unopened_;
    bool failing_ = false;
};

/// The desktop's opener: starts `program` (xdg-open) with the address as its one argument (no
/// shell). An address is unopened when the program cannot be started or ends with a failure
/// (xdg-open's status when no program takes the address); a waiting thread collects its end.
/// Each unopened address is logged with the reason when it is taken.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    void Open(std::string_view url) override;
    std::vector<std::string> TakeUnopened() override;

private:
    /// Shared with the waiting threads, which may outlive the opener; the log is written
    /// when the main thread takes them.
    struct Unopened {
        struct Entry {
            std::string url, reason;
        };
        std::mutex mutex;
        std::vector<Entry> urls;
        void Add(std::string url, std::string reason);
    };
    std::string program_;
    std::shared_ptr<Unopened> unopened_ = std::make_shared<Unopened>();
};

/// The opener the game uses; a RecordingUrlOpener until the front end installs another.
class Urls {
public:
    static void Install(std::unique_ptr<UrlOpener> opener);
    static UrlOpener& Opener();
    /// Hands the address to the opener; one of another scheme is refused with a log line.
    static void Open(std::string_view url);
    /// Whether the address has a scheme the game opens ("mailto:", "http:", "https:").
    static bool IsOpenable(std::string_view url);
    /// What the player reads when `url` could not be opened: for a mail, the address to
    /// write to ("无法打开邮件程序，请写信至 …").
    static std::string UnopenedLine(std::string_view url);
};

/// The frame service that shows the platform's toast for every address the installed opener
/// could not open, in step 1 of the frame after it learnt of it. The session creates it.
class UnopenedUrlToasts : public WorldService {
public:
    explicit UnopenedUrlToasts(World&) {}
    ServiceRank Rank() const override { return ServiceRank::Platform; }
    void BeginFrame(World& world) override;
};

}  // namespace prowl
