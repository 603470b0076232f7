// Fuzz target: the preferences store opened on a file of any bytes, then read and written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "platform/SqlitePreferences.h"

namespace {

// One private folder per fuzzing process, emptied before every input and removed at exit.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prowl-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& Folder() {
    static const ScratchFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prowl::Debug::SetEnabled(false);
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directory(Folder());
    const std::string path = (Folder() / "prefs.sqlite3").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    bool kept = false;
    {
        prowl::SqlitePreferences store(path);
        kept = store.Persistent();
        const int gold = store.GetInt("GameCredits");
        store.GetString("NowSkin");
        store.Write(std::initializer_list<prowl::PrefsWrite>{{"GameCredits", prowl::SaturatedSum(gold, 17)},
                                                            {"PlayerLevel", 0},
                                                            {"SignData", prowl::Prefs::Deleted}});
        if (store.Persistent() && store.GetInt("GameCredits") != prowl::SaturatedSum(gold, 17)) __builtin_trap();
    }
    // Whatever was found, what the store made of it opens again and keeps the write.
    prowl::SqlitePreferences reopened(path);
    if (kept && !reopened.HasKey("PlayerLevel")) __builtin_trap();
    return 0;
}
