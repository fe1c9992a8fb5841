/*
 * Runs programs as tasks, one at a time, nested in the caller's call. runProgram registers a task,
 * swaps the program's data area in, calls its entry, then ends the task and swaps the caller's
 * data back. Each task keeps its own copy of its image's data in savedData. switchTo copies the
 * outgoing task's live data out and the incoming task's copy in, so two tasks of one image each
 * see their own globals. Foreign tasks get a module and an instance handle but no image here.
 * TaskSwitch changes the running task for a scope.
 */
#include "platform/kernel/tasks.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/machine/host.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/modules.h"
#include "platform/profile/profile.h"

namespace kernel {

namespace {

std::map<HTASK, Task> tasks;
HTASK nextTaskHandle = 0x0100;
HINSTANCE nextInstanceHandle = 0x0200;
HTASK runningTask = 0;
void (*taskEndHandler)(HTASK) = nullptr;

HTASK newTaskHandle() {
    while (tasks.count(nextTaskHandle) || nextTaskHandle == 0) ++nextTaskHandle;
    return nextTaskHandle++;
}

HINSTANCE newInstanceHandle() {
    auto inUse = [](HINSTANCE h) {
        return std::any_of(tasks.begin(), tasks.end(),
                           [h](const auto& entry) { return entry.second.instance == h; });
    };
    while (inUse(nextInstanceHandle) || nextInstanceHandle == 0) ++nextInstanceHandle;
    return nextInstanceHandle++;
}

// The instance of another running copy of the same module, as a second copy sees it.
HINSTANCE previousInstance(HMODULE module) {
    for (const auto& [handle, task] : tasks)
        if (task.module == module) return task.instance;
    return 0;
}

void saveData(Task& task) {
    if (!task.image || !task.image->data) return;
    task.savedData.resize(task.image->dataSize);
    std::memcpy(task.savedData.data(), task.image->data, task.image->dataSize);
}

void loadData(const Task& task) {
    if (!task.image || !task.image->data) return;
    // If no data of this size was ever saved, the live data is left as it is rather than copying a
    // wrong length.
    if (task.savedData.size() != task.image->dataSize) return;
    std::memcpy(task.image->data, task.savedData.data(), task.image->dataSize);
}

void switchTo(HTASK target) {
    if (target == runningTask) return;
    if (auto from = tasks.find(runningTask); from != tasks.end()) saveData(from->second);
    if (auto to = tasks.find(target); to != tasks.end()) loadData(to->second);
    runningTask = target;
}

void journal(const host::JournalEntry& entry) {
    if (host::installed()) host::current().journal(entry);
}

// The handler runs while the task is still in the table, so it can still look the task up.
void endTask(HTASK handle) {
    if (taskEndHandler) taskEndHandler(handle);
    freeGlobalMemoryOf(handle);
    tasks.erase(handle);
}

}  // namespace

INT runProgram(const ProgramImage& image, const std::string& commandLine) {
    HMODULE module = loadModule(image.moduleName, image.fileName);
    Task task;
    task.handle = newTaskHandle();
    task.module = module;
    task.instance = newInstanceHandle();
    task.commandLine = commandLine;
    task.image = &image;
    // A program starts with its data all zero, as when it is loaded from disk.
    task.savedData.assign(image.dataSize, std::byte{0});
    // This runs before the new task is stored, so it finds only an earlier copy, never the new
    // task itself.
    HINSTANCE previous = previousInstance(module);
    if (!previous && host::installed()) previous = host::current().otherCopy();
    HTASK handle = task.handle;
    tasks[handle] = task;

    journal(host::JournalEntry("start").number("task", handle).text("cmdline", commandLine));
    HTASK caller = runningTask;
    switchTo(handle);

    // A writable, NUL-terminated copy of the command line that lives for the whole call to the
    // entry.
    std::vector<char> argument(commandLine.begin(), commandLine.end());
    argument.push_back('\0');
    INT code = image.entry(tasks[handle].instance, previous, argument.data(), SW_SHOWNORMAL);

    // What a program wrote is on disk by the time it has ended.
    profile::flushAll();
    journal(host::JournalEntry("exit").number("task", handle).number("code", code));
    endTask(handle);
    // The ended task is gone, so nothing is saved. switchTo then only loads the caller's data; for
    // caller 0, none.
    runningTask = 0;
    switchTo(caller);
    return code;
}

HTASK startForeignTask(const std::string& moduleName, const std::string& fileName) {
    Task task;
    task.handle = newTaskHandle();
    task.module = loadModule(moduleName, fileName.empty() ? moduleName : fileName);
    task.instance = newInstanceHandle();
    task.foreign = true;
    tasks[task.handle] = task;
    return task.handle;
}

void endForeignTask(HTASK task) {
    // A program's own task ends only when runProgram's entry call returns, never here.
    if (auto found = tasks.find(task); found != tasks.end() && found->second.foreign)
        endTask(task);
}

HTASK currentTask() { return runningTask; }

const Task* findTask(HTASK task) {
    auto found = tasks.find(task);
    return found == tasks.end() ? nullptr : &found->second;
}

std::vector<HTASK> allTasks() {
    std::vector<HTASK> handles;
    for (const auto& entry : tasks) handles.push_back(entry.first);
    return handles;
}

TaskSwitch::TaskSwitch(HTASK task) : previous_(runningTask) {
    if (task && tasks.count(task)) switchTo(task);
}

TaskSwitch::~TaskSwitch() {
    // If the previous task ended meanwhile, the current task stays running.
    if (previous_ == 0 || tasks.count(previous_)) switchTo(previous_);
}

void setTaskEndHandler(void (*handler)(HTASK)) { taskEndHandler = handler; }

}  // namespace kernel

UINT GetNumTasks() { return static_cast<UINT>(kernel::allTasks().size()); }

HTASK GetCurrentTask() { return kernel::currentTask(); }
