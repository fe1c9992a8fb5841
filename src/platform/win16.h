// win16.h - the Windows 3.1 programming interface as Tivor's system code sees it.
//
// This is our own header, written for our own platform: only the types, constants
// and functions the system uses, with the widths a 16-bit Windows program had.
// int is 16 bits (INT), handles and UINT are 16-bit numbers issued from tables,
// LONG and LPARAM are 32 bits.  Text is 8-bit and NUL-terminated.
//
// Routines that copy into a caller's array (lstrcpy, lstrcat, wsprintf) take the
// array itself, so that every copy is cut to the array's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// ---------------------------------------------------------------- types

using BOOL = int16_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using INT = int16_t;
using UINT = uint16_t;
using LONG = int32_t;
using WPARAM = uint16_t;
using LPARAM = int32_t;
using LRESULT = int32_t;
using ATOM = uint16_t;

using LPSTR = char*;
using LPCSTR = const char*;

using HANDLE = uint16_t;
using HWND = HANDLE;
using HINSTANCE = HANDLE;
using HMODULE = HANDLE;
using HTASK = HANDLE;
using HMENU = HANDLE;
using HICON = HANDLE;
using HCURSOR = HANDLE;
using HBRUSH = HANDLE;
using HGDIOBJ = HANDLE;
using HPEN = HANDLE;
using HFONT = HANDLE;
using HDC = HANDLE;
using COLORREF = DWORD;
using HDROP = HANDLE;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct POINT {
    INT x;
    INT y;
};

struct RECT {
    INT left;
    INT top;
    INT right;
    INT bottom;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    INT cbClsExtra;
    INT cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    INT cy;
    INT cx;
    INT y;
    INT x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

// What another program asks of this one (WM_COPYDATA): a number and bytes,
// which the receiver reads during the message and copies if it keeps them.
struct COPYDATASTRUCT {
    DWORD dwData;
    DWORD cbData;
    const void* lpData;
};

struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    INT x;
    INT y;
    INT cx;
    INT cy;
    UINT flags;
};

// ---------------------------------------------------------------- word packing

constexpr WORD LOWORD(DWORD l) { return static_cast<WORD>(l & 0xFFFF); }
constexpr WORD HIWORD(DWORD l) { return static_cast<WORD>((l >> 16) & 0xFFFF); }
constexpr LONG MAKELONG(WORD low, WORD high) {
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return MAKELONG(low, high); }

// A message whose lParam points at memory (CREATESTRUCT, text) carries a 32-bit far
// pointer.  Our addresses are wider, so the platform lends a 32-bit token for the
// duration of the call; FarAddress turns it back into the address (null if stale).
LPARAM FarPointer(const void* address);
void* FarAddress(LPARAM farPointer);

// Integer resource ids passed where a name is expected.
LPCSTR MAKEINTRESOURCE(WORD id);

// ---------------------------------------------------------------- window styles

constexpr LONG WS_OVERLAPPED = 0x00000000L;
constexpr LONG WS_POPUP = static_cast<LONG>(0x80000000UL);
constexpr LONG WS_CHILD = 0x40000000L;
constexpr LONG WS_MINIMIZE = 0x20000000L;
constexpr LONG WS_VISIBLE = 0x10000000L;
constexpr LONG WS_DISABLED = 0x08000000L;
constexpr LONG WS_MAXIMIZE = 0x01000000L;
constexpr LONG WS_CAPTION = 0x00C00000L;
constexpr LONG WS_BORDER = 0x00800000L;
constexpr LONG WS_SYSMENU = 0x00080000L;
constexpr LONG WS_THICKFRAME = 0x00040000L;
constexpr LONG WS_MINIMIZEBOX = 0x00020000L;
constexpr LONG WS_MAXIMIZEBOX = 0x00010000L;
constexpr LONG WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr LONG WS_CLIPSIBLINGS = 0x04000000L;
constexpr LONG WS_CLIPCHILDREN = 0x02000000L;
constexpr LONG WS_DLGFRAME = 0x00400000L;
constexpr LONG WS_VSCROLL = 0x00200000L;
constexpr LONG WS_HSCROLL = 0x00100000L;
// Inside a dialog the minimize and maximize box bits mean group and tab stop.
constexpr LONG WS_GROUP = 0x00020000L;
constexpr LONG WS_TABSTOP = 0x00010000L;

// Dialog styles
constexpr LONG DS_ABSALIGN = 0x0001L;
constexpr LONG DS_SYSMODAL = 0x0002L;
constexpr LONG DS_LOCALEDIT = 0x0020L;
constexpr LONG DS_SETFONT = 0x0040L;
constexpr LONG DS_MODALFRAME = 0x0080L;
constexpr LONG DS_NOIDLEMSG = 0x0100L;

