// Parsing of the prowl command line.
#include "app/CommandLine.h"

#include <charconv>

#include "app/SettingsFile.h"
#include "app/scenario/ScenarioCommands.h"
#include "engine/FieldCodec.h"

namespace prowl {
namespace {

// Walks the arguments once from left to right, filling an Options and stopping at the first error.
// The value helper takes the argument after a flag, ParseNumber and the imported checks judge its
// text, and fail records the message and ends the parse. A flag given twice keeps its last value.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        double d;
        if (!ParseFloat(text, d)) return false;
        out = static_cast<T>(d);
        return true;
    } else {
        auto r = std::from_chars(text.data(), text.data() + text.size(), out);
        // The whole text must be a number: "12" passes, but "12x" stops at the x. Empty text, a
        // leading plus or space, and a value too large for T fail too, as does a minus sign for
        // the unsigned seed.
        return r.ec == std::errc() && r.ptr == text.data() + text.size();
    }
}

}  // namespace

const char* UsageText() {
    return "usage: prowl [--headless] [--frames N] [--dt S] [--seed N] [--scene NAME]\n"
           "             [--prefs PATH | --fresh] [--host-config PATH] [--settings PATH]\n"
           "             [--lang CODE] [--scenario FILE] [--screenshot FILE.png] [--size WxH]\n"
           "             [--fullscreen] [--autoplay]\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine out;
    Options& o = out.options;
    // Returns a copy of out, so options read before the error come back with it; callers must look
    // at error first.
    auto fail = [&](std::string message) {
        out.error = std::move(message);
        return out;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop does not read it as a flag. Returns false when the
        // flag is the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--fresh") o.freshPrefs = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number of frames");
            o.frames = n;
        } else if (a == "--dt") {
            // The range is checked on the text first, so o.dt is written only for an accepted
            // frame time.
            if (!value(v) || !IsFrameTime(v) || !ParseNumber(v, o.dt))
                return fail("--dt needs a frame time from 0.0001 to 1 seconds");
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a scene name");
        } else if (a == "--prefs") {
            if (!value(o.prefsPath)) return fail("--prefs needs a file path");
        } else if (a == "--host-config") {
            if (!value(o.hostConfig)) return fail("--host-config needs a file path");
        } else if (a == "--settings") {
            if (!value(o.settings)) return fail("--settings needs a file path");
        } else if (a == "--lang") {
            if (!value(o.language) || !IsLanguageCode(o.language)) return fail("--lang needs a language code such as zh or en");
        } else if (a == "--scenario") {
            if (!value(o.scenario)) return fail("--scenario needs a file");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a PNG file path");
        } else if (a == "--size") {
            size_t x = std::string::npos;
            // The tests run in order, so x is set before substr uses it. "1280x720" splits at
            // index 4 into 1280 and 720; "12x7x2" leaves "7x2", which ParseNumber refuses.
            if (!value(v) || (x = v.find('x')) == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width <= 0 || o.height <= 0)
                return fail("--size needs WIDTHxHEIGHT, for example 1280x720");
        } else {
            return fail("unknown argument " + a);
        }
    }
    // Checked after the loop, so the order of the two flags does not matter.
    if (o.freshPrefs && !o.prefsPath.empty()) return fail("--prefs and --fresh exclude each other");
    return out;
}

}  // namespace prowl
