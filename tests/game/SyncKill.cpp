// SyncKill: this test program's own fdatasync, which SQLite calls in place of the C library's.
#include "game/SyncKill.h"

#include <csignal>

#include <dlfcn.h>
#include <unistd.h>

namespace {

int syncsLeft = 0;

}  // namespace

void prowl::test::KillAtSync(int n) { syncsLeft = n; }

// A program's own definition wins over the C library's for the shared libraries it loads.
extern "C" int fdatasync(int fd) {
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    if (syncsLeft > 0 && --syncsLeft == 0) raise(SIGKILL);
    return real(fd);
}
