// TrackPopupMenu: a pop-up menu on the screen until the person chooses or
// cancels, while every other message goes on being dispatched.
#include <string>

#include "platform/machine/host.h"
#include "platform/user/input/input_capture.h"
#include "platform/user/menus/menu_tracker.h"
#include "platform/user/menus/menu_tracking.h"
#include "platform/user/menus/menus.h"

namespace user::menus {

namespace {

MenuTracker* tracking = nullptr;

// The table refuses cycles; the bound only keeps a broken table from recursing for ever.
constexpr int kDeepestJournaled = 64;

std::string itemsJson(const Menu& menu, int depth) {
    std::string json = "[";
    for (const Item& item : menu.items) {
        if (json.size() > 1) json += ',';
        json += "{\"text\":" + host::jsonText(item.text) + ",\"id\":" + std::to_string(item.id) +
                ",\"flags\":" + std::to_string(item.flags);
        const Menu* submenu = find(item.popup());
        if (submenu && depth < kDeepestJournaled)
            json += ",\"items\":" + itemsJson(*submenu, depth + 1);
        json += '}';
    }
    return json + "]";
}

// The whole tree goes in once, when the menu opens: the sub-menus a person may
// open later are all in it.  Written out only when someone reads it: a long
// menu's tree would cost more than showing it.
void journalOpened(HWND owner, POINT at, const Menu& menu) {
    if (!host::journaling()) return;
    host::current().journal(host::JournalEntry("menu")
                                .number("owner", owner)
                                .number("x", at.x)
                                .number("y", at.y)
                                .raw("items", itemsJson(menu, 0)));
}

struct Tracking {
    explicit Tracking(MenuTracker& tracker) { tracking = &tracker; }
    ~Tracking() { tracking = nullptr; }
    Tracking(const Tracking&) = delete;
    Tracking& operator=(const Tracking&) = delete;
};

}  // namespace

bool chooseByText(std::string_view text) {
    if (!tracking) return false;
    bool chosen = tracking->chooseByText(text);
    input::captureChanged();
    return chosen;
}

bool dismissAll() {
    if (!tracking) return false;
    tracking->dismiss();
    input::captureChanged();
    return true;
}

bool isTracking() { return tracking != nullptr; }

std::vector<OpenMenu> openMenus() { return tracking ? tracking->openMenus() : std::vector<OpenMenu>{}; }

}  // namespace user::menus

namespace user::menus {

int track(HMENU menu, UINT flags, POINT at, HWND owner, const RECT* keepOpen, bool sideSteps,
          bool fromSystemMenuBox = false) {
    const Menu* record = find(menu);
    // One menu at a time, and none while a window is being moved.
    if (!record || !IsWindow(owner) || input::capturing()) return 0;
    UINT command = isSystemMenu(menu) ? WM_SYSCOMMAND : WM_COMMAND;

    MenuTracker tracker(menu, flags, at, owner, keepOpen);
    if (sideSteps) tracker.allowSideSteps();
    if (fromSystemMenuBox) tracker.droppedFromBox();
    journalOpened(owner, tracker.topLeft(), *record);
    {
        Tracking active(tracker);
        input::runCaptured(tracker);
    }
    // The choice arrives once the menu has closed, like any other command.
    if (auto id = tracker.choice(); id && IsWindow(owner))
        PostMessage(owner, command, static_cast<WPARAM>(*id), 0);
    return tracker.sideStep();
}

int trackBarPopup(HMENU menu, POINT at, HWND owner) { return track(menu, 0, at, owner, nullptr, true); }

void trackFromSystemMenuBox(HMENU menu, POINT at, HWND owner) {
    track(menu, TPM_LEFTALIGN | TPM_LEFTBUTTON, at, owner, nullptr, false, true);
}

}  // namespace user::menus

BOOL TrackPopupMenu(HMENU menu, UINT flags, INT x, INT y, INT, HWND owner, const RECT* rect) {
    if (!user::menus::find(menu) || !IsWindow(owner) || user::input::capturing()) return FALSE;
    user::menus::track(menu, flags, {x, y}, owner, rect, false);
    return TRUE;
}
