// Global memory blocks behind handles: who owns them.
#pragma once

#include "platform/win16.h"

namespace kernel {

// The block now belongs to the system rather than to the task that made it, and
// outlives that task (what the clipboard holds).
void giveToSystem(HGLOBAL memory);

// A task's blocks go when it ends, as in Windows.
void freeGlobalMemoryOf(HTASK task);

}  // namespace kernel
