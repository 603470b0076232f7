// Device: the desktop's facts from the firmware's product name and uname.
#include "platform/Device.h"

#include <sys/utsname.h>

#include <fstream>
#include <optional>

namespace prowl {
namespace {

// Gathers the machine's model and system name once and keeps them for the life of the process.
// Facts fills the stored value through DesktopFacts on first use, unless Install has put other
// facts there. FirstLine gives an empty text when a file cannot be read, which DesktopFacts takes
// as its cue to fall back.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

DeviceFacts DesktopFacts() {
    DeviceFacts facts;
    utsname names{};
    const bool named = uname(&names) == 0;
    facts.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Without a product name the model is the hardware type from uname, such as "x86_64".
    if (facts.model.empty()) facts.model = named ? names.machine : "unknown";
    facts.operatingSystem = named ? std::string(names.sysname) + " " + names.release : "unknown";
    return facts;
}

std::optional<DeviceFacts>& Installed() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

}  // namespace

const DeviceFacts& Device::Facts() {
    auto& facts = Installed();
    if (!facts) facts = DesktopFacts();
    return *facts;
}

void Device::Install(DeviceFacts facts) { Installed() = std::move(facts); }

}  // namespace prowl
