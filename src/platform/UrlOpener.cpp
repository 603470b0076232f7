// UrlOpener: the scheme check, the facade and xdg-open started without a shell.
#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/Log.h"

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

void DesktopUrlOpener::Open(std::string_view url) {
    std::string program = "xdg-open", address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Debug::Warn("url: xdg-open could not be started; open it yourself: " + address);
        return;
    }
    // xdg-open hands the address on and ends; a waiting thread collects it so it never lingers.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace prowl
