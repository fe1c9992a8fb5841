// What comes from outside the session's programs while they wait: a profile
// file another program has changed (WM_WININICHANGE to every top-level
// window), and what another process asks over the session channel
// (WM_COPYDATA to the first window of the class it names).  Both are
// delivered as sent messages from inside GetMessage, as Windows delivered
// what other tasks sent, but never while a menu tracks or a window is being
// moved: a change waits until that is over, and a request is answered busy,
// as it is while its window is disabled (its dialog open).
#pragma once

#include "platform/channel/request.h"

namespace user {

// Sends what has come; true when anything was sent.
bool deliverFromOutside();
// Tells of profile changes only.  GetMessage calls it before it takes input
// from the queue: a click that came after an editor saved the file must
// find the saved settings, not open the menu on the old ones.
bool deliverProfileNews();

// A request has come over the channel: the answer its asker gets.  Taken
// requests are sent at the next deliverFromOutside().
channel::Answer requestArrived(const channel::Request& request);

// The session is over: requests not yet sent are forgotten.
void forgetRequests();

}  // namespace user
