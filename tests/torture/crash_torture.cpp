// Kills Tivor at random moments while its Menu Editor changes a menu of a few
// hundred lines, and after every kill checks that tivor.ini is whole and holds
// the menu exactly as it stood before or after one of the commands: never half
// of a command, never an earlier state than a command that had finished.
// Meanwhile another program keeps writing keys of its own to tivor.ini and
// win.ini (adding 2,000, then giving them new values); none of its writes may
// be lost, and none of ours.
//
//   tvr_torture [--kills N] [--lines N] [--seed N] [--tvr PATH] [--no-writer]
//
// It works in a directory of its own under $TMPDIR (else /tmp), prints what it
// did and exits 0 when everything held; otherwise it says what broke and
// leaves the files in the directory it names.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/profile/ini_document.h"
#include "torture/menu_commands.h"
#include "torture/other_writer.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Options {
    long kills = 100;
    int lines = 300;
    unsigned seed = 1;
    std::string tvr = TVR_BINARY;
    bool otherWriter = true;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "tvr_torture: %s\n", what.c_str());
    std::exit(1);
}

// What a profile file says, section by section and key by key, without the
// other writer's section: two files that say the same compare equal.
std::string meaning(const std::string& text) {
    profile::IniDocument document = profile::IniDocument::parse(text);
    std::string said;
    for (std::string_view section : document.sectionNames()) {
        if (profile::sameName(section, torture::kWriterSection)) continue;
        said += "[" + std::string(section) + "]\n";
        for (std::string_view key : document.keyNames(section))
            said += std::string(key) + "=" + std::string(*document.value(section, key)) + "\n";
    }
    return said;
}

// Runs a headless session to its end or, with a deadline, kills it there.
// Returns true when the session was killed.
bool runSession(const Options& options, const fs::path& windows, const std::string& script,
                const fs::path& journal, std::chrono::microseconds killAfter) {
    const fs::path scriptFile = windows / "session.tvs";
    writeFile(scriptFile, script);
    pid_t pid = ::fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::execl(options.tvr.c_str(), options.tvr.c_str(), "--headless", scriptFile.c_str(),
                "--windir", windows.c_str(), "--journal", journal.c_str(), nullptr);
        ::_exit(127);
    }
    bool killed = false;
    if (killAfter.count() >= 0) {
        std::this_thread::sleep_for(killAfter);
        killed = ::kill(pid, SIGKILL) == 0;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return killed;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("a session ended badly (status " + std::to_string(status) + ") in " + windows.string());
    return false;
}

// The menu after each command, each made by a session of its own on the one
// before, so that every state is one a session can reach from the last.
class MenuStates {
public:
    MenuStates(const Options& options, const fs::path& workplace)
        : options_(options), windows_(workplace / "reference"), commands_(options.seed, options.lines) {
        fs::create_directories(windows_);
        states_.push_back(torture::startingMenu(options.lines));
        meanings_.push_back(meaning(states_.back()));
    }

    // Makes sure the states up to command n are known.
    void reach(std::size_t n) {
        while (states_.size() <= n) {
            scripts_.push_back(commands_.next());
            writeFile(windows_ / "tivor.ini", states_.back());
            auto started = Clock::now();
            runSession(options_, windows_,
                       torture::editorSession(scripts_, scripts_.size() - 1, scripts_.size()),
                       windows_ / "journal.jsonl", std::chrono::microseconds(-1));
            sessionTime_ += Clock::now() - started;
            states_.push_back(readFile(windows_ / "tivor.ini"));
            meanings_.push_back(meaning(states_.back()));
        }
    }

    // States before command n will not be asked for again: a long run would
    // otherwise hold every one of them.
    void forgetBefore(std::size_t n) {
        for (; forgotten_ < n && forgotten_ + 1 < states_.size(); ++forgotten_) {
            std::string().swap(states_[forgotten_]);
            std::string().swap(meanings_[forgotten_]);
        }
    }

    const std::string& state(std::size_t n) const { return states_[n]; }
    const std::string& meaningOf(std::size_t n) const { return meanings_[n]; }
    const std::vector<std::string>& scripts() const { return scripts_; }
    std::size_t known() const { return states_.size() - 1; }
    // How long a session of one command takes here, on average.
    std::chrono::microseconds oneCommandSession() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(sessionTime_) /
               static_cast<long>(scripts_.empty() ? 1 : scripts_.size());
    }

private:
    const Options& options_;
    fs::path windows_;
    torture::CommandStream commands_;
    std::vector<std::string> scripts_;
    std::vector<std::string> states_;
    std::vector<std::string> meanings_;
    std::size_t forgotten_ = 0;
    Clock::duration sessionTime_{};
};

