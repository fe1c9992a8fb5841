// The start-up code of tivor-session, the program that is Tivor (tvr becomes it
// for anything but asking the running copy): the one place that knows both
// Tivor and the platform.  It reads the Linux command line, picks a host (a
// scripted headless session, or the X display), and hands Tivor's entry point
// and data segment to the platform's loader.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

#include "app/tvrclass.h"
#include "import/application_import.h"
#include "platform/host/headless/session.h"
#include "platform/host/x11/session.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/tasks.h"
#include "running_copy.h"

namespace {

// The text --help prints; the options it lists are the ones main accepts below, though --menu and
// --function are taken only as the very first argument.
constexpr char kUsage[] =
    "Usage: tvr [OPTION]... [FILE]...\n"
    "Tivor, the desktop menu launcher: one icon on the desktop that pops up your menu.\n"
    "\n"
    "With no --headless, Tivor runs on the X display $DISPLAY: its icon sits on the\n"
    "desktop, and a click on it, the hot key or a button held over the bare desktop\n"
    "(as tivor.ini says) pops up the menu.  One copy runs per display.  Everything\n"
    "is drawn twice the size where Xft.dpi is 144 or more, or with TIVOR_SCALE=2\n"
    "(TIVOR_SCALE=1 keeps the usual size).\n"
    "\n"
    "  --headless SCRIPT   run a scripted session without a display (SCRIPT '-' reads\n"
    "                      standard input) and write its journal\n"
    "  --windir DIR        the Windows directory (default: a fresh temporary directory\n"
    "                      for a headless session; on a display, as below)\n"
    "  --screen WxH        the screen of a headless session (default 640x480)\n"
    "  --monitor WxH+X+Y   a monitor showing that part of a headless session's\n"
    "                      screen (again for each one; default: one, all of it)\n"
    "  --scale N           draw a headless session at scale N: 1, or 2 for twice\n"
    "                      the size (its pictures twice as wide and tall; default 1)\n"
    "  --journal FILE      where the journal goes (default: standard output for a\n"
    "                      headless session, nowhere on a display)\n"
    "  --menu              ask the copy running in this session to pop up its menu\n"
    "                      at the pointer, as the hot key does (for window-manager\n"
    "                      bindings); exit 0 once it has the request, 1 when no\n"
    "                      copy runs\n"
    "  --function NAME [PARAMS]...\n"
    "                      ask the running copy to run the built-in function NAME\n"
    "                      (@MenuEditor, @GroupRun FILE ...), as a menu line would\n"
    "  --import-applications\n"
    "                      add the installed applications (their desktop files\n"
    "                      under $XDG_DATA_HOME and $XDG_DATA_DIRS) to the menu in\n"
    "                      tivor.ini, one sub-menu per category, and exit; those\n"
    "                      already on the menu are not added again\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "FILEs are opened through the shell once Tivor has started.  Settings live in\n"
    "tivor.ini in the Windows directory: $TIVOR_WINDIR, else $XDG_CONFIG_HOME/tivor,\n"
    "else ~/.config/tivor (made when missing).  Scripts and journals: docs/headless.md.\n";

// What the command line asked for: a script means a headless session, session carries the Windows
// directory, screen, monitors and scale, and commandLine holds the FILE arguments joined by single
// spaces, e.g. "a.txt b.txt".
struct Options {
    std::optional<std::string> script;
    std::optional<std::string> journal;
    headless::SessionOptions session;
    std::string commandLine;
    bool importApplications = false;
};

// Reports a command-line or start-up error on standard error and gives back 2, which every caller
// passes on as the exit status.
int fail(const std::string& message) {
    std::fprintf(stderr, "tvr: %s\nTry 'tvr --help' for more information.\n", message.c_str());
    return 2;
}

// Files go through stdio, never a C++ stream: linking one in brings every
// locale facet with it, set up as the program starts (by <iostream>) or at the
// first stream, and that code would stay resident all session on a display.
struct CloseFile {
    // unique_ptr calls its deleter only for a non-null pointer, so a File from a failed fopen
    // never reaches fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// An empty File when fopen fails, which each caller tests before use.
File openFile(const std::string& path, const char* mode) {
    return File(std::fopen(path.c_str(), mode));
}

// Reads 4096-byte blocks until fread returns 0, which happens at end of file and on a read error
// alike, so an error just ends the text early.
std::string readAll(std::FILE* file) {
    std::string text;
    char block[4096];
    while (size_t count = std::fread(block, 1, sizeof block, file)) text.append(block, count);
    return text;
}

// Each line goes out at once, so that the journal can be read as Tivor runs.
host::JournalOutput writeTo(std::FILE* file) {
    // The lambda keeps only the FILE pointer, not ownership: the file must stay open as long as
    // the output is used, which both callers arrange; each line gets its newline here.
    return [file](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        std::fflush(file);
    };
}

// sscanf must fill exactly five fields, so a missing part or a sixth, trailing character rejects
// the text; "800x600+800+0" gives a monitor from (800, 0) to (1600, 600).
bool parseMonitor(const std::string& text, std::vector<host::MonitorArea>& monitors) {
    int width = 0, height = 0, x = 0, y = 0;
    char times = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d+%d+%d%c", &width, &times, &height, &x, &y, &extra) != 5)
        return false;
    // Sizes from 64 to 8192 and offsets from 0 to 8192 pass, with either case of x.
    if ((times != 'x' && times != 'X') || width < 64 || height < 64 || width > 8192 || height > 8192 ||
        x < 0 || y < 0 || x > 8192 || y > 8192)
        return false;
    // Appended as its two corners, so each further --monitor adds one more.
    monitors.push_back({x, y, x + width, y + height});
    return true;
}

bool parseScale(const std::string& text, int& scale) {
    // Only the exact texts "1" and "2" pass, so "02" or " 2" is refused; the value is the digit's
    // character less '0'.
    if (text != "1" && text != "2") return false;
    scale = text[0] - '0';
    return true;
}

bool parseScreen(const std::string& text, host::ScreenSize& screen) {
    int width = 0, height = 0;
    char x = 0, extra = 0;
    // A fourth field read means trailing text: "800x600" fills three and passes, "800x600px" fills
    // four and "800" fills one, and both are refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3) return false;
    if ((x != 'x' && x != 'X') || width < 64 || height < 64 || width > 8192 || height > 8192)
        return false;
    screen = {width, height};
    return true;
}

std::string executablePath() {
    char path[4096];
    // readlink adds no terminating NUL, so one byte is kept free for it; when the link cannot be
    // read the plain name "tvr" is returned instead.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "tvr";
    path[length] = '\0';
    return path;
}

int runHeadless(const Options& options) {
    std::string text;
    // A script of "-" comes from standard input; any other value is a path opened in binary mode.
    if (*options.script == "-") {
        text = readAll(stdin);
    } else {
        File file = openFile(*options.script, "rb");
        if (!file) return fail("cannot read the script '" + *options.script + "'");
        text = readAll(file.get());
    }
    headless::Script script = headless::parseScript(text);
    // Every parse error is printed as script:line: message, and the run ends with status 2 before
    // anything is started.
    if (!script.errors.empty()) {
        for (const auto& error : script.errors)
            std::fprintf(stderr, "%s:%d: %s\n", options.script->c_str(), error.lineNumber,
                         error.message.c_str());
        return 2;
    }

    // Opened only after the script parsed cleanly, so a script with errors never truncates an
    // existing journal; without --journal the lines go to standard output.
    File journalFile;
    if (options.journal) {
        journalFile = openFile(*options.journal, "wb");
        if (!journalFile) return fail("cannot write the journal '" + *options.journal + "'");
    }

    // The image handed to the loader: the module name, this executable's path, Tivor's entry
    // point, and Tivor's data by address and size.
    kernel::ProgramImage tivor{"TVR.EXE", executablePath(), WinMain, &Tivor, sizeof Tivor};
    headless::SessionOptions machine = options.session;
    // The headless session gets the same function main uses to turn --menu and --function
    // arguments into a request.
    machine.requestFor = running_copy::requestFor;
    headless::Session session(std::move(script), machine, tivor,
                              writeTo(journalFile ? journalFile.get() : stdout));
    if (!session.run()) return fail("cannot use the Windows directory");
    return 0;
}

bool makeDirectory(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // The error_code overloads keep both calls from throwing; success is judged by a directory
    // standing there afterwards, so an existing one passes and a file of that name fails.
    return std::filesystem::is_directory(directory, error);
}

// The Windows directory given, else where the person keeps it; made when missing.
bool useWindowsDirectory(const Options& options) {
    // An empty --windir falls back to the kernel's default location; either way the directory is
    // made, then set for the kernel before the caller goes on.
    std::string windows = options.session.windowsDirectory.empty()
                              ? kernel::windowsDirectory()
                              : options.session.windowsDirectory;
    if (!makeDirectory(windows)) {
        fail("cannot make the Windows directory '" + windows + "'");
        return false;
    }
    kernel::setWindowsDirectory(windows);
    return true;
}

int runOnDisplay(const Options& options) {
    File journalFile;  // outlives the session that writes to it
    std::string error;
    // The display is opened first, so that without one no Windows directory is made and the error
    // points to --headless.
    auto session = x11::Session::open("", error);
    if (!session) return fail(error + "; --headless runs without one");
    if (!useWindowsDirectory(options)) return 2;

    if (options.journal) {
        journalFile = openFile(*options.journal, "wb");
        if (!journalFile) return fail("cannot write the journal '" + *options.journal + "'");
        session->setJournal(writeTo(journalFile.get()));
    }
    kernel::ProgramImage tivor{"TVR.EXE", executablePath(), WinMain, &Tivor, sizeof Tivor};
    // Only the low eight bits of the result reach the exit status: -1 becomes 255, and 256 becomes
    // 0.
    return session->run(tivor, options.commandLine) & 0xFF;
}

// A save that fails has been reported on standard error by the profile.
int importApplications(const Options& options) {
    // --windir counts here too; the summary of what was added goes to standard output, and the
    // status is 0 only when the profile was saved.
    if (!useWindowsDirectory(options)) return 2;
    auto counts = applications::importApplications(applications::ImportEnvironment::fromProcess());
    if (!counts.saved) return 1;
    std::puts(applications::summaryOf(counts).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A request to the running copy takes the rest of the line, and nothing else.
    if (argc > 1 && (std::strcmp(argv[1], "--menu") == 0 || std::strcmp(argv[1], "--function") == 0)) {
        std::string error;
        // argv[1] itself goes along with the rest; after any other argument, --menu and --function
        // fall through to the unrecognized-option error.
        auto request = running_copy::requestFor({argv + 1, argv + argc}, error);
        if (!request) return fail(error);
        return running_copy::ask(*request);
    }
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // Takes the next argument as the value and moves i past it, whatever it looks like:
        // "--windir --journal" sets the Windows directory to "--journal"; at the end of the line
        // there is no value.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            (void)name;
            return std::string(argv[++i]);
        };
        // --help and --version end the run where they are reached, so options before them are
        // still parsed and can still fail.
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::fputs("tvr (Tivor) " TIVOR_VERSION "\n", stdout);
            return 0;
        }
        if (argument == "--import-applications") {
            options.importApplications = true;
            continue;
        }
        // A repeated option keeps its last value, except --monitor, where each use adds a monitor.
        if (argument == "--headless" || argument == "--windir" || argument == "--journal" ||
            argument == "--screen" || argument == "--monitor" || argument == "--scale") {
            auto given = value(argument.c_str());
            if (!given) return fail("option '" + argument + "' needs a value");
            if (argument == "--headless") options.script = *given;
            if (argument == "--windir") options.session.windowsDirectory = *given;
            if (argument == "--journal") options.journal = *given;
            if (argument == "--screen" && !parseScreen(*given, options.session.screen))
                return fail("bad screen size '" + *given + "' (expected WxH, e.g. 800x600)");
            if (argument == "--monitor" && !parseMonitor(*given, options.session.monitors))
                return fail("bad monitor '" + *given + "' (expected WxH+X+Y, e.g. 800x600+800+0)");
            if (argument == "--scale" && !parseScale(*given, options.session.scale))
                return fail("bad scale '" + *given + "' (expected 1 or 2)");
            continue;
        }
        // A bare "-" is not an option and, like any other word, is taken as a FILE.
        if (argument.size() > 1 && argument[0] == '-')
            return fail("unrecognized option '" + argument + "'");
        if (!options.commandLine.empty()) options.commandLine += ' ';
        options.commandLine += argument;
    }
    // Import is settled before any session is chosen: with a script or files it fails with status
    // 2, and of the other options only --windir reaches it.
    if (options.importApplications) {
        if (options.script || !options.commandLine.empty())
            return fail("--import-applications takes no script and no files");
        return importApplications(options);
    }
    // A script picks the headless session; without one Tivor runs on the X display.
    if (options.script) return runHeadless(options);
    return runOnDisplay(options);
}
