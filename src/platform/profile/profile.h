// The profile services' housekeeping, for the message loop and the session.
#pragma once

namespace profile {

// Writes every file with changes not yet on disk.  One that cannot be
// written keeps its changes in memory for the next flush, and the user is told
// once, in one line on standard error, until a save of it succeeds again.
void flushAll();

// Flushes, then forgets every cached file.  These are the program's last
// writes: a save that lost its race with another writer is tried again a few
// times, briefly, before what could not be saved goes.
void forgetAll();

}  // namespace profile
