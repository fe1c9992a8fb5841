// What comes from outside the session's programs while they wait: a profile
// file another program has changed (WM_WININICHANGE to every top-level
// window).  It is delivered as sent messages from inside GetMessage, as
// Windows delivered what other tasks sent, but never while a menu tracks or a
// window is being moved: it waits until that is over.
#pragma once

namespace user {

// Sends what has come; true when anything was sent.
bool deliverFromOutside();

}  // namespace user
