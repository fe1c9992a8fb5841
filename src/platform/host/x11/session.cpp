#include "platform/host/x11/session.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>

#include "platform/host/x11/desktop.h"
#include "platform/profile/profile.h"
#include "platform/user/input.h"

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

// A request that failed (a window already gone, a focus the server refused)
// changes nothing the platform relies on.
int requestFailed(::Display*, XErrorEvent*) { return 0; }

}  // namespace

std::unique_ptr<Session> Session::open(const std::string& display, std::string& error) {
    auto desktop = Desktop::open(display, error);
    if (!desktop) return nullptr;
    return std::unique_ptr<Session>(new Session(std::move(desktop)));
}

Session::Session(std::unique_ptr<Desktop> desktop)
    : desktop_(std::move(desktop)), started_(std::chrono::steady_clock::now()) {
    XSetIOErrorHandler(connectionLost);
    XSetErrorHandler(requestFailed);
}

Session::~Session() = default;

int Session::run(const kernel::ProgramImage& program, const std::string& commandLine) {
    host::install(this);
    int code = kernel::runProgram(program, commandLine);
    user::input::reset();
    profile::forgetAll();
    host::install(nullptr);
    return code;
}

host::ScreenSize Session::screenSize() const { return desktop_->size(); }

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
        uint32_t current = now();
        timeout = *deadline > current ? static_cast<int>(std::min<uint32_t>(*deadline - current, 0x7FFFFFFF)) : 0;
    }
    desktop_->waitForEvents(timeout);
    desktop_->handleEvents();
    children_.reap();
    return !sessionEnded();
}

void Session::journal(const host::JournalEntry& entry) {
    if (journal_) *journal_ << entry.json() << '\n' << std::flush;
}

uint16_t Session::otherCopy() { return desktop_->anotherCopyRuns() ? kCopyOnThisDisplay : 0; }

bool Session::programExists(const std::string& name) { return findProgram(name).has_value(); }

int Session::startProgram(const host::ProgramLaunch& launch) { return children_.start(launch); }

int Session::openDocument(const std::string& path, const std::string& directory, int show) {
    constexpr int kNoAssociation = 31;
    if (!findProgram("xdg-open")) return kNoAssociation;
    return children_.start({"xdg-open", {path}, directory, show});
}

std::string Session::clipboardText() { return desktop_->clipboard().text(); }

void Session::setClipboardText(const std::string& text) { desktop_->clipboard().setText(text); }

void Session::startScreenSaver() { desktop_->startScreenSaver(); }

// For now the session ends with Tivor.  Closing the other clients first, and
// restarting or rebooting for the codes that ask for it, are to come here.
void Session::endSession(uint32_t code) { endCode_ = code; }

}  // namespace x11
