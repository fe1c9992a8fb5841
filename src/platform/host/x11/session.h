// The X11 host: Tivor as a launcher on a real X display.  The platform's
// windows and menus are X windows (desktop.h, presenter.h), a person's keys and
// mouse reach it as input, time is the machine's own, the shell's programs
// really run (children.h), and one copy runs per display (single_copy.h).
//
// Start reading at Session::wait, where the platform blocks: it shows what the
// platform drew, sleeps on the X connection until the next timer, and hands
// what happened meanwhile back to the platform.
#pragma once

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/channel/channel_server.h"
#include "platform/machine/host.h"
#include "platform/machine/journal_output.h"
#include "platform/host/x11/programs/children.h"
#include "platform/kernel/tasks.h"

namespace x11 {

class Desktop;

class Session : public host::Host {
public:
    // Opens the display ("" for $DISPLAY); null with `error` set when it cannot.
    static std::unique_ptr<Session> open(const std::string& display, std::string& error);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs a copy of the program on the display until it ends, and gives its
    // exit code.  Should the X server go away meanwhile, what the program wrote
    // is put on disk and the process ends at once with status 0.
    int run(const kernel::ProgramImage& program, const std::string& commandLine);

    // Where the journal goes; nowhere unless set.
    void setJournal(host::JournalOutput journal) { journal_ = std::move(journal); }

    host::ScreenSize screenSize() const override;
    std::vector<host::MonitorArea> monitors() const override;
    uint32_t now() const override;
    bool wait(std::optional<uint32_t> deadline) override;
    void catchUpCursor() override;
    void journal(const host::JournalEntry& entry) override;
    bool journals() const override { return journal_ != nullptr; }
    // A real person answers every message box.
    std::optional<int> presetMessageBoxAnswer() override { return std::nullopt; }
    uint16_t otherCopy() override;
    bool programExists(const std::string& name) override;
    int startProgram(const host::ProgramLaunch& launch) override;
    // With the desktop's own opener, xdg-open.
    int openDocument(const std::string& path, const std::string& directory, int show) override;
    // A help file that exists is opened as any document is; quitting help asks nothing.
    bool openHelp(const std::string& path, unsigned command, uint32_t data) override;
    void startScreenSaver() override;
    void endSession(uint32_t code) override;
    bool sessionEnded() const override { return endCode_.has_value(); }
    // The display's CLIPBOARD selection.
    std::string clipboardText() override;
    bool clipboardMayHoldText() override;
    void setClipboardText(const std::string& text) override;
    // A passive grab on the root window (hot_key_grabs.h).
    bool grabHotKey(int virtualKey, unsigned modifiers) override;
    void releaseHotKey(int virtualKey, unsigned modifiers) override;

    // The code the session ended with (ExitWindows'), once it has.
    std::optional<uint32_t> endCode() const { return endCode_; }

private:
    explicit Session(std::unique_ptr<Desktop> desktop);
    std::unique_ptr<channel::ChannelServer> openChannel();

    std::unique_ptr<Desktop> desktop_;
    Children children_;
    std::chrono::steady_clock::time_point started_;
    host::JournalOutput journal_;
    std::optional<uint32_t> endCode_;
    // What a wait watches besides the server (see wait()).
    std::vector<pollfd> others_;
};

}  // namespace x11
