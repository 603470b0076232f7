// Soak: an hour of free roam played by the autoplay, with deaths, revivals and restarts; samples
// the process's memory and the world's counts every minute and says whether memory stays flat.
// Usage: soak [--minutes M] [--seed S] [--prefs PATH], from an optimised build: under a
// sanitizer its quarantine of freed memory grows the process by itself.
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/autoplay/Autoplay.h"
#include "game/player/Move.h"
#include "platform/MemoryPreferences.h"
#include "platform/SqlitePreferences.h"
#include "tools/FreeRoamRun.h"

namespace {

using namespace prowl;

constexpr double SampleEvery = 60;        // seconds of play between two samples
constexpr double AwayEvery = 240;         // the player leaves the controls once in four minutes
constexpr double BackAfterDeath = 5;      // and comes back this long after the death,
constexpr double PlaysAtLeast = 60;       // to play a minute at least before leaving again
constexpr int RevivalCoins = 100;         // in the save at the start, more than an hour spends
// Flat: from the minute-1 sample to the last, resident memory and the heap in use each rise
// by less than GrowthLimit, and the straight line fitted through the samples rises by less
// than TrendLimit over that span (a slow leak shows in the fit before it shows in the ends).
constexpr double GrowthLimit = 4.0;       // MB
constexpr double TrendLimit = 2.0;        // MB
constexpr double MB = 1024.0 * 1024.0;

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// What the allocator has handed out and not had back, mapped blocks included.
double HeapInUse() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double FileBytes(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<double>(st.st_size) : 0;
}

/// Counts the log's warnings and errors and keeps the first few distinct ones to show.
class LogTally : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        if (level == LogLevel::Info) return;
        ++count_;
        if (distinct_.size() < 10) distinct_.emplace(line);
    }
    int Count() const { return count_; }
    const std::set<std::string>& Distinct() const { return distinct_; }

private:
    int count_ = 0;
    std::set<std::string> distinct_;
};

/// Deaths of the player and how each ended: the same run going on (a revival) or a new one.
struct Outcomes {
    int deaths = 0, revivals = 0, restarts = 0;
};

/// The person at the controls. Plays through the autoplay, but once in `AwayEvery` seconds
/// lets go of the controls (the autoplay switched off), so thirst and hunger run out and the
/// predator dies as an idle player's would; comes back `BackAfterDeath` seconds after the
/// death and lets the autoplay answer the death panel: every second death is revived with a
/// coin, the others restart the run.
class Attention {
public:
    explicit Attention(FreeRoamRun& run) : run_(run) {}

    void Frame(double now) {
        Watch(now);
        Autoplay& autoplay = run_.Player();
        if (!away_ && now >= nextAway_) {
            away_ = true;
            autoplay.SetEnabled(false);
        } else if (away_ && deathAt_ >= 0 && now >= deathAt_ + BackAfterDeath) {
            away_ = false;
            autoplay.SetEnabled(true);
            nextAway_ = std::max(nextAway_ + AwayEvery, now + PlaysAtLeast);
        }
    }
    const Outcomes& Result() const { return outcomes_; }

private:
    void Watch(double now) {
        GameObject* player = run_.GetWorld().FindWithTag("Player");
        Move* move = player ? player->Get<Move>() : nullptr;
        if (!move) return;
        if (deathAt_ >= 0 && !move->isFirstDie) {
            ++(player == dead_.Get() ? outcomes_.revivals : outcomes_.restarts);
            deathAt_ = -1;
        } else if (deathAt_ < 0 && move->isFirstDie) {
            ++outcomes_.deaths;
            deathAt_ = now;
            dead_ = player;
            run_.Player().useRevivalCoins = outcomes_.deaths % 2 == 1;
        }
    }

    FreeRoamRun& run_;
    Outcomes outcomes_;
    bool away_ = false;
    double nextAway_ = AwayEvery;
    double deathAt_ = -1;   // game time of the death not yet answered; -1 for none
    Ref<GameObject> dead_;
};

struct Sample {
    double minute = 0;
    double resident = 0, heap = 0, save = 0;
    size_t objects = 0, components = 0, routines = 0;
    Outcomes outcomes;
    int kills = 0;
};

Sample Take(double minute, FreeRoamRun& run, const Attention& attention, const std::string& savePath) {
    Sample s;
    s.minute = minute;
    s.resident = ResidentBytes();
    s.heap = HeapInUse();
    if (!savePath.empty()) s.save = FileBytes(savePath) + FileBytes(savePath + "-wal");
    World& world = run.GetWorld();
    s.objects = world.ObjectCount();
    for (GameObject* o : world.AllObjects()) s.components += o->Components().size();
    s.routines = world.RoutineCount();
    s.outcomes = attention.Result();
    s.kills = run.Figures().kills;
    return s;
}

