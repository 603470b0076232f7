// SyncKill: kills the process at its Nth flush to disk, as a power cut or kill -9 at a commit would.
#pragma once

namespace prowl::test {

/// From now on, the `n`th fdatasync of this process (SQLite's commit) kills it with SIGKILL
/// before the flush; 0 disarms. For forked children only.
void KillAtSync(int n);

}  // namespace prowl::test
