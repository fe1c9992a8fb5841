// The X side of the host: the connection and everything that works through it,
// and the table from each kind of X event to what handles it.
#pragma once

#include <X11/Xlib.h>
#include <poll.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/machine/host.h"
#include "platform/host/x11/transfer/clipboard_selection.h"
#include "platform/host/x11/connection.h"
#include "platform/host/x11/transfer/drop_target.h"
#include "platform/host/x11/input/hot_key_grabs.h"
#include "platform/host/x11/input/input_events.h"
#include "platform/host/x11/input/input_method.h"
#include "platform/host/x11/input/key_state.h"
#include "platform/host/x11/input/keymap.h"
#include "platform/host/x11/programs/other_programs.h"
#include "platform/host/x11/windows/presenter.h"
#include "platform/host/x11/programs/single_copy.h"

namespace x11 {

class Desktop {
public:
    // Opens the display ("" for $DISPLAY); null with `error` set when it cannot.
    static std::unique_ptr<Desktop> open(const std::string& name, std::string& error);

    // In the platform's logical pixels.
    host::ScreenSize size() const;
    int scale() const { return connection_->scale(); }
    std::vector<host::MonitorArea> monitors() const;
    bool anotherCopyRuns() const { return singleCopy_.anotherRuns(); }
    // The display's name as Xlib opened it (":0").
    std::string displayName() const { return DisplayString(connection_->display()); }

    void startScreenSaver();
    ClipboardSelection& clipboard() { return clipboard_; }
    HotKeyGrabs& hotKeys() { return hotKeys_; }

    // Other programs' windows, mirrored into the platform from the first wake-up.
    OtherPrograms& otherPrograms() { return otherPrograms_; }
    // Where the show commands of programs we started are found.
    void setShowFor(std::function<std::optional<int>(pid_t)> showFor) { showFor_ = std::move(showFor); }

    // Shows the platform as it is now; what it asks of the server goes with
    // the wait that follows.
    void present();

    // Sends what is asked of the server, then sleeps until it has something for
    // us, one of the `others` is readable (their revents say which), or
    // `timeout` milliseconds (negative: for ever) have passed.  True when the
    // server may have sent something.
    bool waitForEvents(int timeout, std::vector<pollfd>& others);
    // Handles the events that have come (up to a button press, which the
    // platform sees before anything after it), then brings the key state up to
    // date.  Without `eventsCame` the server is not even asked.
    void handleEvents(bool eventsCame);
    // Brings the platform's cursor up to date, for GetCursorPos.
    void catchUpCursor();
    // The next GetCursorPos asks the server where the pointer is.
    void pointerMayHaveMoved() { keyState_.pointerMayHaveMoved(); }

private:
    // The other descriptors looked at without waiting; always true.
    static bool glanceAt(std::vector<pollfd>& others);
    explicit Desktop(std::unique_ptr<Connection> connection);
    void handle(XEvent& event);

    std::unique_ptr<Connection> connection_;
    Keymap keymap_;
    InputMethod inputMethod_;
    KeyState keyState_;
    HotKeyGrabs hotKeys_;
    InputEvents input_;
    Presenter presenter_;
    SingleCopy singleCopy_;
    ClipboardSelection clipboard_;
    DropTarget dropTarget_;
    std::function<std::optional<int>(pid_t)> showFor_;
    OtherPrograms otherPrograms_;
    // When what we asked was last sent: the request after the last one then,
    // and whether events were read since.
    unsigned long lookedAfterRequest_ = 0;
    bool eventsRead_ = true;
    // The server's connection and the others, as poll wants them; kept, so
    // that an idle tick allocates nothing.
    std::vector<pollfd> polled_;
};

}  // namespace x11
