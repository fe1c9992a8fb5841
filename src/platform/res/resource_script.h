// A resource script, parsed: the dialog templates, menus and icons a program
// carries, in the Windows resource-script language.
//
// The parser accepts the part of the language a Windows 3.1 program needs:
// DIALOG (STYLE, CAPTION, FONT, MENU, CLASS and the controls, in CONTROL form or
// the short forms LTEXT, PUSHBUTTON, EDITTEXT and the rest), MENU (POPUP,
// MENUITEM, MENUITEM SEPARATOR and the item options), ICON with a file name,
// `#define NAME number`, and both kinds of comment.  Style names are the usual
// WS_/DS_/ES_/LBS_/CBS_/BS_/SS_ constants combined with | and NOT.
//
// It is bounded: the script's size, a text's length, the number of resources,
// controls, menu items and names, and the depth of nested pop-ups all have
// limits, and exceeding one is an error naming the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/resource_name.h"
#include "platform/win16.h"

namespace res {

struct DialogControl {
    std::string className;  // "Button", "Edit", "Static", "ListBox", "ComboBox" or a script's own
    std::string text;       // "#12" when the script gave a number
    INT id = 0;
    INT x = 0;
    INT y = 0;
    INT cx = 0;
    INT cy = 0;
    DWORD style = 0;
};

struct DialogFont {
    INT pointSize = 0;
    std::string face;
};

// Positions and sizes are in dialog units.
struct DialogTemplate {
    ResourceName name;
    int line = 0;  // where the script defines it
    DWORD style = 0;
    INT x = 0;
    INT y = 0;
    INT cx = 0;
    INT cy = 0;
    std::string caption;
    std::optional<DialogFont> font;  // none: the system font
    std::optional<ResourceName> menu;
    std::string className;  // empty: the dialog manager's own class
    std::vector<DialogControl> controls;

    // The control with this id, the first when several share it (the -1s).
    const DialogControl* findControl(INT id) const;
};

struct MenuItem {
    std::string text;
    UINT id = 0;
    UINT flags = 0;  // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_CHECKED, MF_HELP...
    std::vector<MenuItem> popup;

    bool isSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool isPopup() const { return (flags & MF_POPUP) != 0; }
};

struct MenuResource {
    ResourceName name;
    int line = 0;
    std::vector<MenuItem> items;
};

struct IconResource {
    ResourceName name;
    int line = 0;
    std::string file;  // as the script wrote it, relative to the script
};

struct ResourceScript {
    std::vector<DialogTemplate> dialogs;
    std::vector<MenuResource> menus;
    std::vector<IconResource> icons;

    const DialogTemplate* findDialog(const ResourceName& name) const;
    const MenuResource* findMenu(const ResourceName& name) const;
    const IconResource* findIcon(const ResourceName& name) const;
};

struct ParseError {
    int line = 0;
    std::string message;

    // "tivor.rc:42: expected ','"
    std::string describe(std::string_view fileName) const;
};

struct ParseResult {
    ResourceScript script;  // empty when there is an error
    std::optional<ParseError> error;  // the first error; parsing stops there

    bool ok() const { return !error.has_value(); }
};

ParseResult parseResourceScript(std::string_view text);

}  // namespace res