// Edit control styles
constexpr LONG ES_LEFT = 0x0000L;
constexpr LONG ES_CENTER = 0x0001L;
constexpr LONG ES_RIGHT = 0x0002L;
constexpr LONG ES_MULTILINE = 0x0004L;
constexpr LONG ES_UPPERCASE = 0x0008L;
constexpr LONG ES_LOWERCASE = 0x0010L;
constexpr LONG ES_PASSWORD = 0x0020L;
constexpr LONG ES_AUTOVSCROLL = 0x0040L;
constexpr LONG ES_AUTOHSCROLL = 0x0080L;
constexpr LONG ES_NOHIDESEL = 0x0100L;
constexpr LONG ES_OEMCONVERT = 0x0400L;
constexpr LONG ES_READONLY = 0x0800L;
constexpr LONG ES_WANTRETURN = 0x1000L;

// List box styles
constexpr LONG LBS_NOTIFY = 0x0001L;
constexpr LONG LBS_SORT = 0x0002L;
constexpr LONG LBS_NOREDRAW = 0x0004L;
constexpr LONG LBS_MULTIPLESEL = 0x0008L;
constexpr LONG LBS_OWNERDRAWFIXED = 0x0010L;
constexpr LONG LBS_OWNERDRAWVARIABLE = 0x0020L;
constexpr LONG LBS_HASSTRINGS = 0x0040L;
constexpr LONG LBS_USETABSTOPS = 0x0080L;
constexpr LONG LBS_NOINTEGRALHEIGHT = 0x0100L;
constexpr LONG LBS_MULTICOLUMN = 0x0200L;
constexpr LONG LBS_WANTKEYBOARDINPUT = 0x0400L;
constexpr LONG LBS_EXTENDEDSEL = 0x0800L;
constexpr LONG LBS_DISABLENOSCROLL = 0x1000L;
constexpr LONG LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// Combo box styles (the low two bits are the kind)
constexpr LONG CBS_SIMPLE = 0x0001L;
constexpr LONG CBS_DROPDOWN = 0x0002L;
constexpr LONG CBS_DROPDOWNLIST = 0x0003L;
constexpr LONG CBS_OWNERDRAWFIXED = 0x0010L;
constexpr LONG CBS_OWNERDRAWVARIABLE = 0x0020L;
constexpr LONG CBS_AUTOHSCROLL = 0x0040L;
constexpr LONG CBS_OEMCONVERT = 0x0080L;
constexpr LONG CBS_SORT = 0x0100L;
constexpr LONG CBS_HASSTRINGS = 0x0200L;
constexpr LONG CBS_NOINTEGRALHEIGHT = 0x0400L;
constexpr LONG CBS_DISABLENOSCROLL = 0x0800L;

// Button styles (the low four bits are the kind)
constexpr LONG BS_PUSHBUTTON = 0x0000L;
constexpr LONG BS_DEFPUSHBUTTON = 0x0001L;
constexpr LONG BS_CHECKBOX = 0x0002L;
constexpr LONG BS_AUTOCHECKBOX = 0x0003L;
constexpr LONG BS_RADIOBUTTON = 0x0004L;
constexpr LONG BS_3STATE = 0x0005L;
constexpr LONG BS_AUTO3STATE = 0x0006L;
constexpr LONG BS_GROUPBOX = 0x0007L;
constexpr LONG BS_USERBUTTON = 0x0008L;
constexpr LONG BS_AUTORADIOBUTTON = 0x0009L;
constexpr LONG BS_OWNERDRAW = 0x000BL;
constexpr LONG BS_LEFTTEXT = 0x0020L;

// Static control styles (the low four bits are the kind)
constexpr LONG SS_LEFT = 0x0000L;
constexpr LONG SS_CENTER = 0x0001L;
constexpr LONG SS_RIGHT = 0x0002L;
constexpr LONG SS_ICON = 0x0003L;
constexpr LONG SS_BLACKRECT = 0x0004L;
constexpr LONG SS_GRAYRECT = 0x0005L;
constexpr LONG SS_WHITERECT = 0x0006L;
constexpr LONG SS_BLACKFRAME = 0x0007L;
constexpr LONG SS_GRAYFRAME = 0x0008L;
constexpr LONG SS_WHITEFRAME = 0x0009L;
constexpr LONG SS_SIMPLE = 0x000BL;
constexpr LONG SS_LEFTNOWORDWRAP = 0x000CL;
constexpr LONG SS_NOPREFIX = 0x0080L;

constexpr DWORD WS_EX_TOPMOST = 0x00000008L;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010L;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

