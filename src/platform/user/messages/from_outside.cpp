#include "platform/user/messages/from_outside.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/profile/profile_cache.h"
#include "platform/user/input/input_capture.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

// Requests taken and not yet sent: as many as anyone would ask for at once.
constexpr std::size_t kRequestsWaiting = 8;
// A request's window may run a dialog, inside which the next request is
// sent: requests inside requests, this deep at most.
constexpr int kRequestsInside = 4;

std::deque<channel::Request> waiting;
int requestsBeingHandled = 0;

// The programs' top-level windows, front first, as they are now.
std::vector<HWND> topLevelWindows() {
    std::vector<HWND> windows;
    for (HWND handle : stackingOrder()) {
        const Window* window = find(handle);
        if (window && window->task && handle != desktop()) windows.push_back(handle);
    }
    return windows;
}

bool tellOfProfileChanges() {
    std::vector<std::string> changed = profile::takeChangesByOthers();
    for (const std::string& name : changed)
        for (HWND window : topLevelWindows())
            if (find(window)) SendMessage(window, WM_WININICHANGE, 0, FarPointer(name.c_str()));
    return !changed.empty();
}

bool sendWaitingRequest() {
    if (waiting.empty()) return false;
    channel::Request request = std::move(waiting.front());
    waiting.pop_front();
    HWND window = FindWindow(request.windowClass.c_str(), nullptr);
    if (!window) return true;
    COPYDATASTRUCT data{request.number, static_cast<DWORD>(request.data.size()), request.data.data()};
    ++requestsBeingHandled;
    SendMessage(window, WM_COPYDATA, 0, FarPointer(&data));
    --requestsBeingHandled;
    return true;
}

}  // namespace

bool deliverFromOutside() {
    // A menu, or a window on the move, has every input until it is done; what a
    // window does on hearing of a change (a settings reload) must not pull the
    // menu from under it.
    if (input::capturing()) return false;
    if (tellOfProfileChanges()) return true;
    return sendWaitingRequest();
}

bool deliverProfileNews() { return !input::capturing() && tellOfProfileChanges(); }

channel::Answer requestArrived(const channel::Request& request) {
    if (input::capturing() || waiting.size() >= kRequestsWaiting || requestsBeingHandled >= kRequestsInside)
        return channel::Answer::Busy;
    HWND window = FindWindow(request.windowClass.c_str(), nullptr);
    if (!window) return channel::Answer::NoWindow;
    // A window disabled while its dialog runs takes no input, and no request:
    // what it would do (open another dialog) would work on what the dialog
    // has in hand.
    if (!IsWindowEnabled(window)) return channel::Answer::Busy;
    waiting.push_back(request);
    return channel::Answer::Taken;
}

void forgetRequests() { waiting.clear(); }

}  // namespace user
