// The simulated outside world of a headless session: which programs exist, and
// what became of each program the shell started.  Nothing really runs: a started
// program is a task with one window, and its launch is kept here to be looked at.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/host.h"
#include "platform/win16.h"

namespace headless {

class World {
public:
    struct Launch {
        std::string program;  // as the shell named it
        std::vector<std::string> arguments;
        std::string directory;
        int show = 0;
        HTASK task = 0;
    };

    // A program that exists in this session (`program NAME`).
    void addProgram(const std::string& name);
    // Without regard to case, by base name (a DOS or Linux path counts by its last
    // component), with or without ".EXE".
    bool hasProgram(const std::string& name) const;

    // The module name a started program gets: "C:\APPS\edit" is "EDIT.EXE".
    static std::string moduleNameOf(std::string_view program);

    void recordLaunch(Launch launch);
    const std::vector<Launch>& launches() const { return launches_; }

private:
    std::set<std::string> programs_;  // upper-cased base names without ".EXE"
    std::vector<Launch> launches_;
};

}  // namespace headless