constexpr INT CW_USEDEFAULT = static_cast<INT>(0x8000);

// ---------------------------------------------------------------- messages

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_QUERYOPEN = 0x0013;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_WININICHANGE = 0x001A;  // lParam: far pointer to the file's name (below)
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_COPYDATA = 0x004A;      // lParam: far pointer to a COPYDATASTRUCT (below)
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_NCMBUTTONUP = 0x00A8;
constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT WM_HOTKEY = 0x0312;        // wParam: the hot key's id (RegisterHotKey)
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
constexpr UINT WM_UNDO = 0x0304;
constexpr UINT WM_USER = 0x0400;

// WM_SIZE kinds
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// WM_NCHITTEST results
constexpr INT HTNOWHERE = 0;
constexpr INT HTCLIENT = 1;
constexpr INT HTCAPTION = 2;
constexpr INT HTSYSMENU = 3;
constexpr INT HTBORDER = 18;
constexpr INT HTTRANSPARENT = -1;
constexpr INT HTMENU = 5;

// System commands (WM_SYSCOMMAND wParam)
constexpr UINT SC_SIZE = 0xF000;
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;
constexpr UINT SC_TASKLIST = 0xF130;
constexpr UINT SC_SCREENSAVE = 0xF140;

// PeekMessage
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// ---------------------------------------------------------------- showing and placing

constexpr INT SW_HIDE = 0;
constexpr INT SW_SHOWNORMAL = 1;
constexpr INT SW_NORMAL = 1;
constexpr INT SW_SHOWMINIMIZED = 2;
constexpr INT SW_SHOWMAXIMIZED = 3;
constexpr INT SW_MAXIMIZE = 3;
constexpr INT SW_SHOWNOACTIVATE = 4;
constexpr INT SW_SHOW = 5;
constexpr INT SW_MINIMIZE = 6;
constexpr INT SW_SHOWMINNOACTIVE = 7;
constexpr INT SW_SHOWNA = 8;
constexpr INT SW_RESTORE = 9;

constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
constexpr HWND HWND_TOPMOST = static_cast<HWND>(-1);
constexpr HWND HWND_NOTOPMOST = static_cast<HWND>(-2);

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// ---------------------------------------------------------------- menus

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
// The item (a pop-up, in a menu bar) goes to the right end of the bar.
constexpr UINT MF_HELP = 0x4000;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;

// ---------------------------------------------------------------- leaving Windows, help

constexpr DWORD EW_RESTARTWINDOWS = 0x42;
constexpr DWORD EW_REBOOTSYSTEM = 0x43;

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;

// ---------------------------------------------------------------- keys

constexpr INT VK_LBUTTON = 0x01;
constexpr INT VK_RBUTTON = 0x02;
constexpr INT VK_CANCEL = 0x03;
constexpr INT VK_MBUTTON = 0x04;
constexpr INT VK_BACK = 0x08;
constexpr INT VK_TAB = 0x09;
constexpr INT VK_RETURN = 0x0D;
constexpr INT VK_SHIFT = 0x10;
constexpr INT VK_CONTROL = 0x11;
constexpr INT VK_MENU = 0x12;
constexpr INT VK_ESCAPE = 0x1B;
constexpr INT VK_SPACE = 0x20;
constexpr INT VK_PRIOR = 0x21;
constexpr INT VK_NEXT = 0x22;
constexpr INT VK_END = 0x23;
constexpr INT VK_HOME = 0x24;
constexpr INT VK_LEFT = 0x25;
constexpr INT VK_UP = 0x26;
constexpr INT VK_RIGHT = 0x27;
constexpr INT VK_DOWN = 0x28;
constexpr INT VK_INSERT = 0x2D;
constexpr INT VK_DELETE = 0x2E;
constexpr INT VK_F1 = 0x70;
constexpr INT VK_F4 = 0x73;
constexpr INT VK_F5 = 0x74;
constexpr INT VK_F10 = 0x79;
constexpr INT VK_F12 = 0x7B;

// ---------------------------------------------------------------- dialogs and controls

// WM_COMMAND from a control: wParam is its id, lParam holds the control's window
// in the low word and the notification code in the high word.

// Edit fields
constexpr UINT EM_GETSEL = 0x0400;      // start in the low word, end in the high word
constexpr UINT EM_SETSEL = 0x0401;      // lParam: start low, end high; end -1 means the end
constexpr UINT EM_GETMODIFY = 0x0408;
constexpr UINT EM_SETMODIFY = 0x0409;
constexpr UINT EM_REPLACESEL = 0x0412;  // lParam: far pointer to the new text
constexpr UINT EM_LIMITTEXT = 0x0415;   // wParam: the most characters, 0 for no limit
constexpr UINT EM_CANUNDO = 0x0416;
constexpr UINT EM_UNDO = 0x0417;        // the last change taken back; again, put back
constexpr UINT EM_EMPTYUNDOBUFFER = 0x041D;
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
constexpr UINT EN_MAXTEXT = 0x0501;
constexpr UINT EN_HSCROLL = 0x0601;

