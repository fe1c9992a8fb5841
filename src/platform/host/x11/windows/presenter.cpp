#include "platform/host/x11/windows/presenter.h"

#include "platform/gdi/frame.h"
#include "platform/kernel/tasks.h"
#include "platform/user/menus/menu_tracking.h"
#include "platform/user/windows/placement.h"
#include "platform/user/windows/windows.h"

namespace x11 {

namespace {

constexpr long kActivationByApplication = 1;

Look lookOf(const user::Window& window) {
    if (user::isMinimized(window)) return Look::Icon;
    return (window.style & WS_CAPTION) == WS_CAPTION ? Look::Framed : Look::Popup;
}

// Other programs' windows are theirs to show; the platform only knows of them.
bool isForeign(const user::Window& window) {
    const kernel::Task* task = kernel::findTask(window.task);
    return task && task->foreign;
}

bool focusChangeCounts(const XFocusChangeEvent& event) {
    // Grabs move the focus for a while without anyone choosing a window.
    if (event.mode != NotifyNormal && event.mode != NotifyWhileGrabbed) return false;
    return event.detail != NotifyPointer && event.detail != NotifyPointerRoot &&
           event.detail != NotifyDetailNone;
}

// The same menu, laid out the same (a change to its items lays it out anew),
// at the same place, scrolled and highlighted the same.
bool looksAlike(const user::menus::OpenMenu& a, const user::menus::OpenMenu& b) {
    return a.menu == b.menu && a.layout == b.layout && a.highlighted == b.highlighted &&
           a.scroll == b.scroll && a.box.left == b.box.left && a.box.top == b.box.top &&
           a.box.right == b.box.right && a.box.bottom == b.box.bottom;
}

}  // namespace

Presenter::Presenter(const Connection& connection) : connection_(connection) {}

Presenter::~Presenter() {
    if (pointerHeld_) XUngrabPointer(connection_.display(), CurrentTime);
    if (keyboardHeld_) XUngrabKeyboard(connection_.display(), CurrentTime);
}

void Presenter::present(Time lastInput) {
    // Bottom first: an owner's window exists before the windows it owns, and
    // windows that appear together are mapped in the platform's order.
    const std::vector<HWND> order = user::stackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) presentWindow(*it);
    for (auto it = windows_.begin(); it != windows_.end();) {
        const user::Window* window = user::find(it->first);
        bool gone = !window || window->created != it->second.created || user::isChild(*window);
        it = gone ? windows_.erase(it) : std::next(it);
    }
    presentMenus();
    holdInput();

    // An open window that becomes active takes the keyboard, as on Windows;
    // an icon does not take it from the program a person is typing into.
    HWND active = user::currentActive();
    if (active == active_) return;
    active_ = active;
    wantsFocus_ = 0;
    auto found = windows_.find(active);
    if (found == windows_.end() || found->second.window->look() != Look::Framed) return;
    wantsFocus_ = active;
    if (found->second.window->viewable()) askFocus(*found->second.window, lastInput);
}

void Presenter::showArrows() {
    for (auto& [handle, shown] : windows_)
        if (shown.window) shown.window->showArrow();
    for (auto& menu : menus_) menu->showArrow();
}

void Presenter::presentWindow(HWND handle) {
    const user::Window* window = user::find(handle);
    if (!window || isForeign(*window)) return;
    auto state = gdi::pictureState(handle);
    if (!state) {
        if (auto found = windows_.find(handle); found != windows_.end()) {
            found->second.window->setVisible(false);
            found->second.shows.reset();
        }
        return;
    }
    Shown& shown = windows_[handle];
    // Drawing a picture and finding what changed in it costs more than all the
    // rest of a wake-up: one whose window has not changed is left as it is.
    if (shown.shows != state) {
        showPicture(handle, *window, shown);
        shown.shows = std::move(state);
    }
    if (!shown.window) {
        windows_.erase(handle);
        return;
    }
    ShownWindow& shownWindow = *shown.window;
    // Put back where the platform has it, should the window manager have moved
    // it somewhere the platform would not go.
    shownWindow.place(shown.rect);
    shownWindow.setTitle(window->text);
    if (shownWindow.look() == Look::Framed) {
        auto owner = windows_.find(window->parent);
        shownWindow.setOwner(owner != windows_.end() && owner->second.window
                                 ? owner->second.window->id()
                                 : 0);
    }
    if (shownWindow.look() == Look::Icon) shownWindow.setAbove(user::isTopmost(*window));
    shownWindow.setDropAware((window->exStyle & WS_EX_ACCEPTFILES) != 0);
    shownWindow.showArrow();
    shownWindow.setVisible(true);
}

