// The system commands that act on the desktop rather than on a window.
#pragma once

namespace user {

// SC_SCREENSAVE: the screen saver starts at once.
void startScreenSaver();

// SC_TASKLIST: the host's list of running tasks, where it has one.
void showTaskList();

}  // namespace user