// List boxes
constexpr UINT LB_ADDSTRING = 0x0401;
constexpr UINT LB_INSERTSTRING = 0x0402;
constexpr UINT LB_DELETESTRING = 0x0403;
constexpr UINT LB_RESETCONTENT = 0x0405;
constexpr UINT LB_SETCURSEL = 0x0407;
constexpr UINT LB_GETCURSEL = 0x0409;
constexpr UINT LB_GETTEXT = 0x040A;
constexpr UINT LB_GETTEXTLEN = 0x040B;
constexpr UINT LB_GETCOUNT = 0x040C;
constexpr UINT LB_GETTOPINDEX = 0x040F;
constexpr UINT LB_FINDSTRING = 0x0410;
constexpr UINT LB_SETTABSTOPS = 0x0413;
constexpr UINT LB_GETHORIZONTALEXTENT = 0x0414;
constexpr UINT LB_SETHORIZONTALEXTENT = 0x0415;
constexpr UINT LB_SETTOPINDEX = 0x0418;
constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT LBN_SETFOCUS = 4;
constexpr UINT LBN_KILLFOCUS = 5;

// Combo boxes
constexpr UINT CB_GETEDITSEL = 0x0401;  // start in the low word, end in the high word
constexpr UINT CB_LIMITTEXT = 0x0402;
constexpr UINT CB_SETEDITSEL = 0x0403;  // lParam: start low, end high
constexpr UINT CB_ADDSTRING = 0x0404;
constexpr UINT CB_DELETESTRING = 0x0405;
constexpr UINT CB_GETCOUNT = 0x0407;
constexpr UINT CB_GETCURSEL = 0x0408;
constexpr UINT CB_GETLBTEXT = 0x0409;
constexpr UINT CB_GETLBTEXTLEN = 0x040A;
constexpr UINT CB_INSERTSTRING = 0x040B;
constexpr UINT CB_RESETCONTENT = 0x040C;
constexpr UINT CB_FINDSTRING = 0x040D;
constexpr UINT CB_SETCURSEL = 0x040F;
constexpr UINT CB_SHOWDROPDOWN = 0x0410;
constexpr UINT CB_GETDROPPEDSTATE = 0x0417;
constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_EDITUPDATE = 6;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;

// Buttons
constexpr UINT BM_GETCHECK = 0x0400;
constexpr UINT BM_SETCHECK = 0x0401;
constexpr UINT BM_GETSTATE = 0x0402;  // 0x0004 while pushed in, and the check in the low bits
constexpr UINT BM_SETSTATE = 0x0403;
constexpr UINT BM_SETSTYLE = 0x0404;
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_DOUBLECLICKED = 5;
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;

// Statics
constexpr UINT STM_SETICON = 0x0400;
constexpr UINT STM_GETICON = 0x0401;

// The dialog manager
constexpr UINT DM_GETDEFID = 0x0400;  // the default push button's id, DC_HASDEFID in the high word
constexpr UINT DM_SETDEFID = 0x0401;
constexpr WORD DC_HASDEFID = 0x534B;

// What a control wants of the keyboard (WM_GETDLGCODE)
constexpr UINT DLGC_WANTARROWS = 0x0001;
constexpr UINT DLGC_WANTTAB = 0x0002;
constexpr UINT DLGC_WANTALLKEYS = 0x0004;
constexpr UINT DLGC_HASSETSEL = 0x0008;
constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr UINT DLGC_RADIOBUTTON = 0x0040;
constexpr UINT DLGC_WANTCHARS = 0x0080;
constexpr UINT DLGC_STATIC = 0x0100;
constexpr UINT DLGC_BUTTON = 0x2000;

// Scroll bar requests (WM_HSCROLL, WM_VSCROLL)
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_ENDSCROLL = 8;

// GetWindowLong and GetWindowWord
constexpr INT GWL_STYLE = -16;
constexpr INT GWL_EXSTYLE = -20;
constexpr INT GWW_HINSTANCE = -6;
constexpr INT GWW_ID = -12;

// ---------------------------------------------------------------- message boxes

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;

constexpr INT IDOK = 1;
constexpr INT IDCANCEL = 2;
constexpr INT IDABORT = 3;
constexpr INT IDRETRY = 4;
constexpr INT IDIGNORE = 5;
constexpr INT IDYES = 6;
constexpr INT IDNO = 7;

