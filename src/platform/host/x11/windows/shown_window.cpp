#include "platform/host/x11/windows/shown_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/gdi/text/font.h"
#include "platform/machine/journal_entry.h"
#include "platform/host/x11/windows/device_pixels.h"
#include "platform/host/x11/windows/pixels.h"

namespace x11 {

namespace {

constexpr long kWindowEvents = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                               ButtonReleaseMask | PointerMotionMask | StructureNotifyMask |
                               FocusChangeMask;

// _NET_WM_STATE's requests.
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;
// The Motif hints: which of their fields count, and the functions a frame offers.
constexpr long kMotifFunctions = 1L << 0;
constexpr long kMotifDecorations = 1L << 1;
constexpr long kMotifMove = 1L << 2;
constexpr long kMotifClose = 1L << 5;
constexpr long kMotifBorder = 1L << 1;
constexpr long kMotifTitle = 1L << 3;
constexpr long kMotifMenu = 1L << 4;

bool sameRect(const gdi::Rect& a, const gdi::Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

unsigned extent(int length) { return static_cast<unsigned>(std::max(length, 1)); }

// WM_NAME is Latin-1 (for window managers that know nothing newer); what it
// cannot hold shows as '?'.  _NET_WM_NAME holds the title whole, in UTF-8.
std::string latin1(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) out += c < 0x100 ? static_cast<char>(c) : '?';
    return out;
}

void setAtoms(::Display* display, Window window, Atom property, const Atom* atoms, int count) {
    XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms), count);
}

