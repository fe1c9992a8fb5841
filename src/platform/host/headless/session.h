// A whole Windows session in one process, run from a script and written down in
// a journal: the host that tests and `tvr --headless` run on.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/channel/request.h"
#include "platform/host/headless/script.h"
#include "platform/host/headless/world.h"
#include "platform/machine/host.h"
#include "platform/machine/journal_output.h"
#include "platform/kernel/tasks.h"

namespace headless {

struct SessionOptions {
    host::ScreenSize screen{640, 480};  // in logical pixels
    // Device pixels to a logical pixel each way: 2 draws everything twice the
    // size, and pictures of the screen are twice as wide and tall.
    int scale = 1;
    // The monitors that show the screen; none: one showing all of it.
    std::vector<host::MonitorArea> monitors;
    std::string windowsDirectory;  // empty: a fresh temporary directory
    uint32_t clockStart = 0;       // the clock's first reading
    // What a script's `tvr ARGUMENTS` asks of the running program, or
    // nothing with the reason; none: such a line asks nothing.
    std::function<std::optional<channel::Request>(const std::vector<std::string>&, std::string&)> requestFor;
};

class Session : public host::Host {
public:
    Session(Script script, SessionOptions options, const kernel::ProgramImage& program,
            host::JournalOutput journal);
    ~Session() override;

    // Runs the script to its end; returns false when the Windows directory could not be made.
    bool run();

    host::ScreenSize screenSize() const override;
    std::vector<host::MonitorArea> monitors() const override;
    uint32_t now() const override;
    bool wait(std::optional<uint32_t> deadline) override;
    void journal(const host::JournalEntry& entry) override;
    std::optional<int> presetMessageBoxAnswer() override;

    // The outside world: programs exist when the script named them, and nothing
    // really runs.  A started program is a task with one window.
    bool programExists(const std::string& name) override;
    int startProgram(const host::ProgramLaunch& launch) override;
    void endSession(uint32_t code) override;
    bool sessionEnded() const override;
    bool openHelp(const std::string& path, unsigned command, uint32_t data) override;
    // The session's own clipboard: what its programs copy, and what the script
    // puts there as another program would.
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    // Every combination is free but those the script says another program holds.
    bool grabHotKey(int virtualKey, unsigned modifiers) override;

    // What the session's programs started, for whoever looks at it afterwards.
    const World& world() const { return world_; }

private:
    void execute(const Command& command);
    HTASK startForeignTask(const std::string& moduleName, const std::string& fileName, int show,
                           bool owning);
    void click(const ClickCommand& click);
    void askAsAnotherTvr(const TvrCommand& command);
    void screenshot(const ScreenshotCommand& command);
    HWND tivorWindow() const;

    Script script_;
    SessionOptions options_;
    const kernel::ProgramImage& program_;
    host::JournalOutput journal_;
    std::string temporaryDirectory_;
    size_t next_ = 0;
    uint32_t clock_ = 0;
    std::optional<uint32_t> waitingUntil_;
    std::deque<int> answers_;
    bool closeSent_ = false;
    std::set<HWND> askedToClose_;  // the dialogs the end of the script has asked to close
    bool ended_ = false;
    std::string clipboard_;
    std::set<std::pair<int, unsigned>> takenKeys_;
    World world_;
};

}  // namespace headless