// The window's picture drawn afresh, in an X window of the look it has now.
void Presenter::showPicture(HWND handle, const user::Window& window, Shown& shown) {
    auto picture = gdi::windowPicture(handle);
    if (!picture) return;
    Look look = lookOf(window);
    RECT place = user::screenRect(window);
    std::vector<gdi::Rect> input{{0, 0, picture->rect.width(), picture->rect.height()}};
    if (look == Look::Icon) {
        // The mouse finds the icon where the platform does: on the icon and on
        // its title, not around them.
        gdi::Rect icon{place.left, place.top, place.right, place.bottom};
        gdi::Rect title = gdi::iconTitleRect(window.text, place.left, place.top);
        input = {icon.movedBy(-picture->rect.left, -picture->rect.top),
                 title.movedBy(-picture->rect.left, -picture->rect.top)};
    } else if (look == Look::Framed) {
        gdi::Rect inside = gdi::insideFrame(window);
        picture->pixels = picture->pixels.crop(inside);
        picture->rect = inside.movedBy(picture->rect.left, picture->rect.top);
        input = {{0, 0, inside.width(), inside.height()}};
    }
    if (!shown.window || shown.created != window.created || shown.window->look() != look) {
        shown.window = std::make_unique<ShownWindow>(connection_, look, picture->rect);
        shown.created = window.created;
    }
    shown.offset = {static_cast<INT>(place.left - picture->rect.left),
                    static_cast<INT>(place.top - picture->rect.top)};
    shown.rect = picture->rect;
    shown.window->place(shown.rect);
    shown.window->show(std::move(*picture), input);
}

void Presenter::presentMenus() {
    std::vector<user::menus::OpenMenu> open = user::menus::openMenus();
    for (size_t i = 0; i < open.size(); ++i) {
        if (i == menus_.size()) {
            menus_.push_back(std::make_unique<ShownWindow>(connection_, Look::Popup, open[i].box));
            menusShown_.emplace_back();
        }
        ShownWindow& menu = *menus_[i];
        // A menu is mapped before it is painted: nothing manages it, so it is on
        // the screen at once and takes the whole picture without waiting to be exposed.
        bool appearing = !menu.mapRequested();
        if (!appearing && looksAlike(menusShown_[i], open[i])) continue;
        menusShown_[i] = open[i];
        gdi::Picture picture = gdi::menuPicture(open[i]);
        menu.place(picture.rect);
        menu.setTitle("Tivor menu");
        menu.showArrow();
        menu.setVisible(true);
        menu.show(std::move(picture), {{}}, appearing);
    }
    // A closed menu's window waits for the next menu with no picture: the next
    // is painted whole as it appears.
    for (size_t i = open.size(); i < menus_.size(); ++i) {
        menus_[i]->setVisible(false);
        menus_[i]->forgetPicture();
        menusShown_[i] = {};
    }
}

// While a menu tracks, every key and click is its own, wherever the pointer is.
void Presenter::holdInput() {
    ::Display* display = connection_.display();
    bool wanted = user::menus::isTracking() && !menus_.empty();
    if (!wanted) {
        if (pointerHeld_) XUngrabPointer(display, CurrentTime);
        if (keyboardHeld_) XUngrabKeyboard(display, CurrentTime);
        pointerHeld_ = keyboardHeld_ = false;
        return;
    }
    Window top = menus_.front()->id();
    menus_.front()->showArrow();
    if (!pointerHeld_)
        pointerHeld_ = XGrabPointer(display, top, True,
                                    ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                                    GrabModeAsync, GrabModeAsync, None, connection_.arrow(),
                                    CurrentTime) == GrabSuccess;
    if (!keyboardHeld_)
        keyboardHeld_ = XGrabKeyboard(display, top, True, GrabModeAsync, GrabModeAsync,
                                      CurrentTime) == GrabSuccess;
}

