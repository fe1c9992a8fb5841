/*
 * Runs the tvr binary headless on a script written into a fresh mkdtemp directory, with standard
 * input from /dev/null and standard error caught in a file there. It then reads back the error
 * text and the parsed journal. The directory and everything in it are removed when runSession
 * returns.
 */
#include "support/session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace testing_support {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tivor-test-XXXXXX").string();
    // On failure path_ stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void TemporaryDirectory::write(const std::string& name, const std::string& content) const {
    std::ofstream(file(name), std::ios::binary) << content;
}

std::string TemporaryDirectory::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SessionResult runSession(const std::string& script, const std::string& windowsDirectory,
                         const std::vector<std::string>& extraArguments) {
    TemporaryDirectory work;
    work.write("session.tvs", script);
    std::vector<std::string> arguments{TVR_BINARY, "--headless", work.file("session.tvs"),
                                       "--journal", work.file("journal.jsonl")};
    // An empty directory leaves --windir off the command line.
    if (!windowsDirectory.empty()) {
        arguments.push_back("--windir");
        arguments.push_back(windowsDirectory);
    }
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    std::vector<char*> argv;
    // argv points into the strings of arguments, which must outlive the spawn.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, work.file("stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    SessionResult result;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // Killed by signal 11, the status becomes 139; if the spawn failed it stays -1.
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read even when the spawn failed; a missing file reads as an empty string.
    result.errors = work.read("stderr.txt");
    result.journal = parseJournal(work.read("journal.jsonl"));
    return result;
}

}  // namespace testing_support