void setMotifHints(::Display* display, Window window, Atom property, long fields,
                   long functions, long decorations) {
    long hints[5] = {fields, functions, decorations, 0, 0};
    XChangeProperty(display, window, property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
}

void setCardinal(::Display* display, Window window, Atom property, long value) {
    XChangeProperty(display, window, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

// The part of `now` that differs from `before` in device pixels, or an empty rectangle.
gdi::Rect changedArea(const gdi::Surface& before, const gdi::Surface& now) {
    if (before.deviceWidth() != now.deviceWidth() || before.deviceHeight() != now.deviceHeight())
        return now.deviceBounds();
    gdi::Rect changed{now.deviceWidth(), now.deviceHeight(), 0, 0};
    const auto& a = before.pixels();
    const auto& b = now.pixels();
    for (int y = 0; y < now.deviceHeight(); ++y) {
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(now.deviceWidth());
        for (int x = 0; x < now.deviceWidth(); ++x) {
            if (a[row + static_cast<size_t>(x)] == b[row + static_cast<size_t>(x)]) continue;
            changed = {std::min(changed.left, x), std::min(changed.top, y),
                       std::max(changed.right, x + 1), std::max(changed.bottom, y + 1)};
        }
    }
    return changed.empty() ? gdi::Rect{} : changed;
}

}  // namespace

ShownWindow::ShownWindow(const Connection& connection, Look look, const gdi::Rect& rect)
    : connection_(connection), display_(connection.display()), look_(look), rect_(rect) {
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;  // every pixel is ours to paint
    attributes.border_pixel = 0;
    // A framed window's WM_STATE says when the window manager iconified it.
    attributes.event_mask = kWindowEvents | (look == Look::Framed ? PropertyChangeMask : NoEventMask);
    attributes.override_redirect = look == Look::Popup ? True : False;
    attributes.save_under = look == Look::Popup ? True : False;
    gdi::Rect device = toDevice(rect, connection.scale());
    id_ = XCreateWindow(display_, connection.root(), device.left, device.top, extent(device.width()),
                        extent(device.height()), 0, connection.depth(), InputOutput,
                        connection.visual(),
                        CWBackPixmap | CWBorderPixel | CWEventMask | CWOverrideRedirect |
                            CWSaveUnder,
                        &attributes);
    gc_ = XCreateGC(display_, id_, 0, nullptr);
    const Atoms& atoms = connection.atoms();

    XClassHint classHint{const_cast<char*>("tvr"), const_cast<char*>("Tivor")};
    XWMHints wmHints{};
    wmHints.flags = InputHint | StateHint;
    wmHints.input = True;
    wmHints.initial_state = NormalState;
    XSetWMProperties(display_, id_, nullptr, nullptr, nullptr, 0, nullptr, &wmHints, &classHint);
    setCardinal(display_, id_, atoms.netWmPid, static_cast<long>(getpid()));
    XSetWMProtocols(display_, id_, const_cast<Atom*>(&atoms.wmDeleteWindow), 1);

    switch (look) {
        case Look::Icon:
            setAtoms(display_, id_, atoms.netWmWindowType, &atoms.netWmWindowTypeUtility, 1);
            writeStates();
            setMotifHints(display_, id_, atoms.motifWmHints, kMotifDecorations, 0, 0);
            // Appearing is no reason to take the keyboard from whoever has it.
            setCardinal(display_, id_, atoms.netWmUserTime, 0);
            break;
        case Look::Framed:
            setAtoms(display_, id_, atoms.netWmWindowType, &atoms.netWmWindowTypeNormal, 1);
            // The platform keeps the size and the show state; the frame only
            // moves and closes, and shows no button for anything else.
            setMotifHints(display_, id_, atoms.motifWmHints, kMotifFunctions | kMotifDecorations,
                          kMotifMove | kMotifClose, kMotifBorder | kMotifTitle | kMotifMenu);
            break;
        case Look::Popup:
            setAtoms(display_, id_, atoms.netWmWindowType, &atoms.netWmWindowTypePopupMenu, 1);
            break;
    }
    setSizeHints();
}

ShownWindow::~ShownWindow() {
    XFreeGC(display_, gc_);
    XDestroyWindow(display_, id_);
}

// The window is where the platform says and the size it says: its client
// stays put inside the frame (static gravity) and cannot be resized.
void ShownWindow::setSizeHints() {
    if (look_ == Look::Popup) return;
    gdi::Rect device = toDevice(rect_, connection_.scale());
    XSizeHints hints{};
    hints.flags = USPosition | PPosition | PMinSize | PMaxSize | PWinGravity;
    hints.x = device.left;
    hints.y = device.top;
    hints.min_width = hints.max_width = static_cast<int>(extent(device.width()));
    hints.min_height = hints.max_height = static_cast<int>(extent(device.height()));
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(display_, id_, &hints);
}

void ShownWindow::place(const gdi::Rect& rect) {
    if (sameRect(rect, rect_)) return;
    bool sized = rect.width() != rect_.width() || rect.height() != rect_.height();
    rect_ = rect;
    if (sized) setSizeHints();
    lastMoveRequest_ = NextRequest(display_);
    gdi::Rect device = toDevice(rect, connection_.scale());
    XMoveResizeWindow(display_, id_, device.left, device.top, extent(device.width()),
                      extent(device.height()));
}

void ShownWindow::setVisible(bool visible) {
    if (visible == mapped_) return;
    mapped_ = visible;
    if (visible) {
        XMapRaised(display_, id_);
    } else {
        XUnmapWindow(display_, id_);
        viewable_ = false;
    }
}

bool ShownWindow::iconifiedByWindowManager() const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Atom wmState = connection_.atoms().wmState;
    if (XGetWindowProperty(display_, id_, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) !=
            Success ||
        !data)
        return false;
    bool iconic = format == 32 && count >= 1 && reinterpret_cast<const long*>(data)[0] == IconicState;
    XFree(data);
    return iconic;
}

// Mapping an iconic window asks the window manager for its normal state.
void ShownWindow::showAgain() { XMapRaised(display_, id_); }

void ShownWindow::setTitle(const std::string& text) {
    if (title_ == text) return;
    title_ = text;
    std::string name = latin1(gdi::decodeText(text));
    XTextProperty property{reinterpret_cast<unsigned char*>(name.data()), XA_STRING, 8,
                           name.size()};
    XSetWMName(display_, id_, &property);
    // A window's icon, and the task bar's button for it, is titled with its
    // text, as Windows titled a minimized window.
    XSetWMIconName(display_, id_, &property);
    std::string shown = host::bytesToUtf8(text);
    const Atoms& atoms = connection_.atoms();
    for (Atom name : {atoms.netWmName, atoms.netWmIconName})
        XChangeProperty(display_, id_, name, atoms.utf8String, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(shown.data()),
                        static_cast<int>(shown.size()));
}

// An owned window is a dialog of its owner's; one without an owner stands alone.
void ShownWindow::setOwner(Window owner) {
    if (owner == owner_) return;
    owner_ = owner;
    const Atoms& atoms = connection_.atoms();
    if (owner)
        XSetTransientForHint(display_, id_, owner);
    else
        XDeleteProperty(display_, id_, XA_WM_TRANSIENT_FOR);
    setAtoms(display_, id_, atoms.netWmWindowType,
             owner ? &atoms.netWmWindowTypeDialog : &atoms.netWmWindowTypeNormal, 1);
}

void ShownWindow::setAbove(bool above) {
    if (above == above_) return;
    above_ = above;
    if (mapped_)
        askForState(connection_.atoms().netWmStateAbove, above);
    else
        writeStates();
}

void ShownWindow::setDropAware(bool aware) {
    if (aware == dropAware_) return;
    dropAware_ = aware;
    Atom property = XInternAtom(display_, "XdndAware", False);
    if (!aware) {
        XDeleteProperty(display_, id_, property);
        return;
    }
    // The newest version of the drag-and-drop protocol we speak.
    Atom version = 5;
    XChangeProperty(display_, id_, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&version), 1);
}

