// UrlOpener: hands an address (a mail link, a web page) to the system, and the Urls facade.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace prowl {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Asks the system to open `url` in the program it uses for it; returns at once.
    virtual void Open(std::string_view url) = 0;
};

/// Keeps every address it is asked to open and opens nothing: tests, scenarios and
/// headless runs.
class RecordingUrlOpener final : public UrlOpener {
public:
    void Open(std::string_view url) override { opened_.emplace_back(url); }
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

/// The desktop's opener: starts xdg-open with the address as its one argument (no shell).
class DesktopUrlOpener final : public UrlOpener {
public:
    void Open(std::string_view url) override;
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
};

}  // namespace prowl
