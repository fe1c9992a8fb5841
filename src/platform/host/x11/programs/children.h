// Programs the shell starts: found on this machine, started directly with their
// argument vector (never through a command shell) in their own session, and
// reaped when they end, so that none is left a zombie.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/host.h"

namespace x11 {

// The file to run for a program named as the program named it: a path (a DOS
// one too), or a bare name looked for on PATH, then without an ".EXE" or ".COM"
// that only DOS needed, then that in lower case.
std::optional<std::string> findProgram(const std::string& name);

class Children {
public:
    // While one exists, a child that ends makes `endings()` readable, so that a
    // host waiting for events wakes to reap it.
    Children();
    ~Children();
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;
    int endings() const;

    // Above 32 on success, 2 when the program is not found, as ShellExecute gives.
    int start(const host::ProgramLaunch& launch);
    // Collects every child that has ended, and empties `endings()`.
    void reap();
    // How the program started as this process asked to be shown, once, while
    // it is new enough for its first window to be the one it meant.
    std::optional<int> showFor(pid_t pid);

private:
    struct Started {
        pid_t pid;
        int show;
        std::chrono::steady_clock::time_point when;
    };
    std::vector<Started> started_;
};

}  // namespace x11