// ---------------------------------------------------------------- stock objects and resources

constexpr INT WHITE_BRUSH = 0;
constexpr INT LTGRAY_BRUSH = 1;
constexpr INT GRAY_BRUSH = 2;
constexpr INT DKGRAY_BRUSH = 3;
constexpr INT BLACK_BRUSH = 4;
constexpr INT NULL_BRUSH = 5;
constexpr INT WHITE_PEN = 6;
constexpr INT BLACK_PEN = 7;
constexpr INT NULL_PEN = 8;
constexpr INT SYSTEM_FONT = 13;

constexpr WORD IDC_ARROW_ID = 32512;
constexpr WORD IDI_APPLICATION_ID = 32512;
#define IDC_ARROW MAKEINTRESOURCE(IDC_ARROW_ID)
constexpr WORD IDI_EXCLAMATION_ID = 32515;
#define IDI_APPLICATION MAKEINTRESOURCE(IDI_APPLICATION_ID)
#define IDI_EXCLAMATION MAKEINTRESOURCE(IDI_EXCLAMATION_ID)

// ---------------------------------------------------------------- KERNEL

HMODULE GetModuleHandle(LPCSTR moduleName);
INT GetModuleFileName(HINSTANCE instance, LPSTR fileName, INT size);
UINT GetNumTasks();
HTASK GetCurrentTask();
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);

// Profile files ("tivor.ini", "system.ini"; the Profile calls use WIN.INI).
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
INT GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                            INT size, LPCSTR fileName);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue);
INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// ---------------------------------------------------------------- strings

INT lstrlen(LPCSTR text);
INT lstrcmp(LPCSTR a, LPCSTR b);
INT lstrcmpi(LPCSTR a, LPCSTR b);
// Copies at most size-1 characters and always terminates (size >= 1).
LPSTR lstrcpyn(LPSTR dest, LPCSTR src, INT size);
LPSTR lstrcatn(LPSTR dest, LPCSTR src, INT size);

template <std::size_t N>
LPSTR lstrcpy(char (&dest)[N], LPCSTR src) {
    return lstrcpyn(dest, src, static_cast<INT>(N < 0x7FFF ? N : 0x7FFF));
}

template <std::size_t N>
LPSTR lstrcat(char (&dest)[N], LPCSTR src) {
    return lstrcatn(dest, src, static_cast<INT>(N < 0x7FFF ? N : 0x7FFF));
}

// wsprintf: the Windows formatter (%d %i %u %x %X %c %s, with '-', '0', '#', width,
// precision and the 'l' prefix).  Numbers without 'l' are 16-bit, as in a 16-bit
// program.  The arguments are typed, so a %s given a number prints nothing rather
// than reading a wild pointer.  The output is cut to the destination array.
class WsprintfArg {
public:
    WsprintfArg(int value) : number(value), text(nullptr), isText(false) {}
    WsprintfArg(long value) : number(static_cast<int32_t>(value)), text(nullptr), isText(false) {}
    WsprintfArg(unsigned value) : number(static_cast<int32_t>(value)), text(nullptr), isText(false) {}
    WsprintfArg(unsigned long value)
        : number(static_cast<int32_t>(value)), text(nullptr), isText(false) {}
    WsprintfArg(long long value)
        : number(static_cast<int32_t>(value)), text(nullptr), isText(false) {}
    WsprintfArg(unsigned long long value)
        : number(static_cast<int32_t>(value)), text(nullptr), isText(false) {}
    WsprintfArg(int16_t value) : number(value), text(nullptr), isText(false) {}
    WsprintfArg(uint16_t value) : number(value), text(nullptr), isText(false) {}
    WsprintfArg(char value) : number(static_cast<unsigned char>(value)), text(nullptr), isText(false) {}
    WsprintfArg(const char* value) : number(0), text(value), isText(true) {}
    int32_t number;
    const char* text;
    bool isText;
};

INT wvsprintfn(LPSTR dest, std::size_t size, LPCSTR format,
               std::initializer_list<WsprintfArg> args);

template <std::size_t N, typename... Args>
INT wsprintf(char (&dest)[N], LPCSTR format, Args... args) {
    return wvsprintfn(dest, N, format, {WsprintfArg(args)...});
}

// ---------------------------------------------------------------- files on numeric handles

// Open flags, as the C run-time of a 16-bit program took them.
constexpr UINT OPEN_READONLY = 0x0001;
constexpr UINT OPEN_READWRITE = 0x0002;
constexpr UINT OPEN_CREATE = 0x0100;
constexpr UINT OPEN_TRUNCATE = 0x0200;
constexpr UINT OPEN_UNTRANSLATED = 0x8000;

