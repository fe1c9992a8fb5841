#include "platform/host/x11/session.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/channel/channel_place.h"
#include "platform/channel/channel_server.h"
#include "platform/gdi/display_scale.h"
#include "platform/machine/watched_descriptors.h"
#include "platform/host/x11/desktop.h"
#include "platform/host/x11/programs/manual.h"
#include "platform/profile/profile.h"
#include "platform/user/input/input.h"
#include "platform/user/messages/from_outside.h"

namespace x11 {

namespace {

// The instance a second copy is told its first copy has: any non-zero one.
constexpr uint16_t kCopyOnThisDisplay = 0x0001;

// The server has gone (killed, or the person logged out): what was written is
// put on disk, and the program ends quietly.  Xlib must not be used again.
int connectionLost(::Display*) {
    profile::flushAll();
    _exit(0);
}

// Tivor again in place of this one, as it was started: the restart the
// session asked for.  Returns only when it could not be done.
void startAgain() {
    std::string line;
    if (int file = open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC); file >= 0) {
        char block[4096];
        while (true) {
            ssize_t count = read(file, block, sizeof block);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            line.append(block, static_cast<size_t>(count));
        }
        close(file);
    }
    std::vector<std::string> words;
    for (size_t start = 0; start < line.size();) {
        size_t end = line.find('\0', start);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The new Tivor opens its own files; none of ours (the journal) goes with it.
    // Marked rather than closed: should the start fail, this Tivor still has them.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    execv("/proc/self/exe", argv.data());
}

// The file this process runs, its links followed.
std::string runningProgram() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

// The command system.ini gives for rebooting, as words split at blanks; none
// by default.
std::vector<std::string> rebootCommand() {
    char command[512] = {};
    GetPrivateProfileString("tivor", "reboot", "", command, sizeof command, "system.ini");
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    std::string_view rest = command;
    std::vector<std::string> words;
    while (true) {
        size_t start = rest.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) break;
        size_t end = std::min(rest.find_first_of(kBlanks, start), rest.size());
        words.emplace_back(rest.substr(start, end - start));
        rest.remove_prefix(end);
    }
    return words;
}

// A request that failed (a window already gone, a focus the server refused)
// changes nothing the platform relies on.
int requestFailed(::Display*, XErrorEvent*) { return 0; }

// Xlib's handlers before the session's, given back when it goes: whoever else
// in the process uses Xlib afterwards is not ended by a server we left.
XIOErrorHandler ioHandlerBefore = nullptr;
XErrorHandler errorHandlerBefore = nullptr;

}  // namespace

std::unique_ptr<Session> Session::open(const std::string& display, std::string& error) {
    auto desktop = Desktop::open(display, error);
    if (!desktop) return nullptr;
    return std::unique_ptr<Session>(new Session(std::move(desktop)));
}

Session::Session(std::unique_ptr<Desktop> desktop)
    : desktop_(std::move(desktop)), started_(std::chrono::steady_clock::now()) {
    ioHandlerBefore = XSetIOErrorHandler(connectionLost);
    errorHandlerBefore = XSetErrorHandler(requestFailed);
    desktop_->setShowFor([this](pid_t pid) { return children_.showFor(pid); });
}

Session::~Session() {
    desktop_.reset();
    XSetIOErrorHandler(ioHandlerBefore);
    XSetErrorHandler(errorHandlerBefore);
}

// The session channel, through which `tvr --menu` and the like reach this
// copy; only the first copy on the display listens.  Without one Tivor still
// runs, and says why once.
std::unique_ptr<channel::ChannelServer> Session::openChannel() {
    if (desktop_->anotherCopyRuns()) return nullptr;
    std::string error;
    auto place = channel::placeToListen(channel::nameForX11Display(desktop_->displayName()), error);
    std::unique_ptr<channel::ChannelServer> server;
    // A binding's request comes with no input event, and the pointer may have
    // been placed by a program (xdotool, a window manager): it is asked again.
    auto arrived = [this](const channel::Request& request) {
        desktop_->pointerMayHaveMoved();
        return user::requestArrived(request);
    };
    if (place) server = channel::ChannelServer::listen(*place, arrived, error);
    if (!server) std::fprintf(stderr, "tvr: tvr --menu cannot reach this copy: %s\n", error.c_str());
    return server;
}