void Print(const Sample& s, bool withSave) {
    std::printf("%6.0f %9.1f %9.1f %8zu %10zu %8zu %6d %8d %8d %6d", s.minute, s.resident / MB, s.heap / MB, s.objects,
                s.components, s.routines, s.outcomes.deaths, s.outcomes.revivals, s.outcomes.restarts, s.kills);
    if (withSave) std::printf(" %8.0f", s.save / 1024);
    std::printf("\n");
    std::fflush(stdout);
}

/// Rise of the least-squares line through the samples' values over their span.
double FittedRise(const std::vector<Sample>& samples, double Sample::*value) {
    double n = static_cast<double>(samples.size()), sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        sx += s.minute;
        sy += s.*value;
        sxx += s.minute * s.minute;
        sxy += s.minute * s.*value;
    }
    double spread = n * sxx - sx * sx;
    if (spread <= 0) return 0;
    return (n * sxy - sx * sy) / spread * (samples.back().minute - samples.front().minute);
}

/// Prints the growth and the fitted rise of one measure; true when both are inside the limits.
bool Flat(const char* name, const std::vector<Sample>& samples, double Sample::*value) {
    double growth = (samples.back().*value - samples.front().*value) / MB;
    double rise = FittedRise(samples, value) / MB;
    bool flat = growth < GrowthLimit && rise < TrendLimit;
    std::printf("%-9s minute %.0f to %.0f: %.1f -> %.1f MB (%+.2f MB), fitted line %+.2f MB: %s\n", name,
                samples.front().minute, samples.back().minute, samples.front().*value / MB, samples.back().*value / MB,
                growth, rise, flat ? "flat" : "GROWS");
    return flat;
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 60;
    uint64_t seed = 1;
    std::string prefsPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--minutes")) minutes = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--prefs")) prefsPath = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: soak [--minutes M] [--seed S] [--prefs PATH]\n");
            return 2;
        }
    }
    if (argc % 2 == 0 || !(minutes >= 2)) {
        std::fprintf(stderr, "usage: soak [--minutes M (2 or more)] [--seed S] [--prefs PATH]\n");
        return 2;
    }

    Debug::SetTerminal(false);   // the game's own lines would bury the table
    auto tally = std::make_shared<LogTally>();
    Debug::AddSink(tally);

    SessionParts parts;
    if (prefsPath.empty()) parts.prefs = std::make_unique<MemoryPreferences>();
    else parts.prefs = std::make_unique<SqlitePreferences>(prefsPath);
    parts.prefs->SetInt("FuHuoBi", std::max(parts.prefs->GetInt("FuHuoBi"), RevivalCoins));
    // The game's clock moves with the frames, so gift notices come as often as in an hour of play.
    parts.clock = DateTime{2024, 5, 20, 10, 0, 0};
    FreeRoamRun run(seed, std::move(parts));
    Attention attention(run);

    const bool withSave = !prefsPath.empty();
    std::printf("%6s %9s %9s %8s %10s %8s %6s %8s %8s %6s%s\n", "minute", "rss MB", "heap MB", "objects", "components",
                "routines", "deaths", "revived", "restarts", "kills", withSave ? "  save KB" : "");
    std::vector<Sample> samples;
    samples.push_back(Take(0, run, attention, prefsPath));
    Print(samples.back(), withSave);
    const long frames = std::lround(minutes * 60 / FreeRoamRun::FrameSeconds);
    const long framesPerSample = std::lround(SampleEvery / FreeRoamRun::FrameSeconds);
    for (long frame = 1; frame <= frames; ++frame) {
        run.Frame();
        attention.Frame(frame * static_cast<double>(FreeRoamRun::FrameSeconds));
        if (frame % framesPerSample == 0 || frame == frames) {
            samples.push_back(Take(frame / static_cast<double>(framesPerSample), run, attention, prefsPath));
            Print(samples.back(), withSave);
        }
    }

    // The first minute builds the scene and fills the pools; flat is judged from then on.
    std::vector<Sample> settled(samples.begin() + 1, samples.end());
    const Outcomes& o = attention.Result();
    std::printf("\n%.0f minutes of free roam, seed %llu: %d deaths (%d revived, %d restarted), %d kills\n", minutes,
                static_cast<unsigned long long>(seed), o.deaths, o.revivals, o.restarts, run.Figures().kills);
    std::printf("log: %d warnings and errors\n", tally->Count());
    for (const std::string& line : tally->Distinct()) std::printf("  %s\n", line.c_str());
    bool flat = Flat("resident", settled, &Sample::resident);
    flat = Flat("heap", settled, &Sample::heap) && flat;
    std::printf("verdict: %s (limits: %.0f MB growth, %.0f MB fitted rise)\n", flat ? "flat" : "memory grows",
                GrowthLimit, TrendLimit);
    Debug::RemoveSink(tally);
    return flat ? 0 : 1;
}