// After the other writer's first n writes, each of its keys holds the last of
// those writes to it, or a later one: none was lost, none went back.
std::string lostWriteOf(const fs::path& windows, long n) {
    for (const char* file : {"tivor.ini", "win.ini"}) {
        profile::IniDocument document = profile::IniDocument::parse(readFile(windows / file));
        for (long last = n; last > 0 && last > n - torture::kWriterKeys; --last) {
            const std::string key = torture::OtherWriter::keyName(last);
            auto value = document.value(torture::kWriterSection, key);
            if (!value || torture::OtherWriter::writeOf(*value) < last)
                return std::string(file) + " lost the other program's write " +
                       std::to_string(last) + " to " + key + " (of " + std::to_string(n) + ")";
        }
    }
    return "";
}

std::size_t leftoverTemporaries(const fs::path& windows) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(windows))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) ++count;
    return count;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        auto number = [&] {
            if (++i >= argc) fail(argument + " needs a number");
            return std::strtol(argv[i], nullptr, 10);
        };
        if (argument == "--kills") options.kills = number();
        else if (argument == "--lines") options.lines = static_cast<int>(number());
        else if (argument == "--seed") options.seed = static_cast<unsigned>(number());
        else if (argument == "--tvr" && i + 1 < argc) options.tvr = argv[++i];
        else if (argument == "--no-writer") options.otherWriter = false;
        else fail("usage: tvr_torture [--kills N] [--lines N] [--seed N] [--tvr PATH] [--no-writer]");
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    std::string made = (fs::temp_directory_path() / "tvr-torture-XXXXXX").string();
    if (!::mkdtemp(made.data())) fail("cannot make a working directory");
    const fs::path workplace = made;
    const fs::path windows = workplace / "windows";
    fs::create_directories(windows);

    MenuStates states(options, workplace);
    states.reach(3);
    writeFile(windows / "tivor.ini", states.state(0));
    std::unique_ptr<torture::OtherWriter> writer;
    if (options.otherWriter) writer = std::make_unique<torture::OtherWriter>(windows, 20000);

    std::mt19937 random(options.seed);
    const auto started = Clock::now();
    std::size_t at = 0;  // the command whose state the file holds
    // How long after its start a session may be killed, in microseconds.  It
    // follows what sessions take here (another writer slows them down): about
    // a third of the kills come before the first command has finished.
    double window = static_cast<double>(states.oneCommandSession().count()) * 2;
    long kills = 0, sessionsFinished = 0, midCommand = 0;
    while (kills < options.kills) {
        // A session runs up to ten commands on from where the file stands and is
        // killed somewhere in its first two: at start-up, between commands, in
        // the middle of one, or while its writes go to disk.
        states.reach(at + 10);
        const auto killAfter = std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, static_cast<long>(window))(random));
        const fs::path journal = workplace / "journal.jsonl";
        fs::remove(journal);
        bool killed = runSession(options, windows,
                                 torture::editorSession(states.scripts(), at, at + 10), journal,
                                 killAfter);
        if (killed) ++kills; else ++sessionsFinished;

        const long writerKeys = writer ? writer->confirmed() : 0;
        const std::string file = readFile(windows / "tivor.ini");
        const std::string said = meaning(file);
        const std::size_t finished = std::max(at, torture::lastFinished(readFile(journal)));
        std::size_t found = finished;
        while (found <= at + 10 && states.meaningOf(found) != said) ++found;
        if (found > at + 10) {
            writeFile(workplace / "expected.ini", states.state(finished));
            fail("after kill " + std::to_string(kills) + " tivor.ini is neither the menu after command " +
                 std::to_string(finished) + " (the last finished) nor after any later one: see " +
                 workplace.string());
        }
        if (writer) {
            std::string missing = lostWriteOf(windows, writerKeys);
            if (!missing.empty()) fail("after kill " + std::to_string(kills) + " " + missing);
        }
        if (found == at && killed && finished == at) ++midCommand;
        window *= !killed ? 0.8 : finished == at ? 1.05 : 0.975;
        at = found;
        states.forgetBefore(at);
        if (kills % 1000 == 0 && killed) {
            std::printf("%ld kills, at command %zu, %.0f s\n", kills, at,
                        std::chrono::duration<double>(Clock::now() - started).count());
            std::fflush(stdout);
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf("tvr_torture: %ld kills in %.0f s (%ld sessions ran to their end), %zu commands "
                "done, %ld kills before a first command finished; tivor.ini whole and as before or "
                "after a command every time",
                kills, seconds, sessionsFinished, at, midCommand);
    if (writer)
        std::printf("; the other program's %ld writes all kept in tivor.ini and win.ini",
                    writer->confirmed());
    std::printf("; %zu temporary files of killed saves there at the end (the first save of a "
                "later session removes those a minute old)\n",
                leftoverTemporaries(windows));
    writer.reset();
    fs::remove_all(workplace);
    return 0;
}
