// host.h - what the platform needs from the machine it runs on.
//
// A host gives the platform primitives only: the screen's size, time and waiting,
// input (which the host pushes into platform/user/input.h), and the outside world.
// The headless host makes all of it virtual and deterministic; the X11 host real.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/host/journal_entry.h"

namespace host {

struct ScreenSize {
    int width;
    int height;
};

class Host {
public:
    virtual ~Host() = default;

    virtual ScreenSize screenSize() const = 0;

    // Milliseconds since the session started.
    virtual uint32_t now() const = 0;

    // The platform has nothing to do until `deadline` (a time from now(), or never).
    // The host may deliver input, run other work and move the clock, and returns
    // when something may have happened or the deadline has come.  It returns false
    // when the session is over and nothing will ever come again.
    virtual bool wait(std::optional<uint32_t> deadline) = 0;

    // An effect on the outside world, for whoever watches the session.
    virtual void journal(const JournalEntry& entry) = 0;

    // A message box is about to be shown: the button the session has chosen for it
    // in advance (an IDOK-style number), if any.
    virtual std::optional<int> presetMessageBoxAnswer() = 0;
};

// The host the platform runs on.  Exactly one is installed while a session runs.
Host& current();
bool installed();
void install(Host* host);

}  // namespace host
