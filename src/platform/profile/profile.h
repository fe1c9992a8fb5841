// The profile services' housekeeping, for the message loop and the session.
#pragma once

namespace profile {

// Writes every file with changes not yet on disk.
void flushAll();

// Flushes, then forgets every cached file.
void forgetAll();

}  // namespace profile
