// host.h - what the platform needs from the machine it runs on.
//
// A host gives the platform primitives only: the screen's size, time and waiting,
// input (which the host pushes into platform/user/input.h), and the outside world.
// The headless host makes all of it virtual and deterministic; the X11 host real.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/journal_entry.h"

namespace host {

struct ScreenSize {
    int width;
    int height;
};

// The part of the screen one monitor shows, in screen coordinates.
struct MonitorArea {
    int left;
    int top;
    int right;
    int bottom;
};

// A program to start: what the shell made of ShellExecute's arguments.
struct ProgramLaunch {
    std::string program;                 // as the program named it (see programExists)
    std::vector<std::string> arguments;  // argv after the program's own name
    std::string directory;               // the child's current directory; "" keeps ours
    int show = 1;                        // the SW_ command for its first window
};

// Clock readings wrap round after 49.7 days, as GetTickCount's did: of two
// readings less than 24 days apart, `a` is the earlier when it is behind `b`.
inline bool clockEarlier(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

class Host {
public:
    virtual ~Host() = default;

    virtual ScreenSize screenSize() const = 0;
    // The monitors the screen is shown on, the primary one first.  The default
    // is one monitor showing the whole screen.
    virtual std::vector<MonitorArea> monitors() const;

    // Milliseconds since the session started (or since a reading a headless
    // session starts from), wrapping round.
    virtual uint32_t now() const = 0;

    // The platform has nothing to do until `deadline` (a time from now(), or never).
    // The host may deliver input, run other work and move the clock, and returns
    // when something may have happened or the deadline has come.  It returns false
    // when the session is over and nothing will ever come again.
    virtual bool wait(std::optional<uint32_t> deadline) = 0;

    // The platform is about to read where the cursor is (GetCursorPos).  A host
    // that learns where the pointer is only by asking the machine asks here,
    // when it may have moved, and tells the platform (user::input::setAsyncCursor).
    virtual void catchUpCursor() {}

    // An effect on the outside world, for whoever watches the session.
    virtual void journal(const JournalEntry& entry) = 0;
    // False when the journal goes nowhere, so that an entry need not be made.
    virtual bool journals() const { return true; }

    // A message box is about to be shown: the button the session has chosen for it
    // in advance (an IDOK-style number), if any.
    virtual std::optional<int> presetMessageBoxAnswer() = 0;

    // ------------------------------------------------------------ the outside world
    //
    // Other programs, the desktop and the session itself.  Results that reach a
    // program follow the Windows convention: above 32 success, 2 file not found,
    // 31 no association.  The defaults are a machine with nothing outside.

    // Another copy of this program already running outside this process, as an
    // instance a second copy is given as its previous one; 0 when there is none.
    virtual uint16_t otherCopy();

    // Takes a key combination (a virtual key, and the MOD_ keys that must be
    // down with it) from every other program, for a hot key: its presses come
    // to the platform alone (user::input::takeHotKey).  False when another
    // program holds it already.
    virtual bool grabHotKey(int virtualKey, unsigned modifiers);
    virtual void releaseHotKey(int virtualKey, unsigned modifiers);

    // Whether `name` names a program that can be started: the name as the program
    // gave it, a DOS path ("C:\APPS\EDIT.EXE") or a bare name ("notepad.exe").
    virtual bool programExists(const std::string& name);

    // Starts the program `launch.program` (named as for programExists) directly,
    // never through a shell.
    virtual int startProgram(const ProgramLaunch& launch);

    // Opens a document (a path on this machine) with the desktop's own opener,
    // for documents that WIN.INI has no association for.
    virtual int openDocument(const std::string& path, const std::string& directory, int show);

    virtual void startScreenSaver();

    // Shows the host's list of running tasks, where it has one.
    virtual void showTaskList();

    // Opens a help file (a path on this machine) as WinHelp's command asks;
    // an empty path is the program's own manual.
    virtual bool openHelp(const std::string& path, unsigned command, uint32_t data);

    // Every program has agreed to end: the session is over, with an ExitWindows
    // code (0, or restart or reboot).  From then on wait() returns false.
    virtual void endSession(uint32_t code);
    virtual bool sessionEnded() const;

    // The text on the clipboard that every program shares (CF_TEXT), as 8-bit
    // bytes; "" when there is none.  The default is a clipboard no one else sees.
    virtual std::string clipboardText();
    virtual void setClipboardText(const std::string& text);
    // Whether the clipboard may hold text, without fetching it: asked often
    // (to enable a Paste command), it must not wait on another program.
    virtual bool clipboardMayHoldText();

private:
    std::string clipboard_;
};

// The host the platform runs on.  Exactly one is installed while a session runs.
Host& current();
bool installed();
// Whether a host is installed and keeps a journal.
bool journaling();
void install(Host* host);

}  // namespace host