// Attribute bits of the DOS file system.
constexpr INT ATTR_READONLY = 0x01;
constexpr INT ATTR_HIDDEN = 0x02;
constexpr INT ATTR_SYSTEM = 0x04;
constexpr INT ATTR_VOLUME = 0x08;
constexpr INT ATTR_DIRECTORY = 0x10;
constexpr INT ATTR_ARCHIVE = 0x20;

// Paths are DOS paths, resolved as the profile files' are.  Results: a handle
// above 0, a count, a position, 0 for a done rename, delete, close or attribute
// change, or -1 for an error.  A read or write moves at most 0x7FFF bytes, so
// that its count fits the result.  A write of no bytes cuts the file at the
// current position, as under DOS.  A rename never replaces an existing file.
INT FileOpen(LPCSTR path, UINT flags);
INT FileClose(INT handle);
INT FileRead(INT handle, void* buffer, UINT count);
INT FileWrite(INT handle, const void* buffer, UINT count);
LONG FileSeek(INT handle, LONG offset, INT origin);  // origin 0 start, 1 here, 2 end
LONG FileLength(INT handle);                         // the position does not move
INT FileRename(LPCSTR from, LPCSTR to);
INT FileDelete(LPCSTR path);
INT FileGetAttributes(LPCSTR path);  // the ATTR_ bits, or -1
INT FileSetAttributes(LPCSTR path, INT attributes);

// Starts a program from a command line (no shell: the words become its
// arguments).  Above 31 is success.
UINT WinExec(LPCSTR commandLine, UINT showCommand);

// ---------------------------------------------------------------- USER

ATOM RegisterClass(const WNDCLASS* wndClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
HWND CreateWindow(LPCSTR className, LPCSTR windowName, LONG style, INT x, INT y, INT width,
                  INT height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
HTASK GetWindowTask(HWND window);
INT GetClassName(HWND window, LPSTR buffer, INT size);

BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LONG DispatchMessage(const MSG* msg);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(INT exitCode);

using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);
UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC timerFunc);
BOOL KillTimer(HWND window, UINT id);

BOOL ShowWindow(HWND window, INT cmdShow);
BOOL SetWindowPos(HWND window, HWND insertAfter, INT x, INT y, INT cx, INT cy, UINT flags);
void GetWindowRect(HWND window, RECT* rect);
void SetWindowText(HWND window, LPCSTR text);
INT GetWindowText(HWND window, LPSTR buffer, INT size);
INT GetWindowTextLength(HWND window);
void UpdateWindow(HWND window);

HWND GetDesktopWindow();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
HWND WindowFromPoint(POINT point);
void GetCursorPos(POINT* point);
// Returned unsigned so that a test against 0x8000 means what it meant with 16-bit ints.
UINT GetAsyncKeyState(INT virtualKey);

INT MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

// ---------------------------------------------------------------- beyond 3.1
//
// A launcher must come the moment it is called, and follow its settings as
// others change them.  Windows 3.1 left a program to poll for the one and
// never told it of the other; these are the calls and messages later Windows
// gave programs for both, as this platform keeps them.
//
// A hot key: `virtualKey` pressed anywhere with exactly the MOD_ keys in
// `modifiers` down posts WM_HOTKEY (wParam `id`, lParam the modifiers and the
// key) to `window`, and no other program sees the press.  FALSE when another
// program holds the combination.  A window's hot keys go with it.
constexpr UINT MOD_ALT = 0x0001;
constexpr UINT MOD_CONTROL = 0x0002;
constexpr UINT MOD_SHIFT = 0x0004;
BOOL RegisterHotKey(HWND window, INT id, UINT modifiers, UINT virtualKey);
BOOL UnregisterHotKey(HWND window, INT id);
// WM_WININICHANGE is also sent to every top-level window once another program
// has changed a profile file this program reads: lParam names the file as the
// program first named it ("tivor.ini").  WM_COPYDATA brings what another
// process asks of the program (tvr --menu), sent to the first window of the
// class the request names.

HMENU CreateMenu();
HMENU CreatePopupMenu();
// For MF_POPUP items `id` is the sub-menu's handle.
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// Destroys the menu and every sub-menu attached to it.
BOOL DestroyMenu(HMENU menu);
HMENU GetSystemMenu(HWND window, BOOL revert);
HMENU LoadMenu(HINSTANCE instance, LPCSTR menuName);
BOOL IsMenu(HMENU menu);
// A window's menu bar (0: none); the window owns the menu and destroys it with itself.
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);
void DrawMenuBar(HWND window);
INT GetMenuItemCount(HMENU menu);
// Tracks the pop-up until the user chooses or cancels; the choice reaches the
// owner afterwards as WM_COMMAND (WM_SYSCOMMAND for a system menu).
BOOL TrackPopupMenu(HMENU menu, UINT flags, INT x, INT y, INT reserved, HWND owner,
                    const RECT* rect);