// Before the window is mapped its state is a property of its own.
void ShownWindow::writeStates() {
    const Atoms& atoms = connection_.atoms();
    std::vector<Atom> states;
    if (look_ == Look::Icon) {
        states.push_back(atoms.netWmStateSkipTaskbar);
        states.push_back(atoms.netWmStateSkipPager);
    }
    if (above_) states.push_back(atoms.netWmStateAbove);
    setAtoms(display_, id_, atoms.netWmState, states.data(), static_cast<int>(states.size()));
}

// Once it is mapped, the window manager keeps the state and is asked to change it.
void ShownWindow::askForState(Atom state, bool add) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id_;
    event.xclient.message_type = connection_.atoms().netWmState;
    event.xclient.format = 32;
    event.xclient.data.l[0] = add ? kStateAdd : kStateRemove;
    event.xclient.data.l[1] = static_cast<long>(state);
    event.xclient.data.l[3] = 1;  // asked by an application
    XSendEvent(display_, connection_.root(), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void ShownWindow::show(gdi::Picture picture, const std::vector<gdi::Rect>& input, bool whole) {
    gdi::Rect changed =
        whole ? picture.pixels.deviceBounds() : changedArea(shown_.pixels, picture.pixels);
    if (changed.left == 0 && changed.top == 0 && changed.right == picture.pixels.deviceWidth() &&
        changed.bottom == picture.pixels.deviceHeight())
        wholePutAt_ = NextRequest(display_);
    bool resized = picture.pixels.deviceWidth() != shown_.pixels.deviceWidth() ||
                   picture.pixels.deviceHeight() != shown_.pixels.deviceHeight();
    bool reshape = look_ == Look::Icon && (!shaped_ || resized || picture.opaque != shown_.opaque ||
                                           !std::equal(input.begin(), input.end(), input_.begin(),
                                                       input_.end(), sameRect));
    shown_ = std::move(picture);
    if (!changed.empty()) putPixels(connection_, id_, gc_, shown_.pixels, changed);
    if (reshape) {
        shapeTo(connection_, id_, shown_, input);
        shaped_ = true;
        input_ = input;
    }
}

void ShownWindow::showArrow() {
    if (arrowShown_ || !connection_.hasArrow()) return;
    XDefineCursor(display_, id_, connection_.arrow());
    arrowShown_ = true;
}

// An exposure the server reported before it drew a whole picture of ours is
// already covered: a pop-up mapped and painted at once is drawn once, not twice.
void ShownWindow::repaint(const gdi::Rect& area, unsigned long serial) {
    if (static_cast<long>(serial - wholePutAt_) < 0) return;
    putPixels(connection_, id_, gc_, shown_.pixels, area);
}

void ShownWindow::reparented(Window parent) { framedByManager_ = parent != connection_.root(); }

std::optional<gdi::Rect> ShownWindow::movedByOthers(const XConfigureEvent& event) {
    if (look_ == Look::Popup) return std::nullopt;
    // A window manager's frame puts the window's own events in its coordinates;
    // only what it sends itself is on the screen's.
    if (framedByManager_ && !event.send_event) return std::nullopt;
    if (event.serial < lastMoveRequest_) return std::nullopt;
    int scale = connection_.scale();
    int left = toLogical(event.x, scale), top = toLogical(event.y, scale);
    gdi::Rect at{left, top, left + rect_.width(), top + rect_.height()};
    // A place reported twice running is no news: when the platform would not
    // have it the first time, it will not now either.
    bool news = !sameRect(at, rect_) && !(lastReported_ && sameRect(at, *lastReported_));
    lastReported_ = at;
    if (!news) return std::nullopt;
    rect_ = at;
    return at;
}

}  // namespace x11
