/*
 * Finds the file a named program runs, starts it with posix_spawn in a new session with default
 * signals and only the standard three descriptors, and records each start's process id, show
 * command and time. The Children constructor installs a SIGCHLD handler that writes a byte to a
 * non-blocking pipe, and endings() hands out the reading end of that pipe. A host waiting on that
 * descriptor wakes and calls reap(), which drains the pipe and collects every ended child. start()
 * also reaps first, so ended children are collected whenever another starts. showFor() hands out
 * each start's show command once, for a limited time after the start.
 */
#include "platform/host/x11/programs/children.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/kernel/paths.h"

// The process's current environment, passed unchanged to every spawned program.
extern char** environ;

namespace x11 {

namespace {

// What start gives both when no file is found and when posix_spawn fails.
constexpr int kFileNotFound = 2;
// What a started program is worth to the caller: an instance-like number above 32.
constexpr int kStarted = 33;
// A window that comes later than this after its program started is not the
// one the show command was meant for.
constexpr auto kFirstWindowWithin = std::chrono::seconds(10);

// The signal handler's end of a pipe the waiting host watches: a byte in it
// says a child has ended.
int endingsWriter = -1;
// The pipe is process-wide: read by endings() and drained by reap(), -1 while no Children has made
// it.
int endingsReader = -1;
// The SIGCHLD disposition in place before the constructor's, which the destructor puts back.
struct sigaction handlerBefore {};

// Runs in signal context, so it only writes one byte and restores errno for the interrupted code.
// The pipe is non-blocking, so when it is full the byte is dropped rather than the handler
// blocking; a full pipe is readable anyway.
void childEnded(int) {
    int saved = errno;
    if (endingsWriter >= 0) (void)!write(endingsWriter, "", 1);
    errno = saved;
}

// A regular file only, so a directory with its execute bit set is not taken, and executable by the
// real user, as access checks.
bool isRunnable(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The first runnable candidate in PATH order wins. An empty entry, as in "/bin::/usr/bin" or a
// leading colon, stands for the current directory. With PATH unset or empty, a fixed default list
// is searched instead.
std::optional<std::string> onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view directories = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        size_t colon = directories.find(':');
        std::string directory(directories.substr(0, colon));
        std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
        if (isRunnable(candidate)) return candidate;
        // No colon left means the last directory has just been tried.
        if (colon == std::string_view::npos) return std::nullopt;
        directories.remove_prefix(colon + 1);
    }
}

// "EDIT.EXE" -> "EDIT"; other names stay as they are.
std::string withoutDosExtension(const std::string& name) {
    // Five characters are needed for anything to remain before a four-character extension, so
    // ".EXE" by itself stays as it is.
    if (name.size() < 5) return name;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".exe" || extension == ".com" ? name.substr(0, name.size() - 4) : name;
}

std::string lowerCase(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

// A name with a slash, a backslash or a drive's colon is a path. It goes through the kernel's DOS
// path mapping, first as given and then without its extension, and PATH is never searched for it.
std::optional<std::string> findProgram(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        (name.size() > 1 && name[1] == ':')) {
        for (const std::string& spelling : {name, withoutDosExtension(name)}) {
            std::string path = kernel::resolveDosPath(spelling);
            if (!path.empty() && isRunnable(path)) return path;
        }
        return std::nullopt;
    }
    std::string bare = withoutDosExtension(name);
    for (const std::string& spelling : {name, bare, lowerCase(bare)})
        if (auto found = onPath(spelling)) return found;
    return std::nullopt;
}

// If the pipe cannot be made, no handler is installed and endings() stays -1. Both ends are
// close-on-exec, so programs started by other means do not inherit them.
Children::Children() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    endingsReader = ends[0];
    endingsWriter = ends[1];
    struct sigaction action {};
    action.sa_handler = childEnded;
    sigemptyset(&action.sa_mask);
    // SA_NOCLDSTOP keeps stopped children, which have not ended, from waking the host; SA_RESTART
    // lets system calls the signal interrupts carry on.
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &action, &handlerBefore);
}

// The old handler goes back before the pipe is closed, so the handler never writes to a closed
// descriptor.
Children::~Children() {
    if (endingsReader < 0) return;
    sigaction(SIGCHLD, &handlerBefore, nullptr);
    close(std::exchange(endingsReader, -1));
    close(std::exchange(endingsWriter, -1));
}

int Children::endings() const { return endingsReader; }

int Children::start(const host::ProgramLaunch& launch) {
    // Ended children are reaped first, so they do not pile up between the host's waits.
    reap();
    auto program = findProgram(launch.program);
    if (!program) return kFileNotFound;
    // argv[0] is the full path found, followed by the launch's arguments. argv points into words,
    // so words must outlive posix_spawn.
    std::vector<std::string> words{*program};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!launch.directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, launch.directory.c_str());
    // Only the standard three go with it: not our journal, nor what we inherited.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // The child starts clean: its own session, default signals, nothing blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    int failed = posix_spawn(&child, program->c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return kFileNotFound;
    // Only successful starts are recorded, for showFor to match against the process id of the
    // window that appears later.
    started_.push_back({child, launch.show, std::chrono::steady_clock::now()});
    return kStarted;
}

// Records older than kFirstWindowWithin are dropped first, so a late window gets nothing. A match
// is erased, so a second window of the same process gets nothing either.
std::optional<int> Children::showFor(pid_t pid) {
    auto now = std::chrono::steady_clock::now();
    std::erase_if(started_, [&](const Started& s) { return now - s.when > kFirstWindowWithin; });
    auto found = std::find_if(started_.begin(), started_.end(),
                              [&](const Started& s) { return s.pid == pid; });
    if (found == started_.end()) return std::nullopt;
    int show = found->show;
    started_.erase(found);
    return show;
}

// The bytes only wake the host. Many signals may have arrived as one byte, so they are all
// discarded. waitpid(-1, WNOHANG) then collects every ended child of the process, not only those
// start made, until none is left.
void Children::reap() {
    char bytes[64];
    while (endingsReader >= 0 && read(endingsReader, bytes, sizeof bytes) > 0) {
    }
    int status = 0;
    while (waitpid(-1, &status, WNOHANG) > 0) {
    }
}

}  // namespace x11
