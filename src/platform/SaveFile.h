// SaveFile: what the preferences store asks of the file system: what a path is, who owns it, setting it aside.
#pragma once

#include <optional>
#include <string>

namespace prowl {

enum class PathKind { Missing, Regular, Other };

/// What is at `path`, following symbolic links: nothing, a regular file, or something the
/// store must not use (a directory, a device such as /dev/null, a pipe).
PathKind KindOfPath(const std::string& path);

/// False for a non-empty file that does not start with an SQLite header. SQLite itself takes
/// a file shorter than its header for an empty database and writes over it.
bool HasSqliteHeader(const std::string& path);

/// Renames the file and its journal files to a free "<path>.damaged-<stamp>[-n]", never
/// replacing a file. Returns the new name, or nothing when that could not be done.
std::optional<std::string> SetAside(const std::string& path);

/// The claim of one running game on a save: an exclusive lock on "<path>.lock", held while
/// the object lives and dropped by the system when the process ends, even by a kill.
class OwnerLock {
public:
    enum class Result { Owned, HeldByOther, CannotCreate };

    explicit OwnerLock(const std::string& savePath);
    ~OwnerLock();
    OwnerLock(const OwnerLock&) = delete;
    OwnerLock& operator=(const OwnerLock&) = delete;

    Result Claim() const { return result_; }
    /// Why the lock file could not be made, when it could not.
    const std::string& Reason() const { return reason_; }

private:
    int fd_ = -1;
    Result result_ = Result::CannotCreate;
    std::string reason_;
};

}  // namespace prowl
