/*
 * Hands the two desktop system commands to the host and does nothing when no host is installed;
 * starting the screen saver is journaled first.
 */
#include "platform/user/session/desktop_commands.h"

#include "platform/machine/host.h"

namespace user {

void startScreenSaver() {
    if (!host::installed()) return;
    host::current().journal(host::JournalEntry("screensaver"));
    host::current().startScreenSaver();
}

void showTaskList() {
    if (host::installed()) host::current().showTaskList();
}

}  // namespace user