bool Presenter::grabPending() const {
    return user::menus::isTracking() && !menus_.empty() && !(pointerHeld_ && keyboardHeld_);
}

void Presenter::askFocus(ShownWindow& window, Time lastInput) {
    wantsFocus_ = 0;
    ::Display* display = connection_.display();
    if (!connection_.windowManagerRuns()) {
        XSetInputFocus(display, window.id(), RevertToPointerRoot, CurrentTime);
        return;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id();
    event.xclient.message_type = connection_.atoms().netActiveWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = kActivationByApplication;
    event.xclient.data.l[1] = static_cast<long>(lastInput);
    XSendEvent(display, connection_.root(), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

Presenter::Shown* Presenter::shownFor(Window window, HWND* handle) {
    for (auto& [shownHandle, shown] : windows_)
        if (shown.window && shown.window->id() == window) {
            if (handle) *handle = shownHandle;
            return &shown;
        }
    return nullptr;
}

HWND Presenter::platformWindowOf(Window window) {
    HWND handle = 0;
    return shownFor(window, &handle) ? handle : 0;
}

void Presenter::exposed(const XExposeEvent& event) {
    // In device pixels, as the pictures are sent.
    gdi::Rect area{event.x, event.y, event.x + event.width, event.y + event.height};
    if (Shown* shown = shownFor(event.window)) shown->window->repaint(area, event.serial);
    for (auto& menu : menus_)
        if (menu->id() == event.window) menu->repaint(area, event.serial);
}

// A window the window manager moved (a person dragging its frame) moves the
// platform's window, which is then told as after any move.
void Presenter::configured(const XConfigureEvent& event) {
    HWND handle = 0;
    Shown* shown = shownFor(event.window, &handle);
    if (!shown) return;
    auto moved = shown->window->movedByOthers(event);
    const user::Window* window = user::find(handle);
    if (!moved || !window) return;
    RECT now = user::screenRect(*window);
    INT x = static_cast<INT>(moved->left + shown->offset.x);
    INT y = static_cast<INT>(moved->top + shown->offset.y);
    if (x != now.left || y != now.top)
        SetWindowPos(handle, 0, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

void Presenter::mapped(Window window, bool viewable, Time lastInput) {
    HWND handle = 0;
    Shown* shown = shownFor(window, &handle);
    if (!shown) return;
    shown->window->mapped(viewable);
    if (viewable && handle == wantsFocus_) askFocus(*shown->window, lastInput);
    if (!viewable) keepShown(handle, *shown);
}

void Presenter::propertyChanged(const XPropertyEvent& event) {
    HWND handle = 0;
    if (event.atom != connection_.atoms().wmState || event.state != PropertyNewValue) return;
    if (Shown* shown = shownFor(event.window, &handle)) keepShown(handle, *shown);
}

void Presenter::keepShown(HWND handle, Shown& shown) {
    if (!shown.window->mapRequested() || !shown.window->iconifiedByWindowManager()) return;
    const user::Window* window = user::find(handle);
    if (window && shown.window->look() == Look::Framed && (window->style & WS_MINIMIZEBOX))
        PostMessage(handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else
        shown.window->showAgain();
}

void Presenter::reparented(const XReparentEvent& event) {
    if (Shown* shown = shownFor(event.window)) shown->window->reparented(event.parent);
}

void Presenter::closeAsked(const XClientMessageEvent& event) {
    const Atoms& atoms = connection_.atoms();
    HWND handle = 0;
    if (event.message_type == atoms.wmProtocols &&
        static_cast<Atom>(event.data.l[0]) == atoms.wmDeleteWindow && shownFor(event.window, &handle))
        PostMessage(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Presenter::focused(const XFocusChangeEvent& event) {
    HWND handle = 0;
    if (event.type != FocusIn || !focusChangeCounts(event) || !shownFor(event.window, &handle))
        return;
    if (handle != GetActiveWindow() && IsWindowEnabled(handle)) SetActiveWindow(handle);
}

}  // namespace x11
