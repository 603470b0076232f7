// SaveFile: path kinds, the SQLite header check, setting a damaged file aside, the owner lock.
#include "platform/SaveFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Log.h"

namespace prowl {
namespace fs = std::filesystem;
namespace {

enum class MoveResult { Moved, Exists, Failed };

// Renames without ever replacing an existing file.
MoveResult MoveNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return MoveResult::Moved;
    if (errno == EEXIST) return MoveResult::Exists;
    if (errno != EINVAL && errno != ENOSYS) return MoveResult::Failed;
    // The file system cannot refuse to replace: check first, accepting the narrow race.
    std::error_code ec;
    if (fs::exists(to, ec)) return MoveResult::Exists;
    fs::rename(from, to, ec);
    return ec ? MoveResult::Failed : MoveResult::Moved;
}

std::string FileStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

constexpr std::array<const char*, 3> SideFiles = {"-wal", "-shm", "-journal"};

}  // namespace

PathKind KindOfPath(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return PathKind::Missing;
    return status.type() == fs::file_type::regular ? PathKind::Regular : PathKind::Other;
}

bool HasSqliteHeader(const std::string& path) {
    constexpr std::string_view magic("SQLite format 3\0", 16);
    std::ifstream in(path, std::ios::binary);
    std::array<char, 100> header{};
    in.read(header.data(), header.size());
    const auto got = in.gcount();
    return got == 0 || (got == static_cast<std::streamsize>(header.size()) &&
                        std::string_view(header.data(), magic.size()) == magic);
}

std::optional<std::string> SetAside(const std::string& path) {
    const std::string base = path + ".damaged-" + FileStamp();
    for (int n = 1; n <= 100; ++n) {
        std::string aside = n == 1 ? base : fmt::format("{}-{}", base, n);
        std::error_code ec;
        bool sidesFree = true;
        for (const char* side : SideFiles) sidesFree = sidesFree && !fs::exists(aside + side, ec);
        if (!sidesFree) continue;
        MoveResult moved = MoveNoReplace(path, aside);
        if (moved == MoveResult::Exists) continue;
        if (moved == MoveResult::Failed) return std::nullopt;
        // A journal left beside the new store would be replayed into it, so it goes along.
        for (const char* side : SideFiles) {
            if (fs::exists(path + side, ec) && MoveNoReplace(path + side, aside + side) != MoveResult::Moved) {
                Debug::Warn(fmt::format("Preferences: could not move {}{} aside", path, side));
                return std::nullopt;
            }
        }
        return aside;
    }
    return std::nullopt;
}

OwnerLock::OwnerLock(const std::string& savePath) {
    const std::string lockPath = savePath + ".lock";
    fd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        reason_ = fmt::format("cannot make {}: {}", lockPath, std::strerror(errno));
        return;
    }
    // flock, not fcntl: SQLite's own fcntl locks on the database are not disturbed by it.
    int rc;
    do rc = flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0 && errno != EWOULDBLOCK) {
        // A file system without locks: nobody can be kept out, so this game carries on as owner.
        Debug::Warn(fmt::format("Preferences: cannot lock {} ({}); a second copy of the game would not be noticed",
                                lockPath, std::strerror(errno)));
        rc = 0;
    }
    result_ = rc == 0 ? Result::Owned : Result::HeldByOther;
}

OwnerLock::~OwnerLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace prowl