BOOL ExitWindows(DWORD returnCode, UINT reserved);
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data);

HICON LoadIcon(HINSTANCE instance, LPCSTR iconName);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR cursorName);

HWND GetParent(HWND window);
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;
// A window's relatives: its first child (the topmost), its siblings in order, its owner.
HWND GetWindow(HWND window, UINT relation);
// Calls `enumFunc` with each top-level window, the front of the stacking order
// first, until it returns 0; windows made or destroyed meanwhile are not visited.
// Returns 0 when the callback stopped it.
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
BOOL EnumWindows(WNDENUMPROC enumFunc, LPARAM lParam);
BOOL IsChild(HWND parent, HWND window);
INT GetDlgCtrlID(HWND window);
LONG GetWindowLong(HWND window, INT index);
LONG SetWindowLong(HWND window, INT index, LONG value);
WORD GetWindowWord(HWND window, INT index);
// The client area, with 0, 0 at its top-left corner.
void GetClientRect(HWND window, RECT* rect);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);
BOOL MoveWindow(HWND window, INT x, INT y, INT width, INT height, BOOL repaint);
// Disabling a window takes the focus out of it; it gets no mouse or keyboard input.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
// The first top-level window of the class (and with that title, unless null), or 0.
HWND FindWindow(LPCSTR className, LPCSTR windowName);

// The keyboard focus: the window that gets keys.  Both windows are told
// (WM_KILLFOCUS, WM_SETFOCUS).  Returns the window that had it.
HWND SetFocus(HWND window);
HWND GetFocus();
// Mouse input goes to the capturing window, wherever the cursor is, until released.
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
// As GetAsyncKeyState, without the pressed-since bit: 0x8000 while the key is down.
UINT GetKeyState(INT virtualKey);

// Dialogs.  A dialog procedure returns TRUE for a message it handled.
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
// A program's callbacks need no thunks here: the instance is the procedure itself.
template <typename Procedure>
Procedure MakeProcInstance(Procedure procedure, HINSTANCE) {
    return procedure;
}
template <typename Procedure>
void FreeProcInstance(Procedure) {}

// Runs the dialog made from the template `templateName` until EndDialog; the
// owner is disabled meanwhile.  Returns EndDialog's result, or -1 when the
// dialog could not be made.
INT DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc);
void EndDialog(HWND dialog, INT result);
HWND GetDlgItem(HWND dialog, INT id);
void SetDlgItemText(HWND dialog, INT id, LPCSTR text);
INT GetDlgItemText(HWND dialog, INT id, LPSTR buffer, INT size);
void SetDlgItemInt(HWND dialog, INT id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, INT id, BOOL* translated, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND dialog, INT id, UINT message, WPARAM wParam, LPARAM lParam);
void CheckDlgButton(HWND dialog, INT id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, INT id);
// Checks `check` and clears the other radio buttons from `first` to `last`.
void CheckRadioButton(HWND dialog, INT first, INT last, INT check);
// The child under a point of the parent's client area (hidden and disabled ones
// too), the parent itself when none is, 0 outside the parent.
HWND ChildWindowFromPoint(HWND parent, POINT point);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Handles the dialog keyboard (Tab, arrows, Enter, Escape, mnemonics) for a
// message meant for the dialog or one of its controls; TRUE when it did.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
// Dialog units to pixels, in place.
void MapDialogRect(HWND dialog, RECT* rect);
// The average character width in the low word and the height in the high word.
LONG GetDialogBaseUnits();

// ---------------------------------------------------------------- clipboard and global memory

using HGLOBAL = HANDLE;
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// Blocks of memory behind handles.  A block stays where it is while locked;
// the address is only good until the matching GlobalUnlock.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
HGLOBAL GlobalFree(HGLOBAL memory);  // 0 when freed
DWORD GlobalSize(HGLOBAL memory);

constexpr UINT CF_TEXT = 1;

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The clipboard takes the block: the program must not use or free it afterwards.
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);

// ---------------------------------------------------------------- GDI

