// UrlOpener: the scheme check, the facade, xdg-open started without a shell, and the toast of
// an address left unopened.
#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/PlatformToast.h"

// Passes addresses with an accepted scheme to the installed opener and later reports those that
// failed. On the desktop a spawned program gets the address and a detached thread waits for its
// exit status; failures gather in a mutex-guarded list shared with those threads.
// UnopenedUrlToasts empties that list at the start of a frame and shows each entry as a toast.
extern char** environ;

namespace prowl {
namespace {

std::unique_ptr<UrlOpener>& Installed() {
    static std::unique_ptr<UrlOpener> opener;
    return opener;
}

}  // namespace

bool Urls::IsOpenable(std::string_view url) {
    for (std::string_view scheme : {"mailto:", "http://", "https://"})
        if (url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

void Urls::Install(std::unique_ptr<UrlOpener> opener) {
    // A null opener installs a recording one, so Opener always has something to return.
    Installed() = opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>();
}

UrlOpener& Urls::Opener() {
    auto& opener = Installed();
    if (!opener) opener = std::make_unique<RecordingUrlOpener>();
    return *opener;
}

void Urls::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Debug::Warn("url: not opening an address of another kind: " + std::string(url.substr(0, 40)));
        return;
    }
    Opener().Open(url);
}

std::string Urls::UnopenedLine(std::string_view url) {
    constexpr std::string_view Mail = "mailto:";
    if (!url.starts_with(Mail)) return fmt::format("无法打开链接：{}", url);
    const std::string_view address = url.substr(Mail.size(), url.find('?') - Mail.size());
    return fmt::format("无法打开邮件程序，请写信至 {}", address);
}

void RecordingUrlOpener::Open(std::string_view url) {
    opened_.emplace_back(url);
    if (failing_) unopened_.emplace_back(url);
}

void DesktopUrlOpener::Unopened::Add(std::string url, std::string reason) {
    std::lock_guard lock(mutex);
    urls.push_back({std::move(url), std::move(reason)});
}

void DesktopUrlOpener::Open(std::string_view url) {
    // Own copies, because argv needs writable, null-terminated strings and a string_view promises
    // neither.
    std::string program = program_, address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ) != 0) {
        unopened_->Add(std::move(address), "could not be started");
        return;
    }
    // xdg-open hands the address on and ends; a waiting thread collects it so it never lingers,
    // and hears whether a program took the address.
    std::thread([pid, unopened = unopened_, address = std::move(address)]() mutable {
        // The thread captures the shared list and not `this`, so it can still add its entry after
        // the opener is destroyed.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        // A non-zero exit or death by a signal falls through and counts as unopened.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        unopened->Add(std::move(address), "found no program to open it");
    }).detach();
}

std::vector<std::string> DesktopUrlOpener::TakeUnopened() {
    std::vector<Unopened::Entry> entries;
    {
        std::lock_guard lock(unopened_->mutex);
        // Swapping keeps the lock short, with the logging done after it is released; a failure
        // added meanwhile waits for the next call.
        entries.swap(unopened_->urls);
    }
    std::vector<std::string> out;
    for (Unopened::Entry& e : entries) {
        Debug::Warn("url: " + program_ + " " + e.reason + "; open it yourself: " + e.url);
        out.push_back(std::move(e.url));
    }
    return out;
}

void UnopenedUrlToasts::BeginFrame(World& world) {
    // Several at once show the last: the toast holds one message.
    for (const std::string& url : Urls::Opener().TakeUnopened())
        world.Service<PlatformToast>().Put(Urls::UnopenedLine(url), PlatformToast::NoteSeconds);
}

}  // namespace prowl
