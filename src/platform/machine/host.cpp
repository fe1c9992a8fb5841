/*
 * Supplies the Host defaults for a machine with nothing outside this process, and keeps the one
 * process-wide pointer to the installed host. Every outside-world call fails or does nothing, and
 * the clipboard lives only in this Host object.
 */
#include "platform/machine/host.h"

#include <cstdlib>

namespace host {

namespace {

// Set only by install and read by current, installed and journaling; nothing here owns or deletes
// the host it points to.
Host* installedHost = nullptr;

constexpr int kFileNotFound = 2;
constexpr int kNoAssociation = 31;

}  // namespace

// One monitor covering the full screenSize(), with its top-left corner at the origin.
std::vector<MonitorArea> Host::monitors() const {
    ScreenSize size = screenSize();
    return {{0, 0, size.width, size.height}};
}

uint16_t Host::otherCopy() { return 0; }

bool Host::grabHotKey(int, unsigned) { return true; }

void Host::releaseHotKey(int, unsigned) {}

bool Host::programExists(const std::string&) { return false; }

int Host::startProgram(const ProgramLaunch&) { return kFileNotFound; }

int Host::openDocument(const std::string&, const std::string&, int) { return kNoAssociation; }

void Host::startScreenSaver() {}

void Host::showTaskList() {}

bool Host::openHelp(const std::string&, unsigned, uint32_t) { return false; }

void Host::endSession(uint32_t) {}

bool Host::sessionEnded() const { return false; }

std::string Host::clipboardText() { return clipboard_; }

void Host::setClipboardText(const std::string& text) { clipboard_ = text; }

// Fetches the whole text through the virtual clipboardText, so a host whose fetch may wait must
// override this too.
bool Host::clipboardMayHoldText() { return !clipboardText().empty(); }

Host& current() {
    // Aborts instead of dereferencing a null pointer when no host is installed.
    if (!installedHost) std::abort();
    return *installedHost;
}

bool installed() { return installedHost != nullptr; }

bool journaling() { return installedHost && installedHost->journals(); }

void install(Host* host) { installedHost = host; }

}  // namespace host