// Colours are 0x00BBGGRR.
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
           (static_cast<COLORREF>(blue) << 16);
}
constexpr BYTE GetRValue(COLORREF colour) { return static_cast<BYTE>(colour & 0xFF); }
constexpr BYTE GetGValue(COLORREF colour) { return static_cast<BYTE>((colour >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF colour) { return static_cast<BYTE>((colour >> 16) & 0xFF); }

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

struct TEXTMETRIC {
    INT tmHeight;
    INT tmAscent;
    INT tmDescent;
    INT tmInternalLeading;
    INT tmExternalLeading;
    INT tmAveCharWidth;
    INT tmMaxCharWidth;
    INT tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    INT tmOverhang;
    INT tmDigitizedAspectX;
    INT tmDigitizedAspectY;
};

constexpr INT TRANSPARENT = 1;
constexpr INT OPAQUE = 2;

constexpr INT PS_SOLID = 0;
constexpr INT PS_DASH = 1;
constexpr INT PS_DOT = 2;
constexpr INT PS_NULL = 5;

constexpr INT FW_BOLD = 700;

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// System colours of the standard Windows 3.1 scheme; a class background may be
// one of these plus 1 instead of a brush, as in Windows.
constexpr INT COLOR_SCROLLBAR = 0;
constexpr INT COLOR_BACKGROUND = 1;
constexpr INT COLOR_ACTIVECAPTION = 2;
constexpr INT COLOR_INACTIVECAPTION = 3;
constexpr INT COLOR_MENU = 4;
constexpr INT COLOR_WINDOW = 5;
constexpr INT COLOR_WINDOWFRAME = 6;
constexpr INT COLOR_MENUTEXT = 7;
constexpr INT COLOR_WINDOWTEXT = 8;
constexpr INT COLOR_CAPTIONTEXT = 9;
constexpr INT COLOR_ACTIVEBORDER = 10;
constexpr INT COLOR_INACTIVEBORDER = 11;
constexpr INT COLOR_APPWORKSPACE = 12;
constexpr INT COLOR_HIGHLIGHT = 13;
constexpr INT COLOR_HIGHLIGHTTEXT = 14;
constexpr INT COLOR_BTNFACE = 15;
constexpr INT COLOR_BTNSHADOW = 16;
constexpr INT COLOR_GRAYTEXT = 17;
constexpr INT COLOR_BTNTEXT = 18;
constexpr INT COLOR_INACTIVECAPTIONTEXT = 19;
constexpr INT COLOR_BTNHIGHLIGHT = 20;
DWORD GetSysColor(INT index);

HGDIOBJ GetStockObject(INT object);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(INT style, INT width, COLORREF colour);

// A window's device context draws on its part of its top-level window's
// surface, with 0, 0 at the window's top-left corner.
HDC GetDC(HWND window);
INT ReleaseDC(HWND window, HDC dc);
// Asks for WM_PAINT: the rectangle (null: the whole window) joins the update region.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);

INT FillRect(HDC dc, const RECT* rect, HBRUSH brush);
INT FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outlined with the pen and filled with the brush; right and bottom excluded.
BOOL Rectangle(HDC dc, INT left, INT top, INT right, INT bottom);
DWORD MoveTo(HDC dc, INT x, INT y);  // the previous position, x in the low word
BOOL LineTo(HDC dc, INT x, INT y);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
INT SetBkMode(HDC dc, INT mode);
BOOL TextOut(HDC dc, INT x, INT y, LPCSTR text, INT count);
// count -1: up to the terminating NUL.  Returns the height of the text.
INT DrawText(HDC dc, LPCSTR text, INT count, RECT* rect, UINT format);
DWORD GetTextExtent(HDC dc, LPCSTR text, INT count);  // width low, height high
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
BOOL DrawIcon(HDC dc, INT x, INT y, HICON icon);

// ---------------------------------------------------------------- COMMDLG

using LPOFNHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;  // pairs of description and pattern, each NUL-ended, then a NUL
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;  // 1 for the first pair
    LPSTR lpstrFile;     // the initial name in, the chosen path out
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;  // the chosen file's name without its directory
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    UINT nFileOffset;
    UINT nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
};

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// Shows the Open dialog; TRUE when the user chose a file, FALSE when cancelled.
BOOL GetOpenFileName(OPENFILENAME* openFileName);

// ---------------------------------------------------------------- SHELL

// Opens (the only verb) a program, or a document with its associated program.
// Results above 32 are success; 2 file not found, 31 no association.
HINSTANCE ShellExecute(HWND parent, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                       LPCSTR directory, INT showCommand);

void DragAcceptFiles(HWND window, BOOL accept);
// With index 0xFFFF: the number of files dropped.  Otherwise copies the file's
// name, cut to the buffer, and returns its length.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
BOOL DragQueryPoint(HDROP drop, POINT* point);
void DragFinish(HDROP drop);

// ---------------------------------------------------------------- the program's entry point

// Supplied by the program; the platform's loader calls it once per started copy.
INT WinMain(HINSTANCE hinstCurrent, HINSTANCE hinstPrevious, LPSTR lpszCmdLine, INT nCmdShow);