int Session::run(const kernel::ProgramImage& program, const std::string& commandLine) {
    host::install(this);
    std::unique_ptr<channel::ChannelServer> channel = openChannel();
    int scaleBefore = gdi::displayScale();
    gdi::setDisplayScale(desktop_->scale());
    int code = kernel::runProgram(program, commandLine);
    desktop_->otherPrograms().stop();
    channel.reset();
    if (endCode_ == EW_RESTARTWINDOWS) {
        profile::flushAll();
        // Our windows and the display go before the new Tivor takes their place.
        desktop_.reset();
        startAgain();
    }
    user::input::reset();
    user::forgetRequests();
    profile::forgetAll();
    gdi::setDisplayScale(scaleBefore);
    host::install(nullptr);
    return code;
}

host::ScreenSize Session::screenSize() const { return desktop_->size(); }

std::vector<host::MonitorArea> Session::monitors() const { return desktop_->monitors(); }

uint32_t Session::now() const {
    auto elapsed = std::chrono::steady_clock::now() - started_;
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

bool Session::wait(std::optional<uint32_t> deadline) {
    if (sessionEnded()) return false;
    desktop_->present();
    int timeout = -1;
    if (deadline) {
        auto left = static_cast<int32_t>(*deadline - now());
        timeout = std::max<int32_t>(left, 0);
    }
    // Besides the server: the pipe that says a child ended, and the
    // platform's own descriptors (the profile files' changes, the channel).
    // The list is kept from one wait to the next: an idle tick allocates nothing.
    int endings = children_.endings();
    others_.clear();
    if (endings >= 0) others_.push_back({endings, POLLIN, 0});
    for (int descriptor : host::watchedDescriptors()) others_.push_back({descriptor, POLLIN, 0});
    bool events = desktop_->waitForEvents(timeout, others_);
    desktop_->handleEvents(events);
    // Without the pipe nothing says a child ended: each wake-up looks.
    bool childEnded = endings >= 0 && others_.front().revents != 0;
    if (childEnded || endings < 0) children_.reap();
    for (const pollfd& other : others_)
        if (other.fd != endings && other.revents != 0) host::descriptorReadable(other.fd);
    return !sessionEnded();
}

void Session::catchUpCursor() { desktop_->catchUpCursor(); }

void Session::journal(const host::JournalEntry& entry) {
    if (journal_) journal_(entry.json());
}

uint16_t Session::otherCopy() { return desktop_->anotherCopyRuns() ? kCopyOnThisDisplay : 0; }

bool Session::programExists(const std::string& name) { return findProgram(name).has_value(); }

int Session::startProgram(const host::ProgramLaunch& launch) { return children_.start(launch); }

int Session::openDocument(const std::string& path, const std::string& directory, int show) {
    constexpr int kNoAssociation = 31;
    if (!findProgram("xdg-open")) return kNoAssociation;
    return children_.start({"xdg-open", {path}, directory, show});
}

bool Session::openHelp(const std::string& path, unsigned command, uint32_t) {
    constexpr int kStarted = 32;
    if (command == HELP_QUIT) return true;
    std::string shown = path.empty() ? ownManual(runningProgram()) : path;
    return openDocument(shown, "", SW_SHOWNORMAL) > kStarted;
}

std::string Session::clipboardText() { return desktop_->clipboard().text(); }

bool Session::clipboardMayHoldText() { return desktop_->clipboard().mayHoldText(); }

void Session::setClipboardText(const std::string& text) { desktop_->clipboard().setText(text); }

bool Session::grabHotKey(int virtualKey, unsigned modifiers) {
    return desktop_->hotKeys().grab(virtualKey, modifiers);
}

void Session::releaseHotKey(int virtualKey, unsigned modifiers) {
    desktop_->hotKeys().release(virtualKey, modifiers);
}

void Session::startScreenSaver() { desktop_->startScreenSaver(); }

// Every window has agreed to the end: the other programs are asked to close
// theirs, and Tivor ends (run() starts it again when a restart was asked for).
void Session::endSession(uint32_t code) {
    desktop_->otherPrograms().closeAll();
    if (code == EW_REBOOTSYSTEM) {
        auto words = rebootCommand();
        if (!words.empty()) {
            host::ProgramLaunch reboot{words.front(), {words.begin() + 1, words.end()}, "", SW_SHOWNORMAL};
            children_.start(reboot);
        }
    }
    endCode_ = code;
}

}  // namespace x11
