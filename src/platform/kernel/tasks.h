// Tasks, modules and instances: the kernel's view of running programs.
//
// Every copy of Tivor started in a session is a task of the module "TVR.EXE" with an
// instance of its own.  Like a Windows 3.1 program, each copy has its own data
// segment: the program's global data is saved and restored as control passes
// between copies, and a freshly started copy finds it all zero.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace kernel {

// What the loader needs of a program: its entry point and its global data.
struct ProgramImage {
    const char* moduleName;  // "TVR.EXE"
    std::string fileName;    // the executable on this machine
    INT (*entry)(HINSTANCE, HINSTANCE, LPSTR, INT);
    void* data;  // the program's data segment, copied per instance
    std::size_t dataSize;
};

struct Task {
    HTASK handle = 0;
    HMODULE module = 0;
    HINSTANCE instance = 0;
    std::string commandLine;
    bool foreign = false;  // another program, with no code of ours
    const ProgramImage* image = nullptr;
    std::vector<std::byte> savedData;
};

// Runs a copy of the program to completion: creates its task and instance, calls
// its entry point with the command line and returns the entry point's result.
INT runProgram(const ProgramImage& image, const std::string& commandLine);

// Another program's task, with no code to run; the caller gives it its windows.
// `fileName` is where its program lives ("" for the module name itself).
HTASK startForeignTask(const std::string& moduleName, const std::string& fileName = "");
void endForeignTask(HTASK task);

HTASK currentTask();
const Task* findTask(HTASK task);
std::vector<HTASK> allTasks();

// Makes `task` the running one for the length of a window procedure call, swapping
// data segments when it is another copy of a program.
class TaskSwitch {
public:
    explicit TaskSwitch(HTASK task);
    ~TaskSwitch();
    TaskSwitch(const TaskSwitch&) = delete;
    TaskSwitch& operator=(const TaskSwitch&) = delete;

private:
    HTASK previous_;
};

// Called when a task ends, so that the window manager can clean up after it.
void setTaskEndHandler(void (*handler)(HTASK));

}  // namespace kernel
