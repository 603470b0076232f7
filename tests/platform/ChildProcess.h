// ChildProcess: runs part of a test in a forked process, to kill it, run it as another user, or run many at once.
#pragma once

#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace prowl::test {

/// A forked child running `body`; its exit status is what `body` returns.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& body) {
        pid_ = fork();
        if (pid_ == 0) _exit(body());
    }
    ~ChildProcess() { Wait(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    /// Waits for the end; returns the raw wait status.
    int Wait() {
        if (pid_ > 0 && !waited_) {
            while (waitpid(pid_, &status_, 0) < 0) {}
            waited_ = true;
        }
        return status_;
    }
    bool Exited(int code) { return WIFEXITED(Wait()) && WEXITSTATUS(status_) == code; }
    bool Killed() { return WIFSIGNALED(Wait()); }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool waited_ = false;
};

/// Drops root to "nobody", so file permissions hold for the rest of a child's life; true
/// when they hold (also when not root to begin with).
inline bool LoseRoot() {
    if (geteuid() != 0) return true;
    return setgid(65534) == 0 && setuid(65534) == 0;
}

}  // namespace prowl::test
