// Measures free roam as the autoplay plays it: per seed, a fresh game of M minutes; prints
// each run and the totals (stuck animals, animals in water, first kill, kills, meals, deaths).
// Usage: hunt_measure [--seeds N] [--first-seed S] [--minutes M]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "game/autoplay/HuntMeter.h"
#include "tools/FreeRoamRun.h"

namespace {

using prowl::HuntMeter;

// Plays a series of headless free-roam games one after another, each in a new FreeRoamRun with its
// own seed, and prints a row for each as it ends. The counts are summed over the runs, while the
// first-kill times are kept in a list, because their median needs the single values. Rates and
// percentages are worked out from the sums at the end. Bad arguments end the program with status 2
// before any game starts.
HuntMeter::Figures PlayOne(uint64_t seed, double minutes) {
    prowl::FreeRoamRun run(seed);
    // Rounding absorbs the inexact float 1/60: five minutes come to 18000 frames.
    for (long i = 0, n = std::lround(minutes * 60 / prowl::FreeRoamRun::FrameSeconds); i < n; ++i) run.Frame();
    return run.Figures();
}

// 100.0 comes first so that the division is not done in integers: 3 of 40 gives 7.5. An empty
// whole gives 0.
double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0; }

}  // namespace

int main(int argc, char** argv) {
    int seeds = 20;
    uint64_t firstSeed = 1;
    double minutes = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seeds")) seeds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--first-seed")) firstSeed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--minutes")) minutes = std::atof(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: hunt_measure [--seeds N] [--first-seed S] [--minutes M]\n");
            return 2;
        }
    }
    // atoi and atof turn text that is no number into 0, which is caught here; the negated
    // comparison also rejects NaN.
    if (seeds <= 0 || !(minutes > 0)) {
        std::fprintf(stderr, "hunt_measure: --seeds and --minutes must be above 0\n");
        return 2;
    }

    prowl::Debug::SetTerminal(false);   // the game's own lines would bury the table
    std::printf("%6s %8s %6s %6s %6s %4s %10s %6s %6s %7s\n", "seed", "animals", "stuck", "water", "wet", "", "first kill",
                "kills", "meals", "deaths");
    HuntMeter::Figures total;
    std::vector<double> firstKills;
    for (int s = 0; s < seeds; ++s) {
        uint64_t seed = firstSeed + static_cast<uint64_t>(s);
        HuntMeter::Figures f = PlayOne(seed, minutes);
        std::printf("%6llu %8d %6d %6d %6d %4s %10.1f %6d %6d %7d\n", static_cast<unsigned long long>(seed), f.animals,
                    f.stuck, f.inWater, f.wet, "", f.firstKill, f.kills, f.meals, f.deaths);
        // Shows each row as soon as its game ends, even when the output goes to a pipe or file.
        std::fflush(stdout);
        total.seconds += f.seconds;
        total.animals += f.animals;
        total.stuck += f.stuck;
        total.inWater += f.inWater;
        total.wet += f.wet;
        total.kills += f.kills;
        total.meals += f.meals;
        total.deaths += f.deaths;
        // A run without a kill counts as taking longer than the run itself.
        firstKills.push_back(f.firstKill >= 0 ? f.firstKill : 1e9);
    }
    std::sort(firstKills.begin(), firstKills.end());
    size_t n = firstKills.size();
    // At least one run is certain here, so the indices are valid. Sorted times 10, 20, 30, 40 give
    // (20 + 30) / 2 = 25; with three runs it is the value at index 1.
    double median = n % 2 ? firstKills[n / 2] : (firstKills[n / 2 - 1] + firstKills[n / 2]) / 2;
    double playedMinutes = total.seconds / 60;
    std::printf("\n%d runs of %.1f min\n", seeds, minutes);
    // The share is taken over the animals of all runs together, so a run with more animals weighs
    // more than in a mean of the runs' percentages.
    std::printf("animals stuck:           %d of %d (%.2f%%)\n", total.stuck, total.animals, Percent(total.stuck, total.animals));
    std::printf("animals in deep water:   %d of %d (%.2f%%)\n", total.inWater, total.animals,
                Percent(total.inWater, total.animals));
    std::printf("animals in any water:    %d of %d (%.2f%%)\n", total.wet, total.animals, Percent(total.wet, total.animals));
    if (median >= 1e9) std::printf("first kill, median:      none\n");
    else std::printf("first kill, median:      %.1f s\n", median);
    std::printf("kills per minute:        %.2f\n", total.kills / playedMinutes);
    std::printf("meals per minute:        %.2f\n", total.meals / playedMinutes);
    std::printf("deaths per run:          %.2f\n", static_cast<double>(total.deaths) / seeds);
    return 0;
}
