/*
 * Creates and removes the system window that stands for a minimized window's icon title. Its class
 * is registered the first time it is needed and is then shared by every title; the owner's
 * iconTitle field links the owner to its title.
 */
#include "platform/user/windows/icon_titles.h"

#include "platform/user/windows/windows.h"

namespace user {

namespace {

constexpr char kIconTitleClass[] = "#32772";

const WindowClass* iconTitleClass() {
    if (const WindowClass* found = findClass(kIconTitleClass, 0)) return found;
    WindowClass windowClass;
    windowClass.name = kIconTitleClass;
    windowClass.procedure = DefWindowProc;
    return addClass(std::move(windowClass));
}

}  // namespace

void giveIconTitle(HWND icon) {
    Window* owner = find(icon);
    // Only a top-level window that is not itself a title, and has no live title, gets one, so
    // minimizing a window again creates nothing new.
    if (!owner || isChild(*owner) || owner->isIconTitle || find(owner->iconTitle)) return;
    Window title;
    title.windowClass = iconTitleClass();
    title.procedure = DefWindowProc;
    title.text = owner->text;
    title.style = WS_POPUP;
    title.parent = icon;
    title.instance = GetModuleHandle("USER.EXE");
    title.isIconTitle = true;
    owner->iconTitle = addWindow(std::move(title)).handle;
}

void takeIconTitle(HWND icon) {
    Window* owner = find(icon);
    if (!owner || !owner->iconTitle) return;
    HWND title = owner->iconTitle;
    // The link is cleared before the title is removed, and a title that has already gone is simply
    // forgotten.
    owner->iconTitle = 0;
    if (find(title)) removeWindow(title);
}

}  // namespace user
