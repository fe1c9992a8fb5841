// The edit field's window procedure.  Each field's state lives here, keyed by its
// window; the text and selection are an EditText, their place on screen a
// TextLayout.
//
// A field without ES_AUTOHSCROLL takes only as much text as it can show; with
// it, the text slides sideways to keep the caret in view.
#include "platform/user/controls/edit/edit.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/device_contexts.h"
#include "platform/gdi/text/font.h"
#include "platform/gdi/painter.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/edit/edit_layout.h"
#include "platform/user/controls/edit/edit_text.h"
#include "platform/user/controls/typed_bytes.h"

namespace user::controls {

namespace {

constexpr size_t kDefaultLimit = 30000;
// Positions travel in 16-bit words (EM_GETSEL), so no text is longer.
constexpr size_t kLongestText = 0xFFFE;
// Between the border and the text, on either side.
constexpr int kMargin = 2;
constexpr gdi::Colour kNavy = 0x000080;

// The field as it was before its last change, for EM_UNDO.
struct Before {
    std::string bytes;
    size_t anchor = 0;
    size_t caret = 0;
};

struct Edit {
    EditText text;
    TypedBytes typing;  // a character whose bytes are still arriving
    std::optional<Before> undo;
    // The last change was typing at the caret: more typing is the same change,
    // undone in one step as a person expects.
    bool typingRun = false;
    size_t limit = kDefaultLimit;
    bool modified = false;
    bool focused = false;
    bool dragging = false;
    int scroll = 0;  // pixels of text hidden beyond the left edge
};

std::map<HWND, Edit> edits;

Edit* editOf(HWND window) {
    auto found = edits.find(window);
    return found == edits.end() ? nullptr : &found->second;
}

LONG styleOf(HWND window) { return GetWindowLong(window, GWL_STYLE); }

bool scrolls(HWND window) { return (styleOf(window) & ES_AUTOHSCROLL) != 0; }

bool isDown(INT key) { return (GetKeyState(key) & 0x8000) != 0; }

INT signedWord(WORD word) { return static_cast<INT>(word); }

// ------------------------------------------------------------ where things are

// The line the text sits on, inside the border and the margins, in the middle.
gdi::Rect textArea(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    int border = (styleOf(window) & WS_BORDER) ? 1 : 0;
    int lineHeight = gdi::Font::system().metrics().height;
    int top = std::max(border, (client.bottom - lineHeight) / 2);
    return {border + kMargin, top, client.right - border - kMargin, top + lineHeight};
}

// The caret at the end of the text must still be inside the field.
bool fits(HWND window, std::string_view bytes) {
    return gdi::textWidth(bytes) < textArea(window).width();
}

void keepCaretVisible(HWND window, Edit& edit) {
    if (!scrolls(window)) {
        edit.scroll = 0;
        return;
    }
    TextLayout layout(edit.text.bytes());
    int room = std::max(1, textArea(window).width());
    int caret = layout.xOf(edit.text.caret());
    if (caret < edit.scroll) edit.scroll = caret;
    if (caret > edit.scroll + room - 1) edit.scroll = caret - room + 1;
    // Text that shrank comes back into view rather than leaving blank space.
    edit.scroll = std::max(0, std::min(edit.scroll, layout.width() - room + 1));
}

size_t positionNearest(HWND window, const Edit& edit, INT x) {
    return TextLayout(edit.text.bytes()).positionNearest(x - textArea(window).left + edit.scroll);
}

size_t characterAt(HWND window, const Edit& edit, INT x) {
    return TextLayout(edit.text.bytes()).characterAt(x - textArea(window).left + edit.scroll);
}

void redraw(HWND window) { InvalidateRect(window, nullptr, FALSE); }

// ------------------------------------------------------------ changing the text

// The parent hears of every change, before and after it is shown.  It may do
// anything meanwhile, even destroy the field: nothing here touches it afterwards.
void textChanged(HWND window, Edit& edit) {
    keepCaretVisible(window, edit);
    notifyParent(window, EN_UPDATE);
    redraw(window);
    notifyParent(window, EN_CHANGE);
}

// As much of `insertion`, from its start, as fits between the text around the
// selection in the field's width.
std::string_view widestFitting(HWND window, const EditText& text, std::string_view insertion) {
    std::string before = text.bytes().substr(0, text.selectionStart());
    std::string after = text.bytes().substr(text.selectionEnd());
    auto fitsWith = [&](size_t bytes) {
        return fits(window, before + std::string(insertion.substr(0, bytes)) + after);
    };
    std::vector<size_t> ends = characterStarts(insertion);
    ends.push_back(insertion.size());
    // The widths grow with every character, so the last end that fits is found by halving.
    // ends[0] is 0: inserting nothing is where the search starts from.
    size_t low = 0, high = ends.size();
    while (high - low > 1) {
        size_t middle = (low + high) / 2;
        if (fitsWith(ends[middle]))
            low = middle;
        else
            high = middle;
    }
    return insertion.substr(0, ends[low]);
}

// Puts `insertion` in place of the selection, as much of it as the limits let
// in; EN_MAXTEXT tells the parent when some was left out.  `typed`: a person
// typed it, so it joins the typing just before it for EM_UNDO.
void replaceSelection(HWND window, Edit& edit, std::string_view insertion, bool typed = false) {
    EditText& text = edit.text;
    size_t kept = text.length() - (text.selectionEnd() - text.selectionStart());
    size_t limit = std::min(edit.limit, kLongestText);
    std::string_view accepted = cutToCharacters(insertion, limit > kept ? limit - kept : 0);
    if (!scrolls(window)) accepted = widestFitting(window, text, accepted);
    bool refused = accepted.size() < insertion.size();
    if (!accepted.empty() || text.hasSelection()) {
        if (!(typed && edit.typingRun))
            edit.undo = Before{text.bytes(), text.anchor(), text.caret()};
        edit.typingRun = typed;
        text.replaceSelection(accepted);
        edit.modified = true;
        textChanged(window, edit);
    }
    if (refused) notifyParent(window, EN_MAXTEXT);
}

// Removes the selection or, with none, the character on one side of the caret.
void deleteCharacter(HWND window, Edit& edit, bool forward) {
    EditText& text = edit.text;
    if (!text.hasSelection()) {
        size_t caret = text.caret();
        text.select(forward ? text.nextCharacter(caret) : text.previousCharacter(caret), caret);
    }
    replaceSelection(window, edit, "");
}

void setText(HWND window, Edit& edit, const char* bytes) {
    std::string text = bytes ? std::string(bytes, strnlen(bytes, kLongestText)) : std::string();
    edit.text.setText(std::move(text));
    edit.modified = false;
    edit.undo.reset();
    edit.typingRun = false;
    // Half a character typed before the program replaced the text is not
    // the new text's.
    edit.typing.flush();
    textChanged(window, edit);
}

// Takes back the last change; undoing again puts it back, as in Windows.
bool undo(HWND window, Edit& edit) {
    if (!edit.undo) return false;
    Before now{edit.text.bytes(), edit.text.anchor(), edit.text.caret()};
    edit.text.setText(std::move(edit.undo->bytes));
    edit.text.select(edit.undo->anchor, edit.undo->caret);
    edit.undo = std::move(now);
    edit.typingRun = false;
    edit.modified = true;
    textChanged(window, edit);
    return true;
}

// Any move of the caret ends a run of typing.
void caretMoved(Edit& edit) { edit.typingRun = false; }

// ------------------------------------------------------------ the clipboard

void copySelection(HWND window, const Edit& edit) {
    if (!edit.text.hasSelection()) return;
    std::string selected(edit.text.selected());
    if (!OpenClipboard(window)) return;
    EmptyClipboard();
    HGLOBAL block =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(selected.size() + 1));
    if (auto* bytes = static_cast<char*>(GlobalLock(block))) {
        std::memcpy(bytes, selected.c_str(), selected.size() + 1);
        GlobalUnlock(block);
        if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
    } else {
        GlobalFree(block);
    }
    CloseClipboard();
}

// The clipboard's text up to its first line break: a field holds one line.
std::string clipboardLine(HWND window) {
    if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(window)) return {};
    std::string text;
    HGLOBAL block = GetClipboardData(CF_TEXT);
    if (const auto* bytes = static_cast<const char*>(GlobalLock(block))) {
        auto size = static_cast<size_t>(GlobalSize(block));
        text.assign(bytes, std::find(bytes, bytes + size, '\0'));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text.substr(0, text.find_first_of("\r\n"));
}

// ------------------------------------------------------------ the keyboard

void moveCaret(HWND window, Edit& edit, WPARAM key) {
    EditText& text = edit.text;
    bool extend = isDown(VK_SHIFT);
    bool byWord = isDown(VK_CONTROL);
    size_t caret = text.caret();
    std::optional<size_t> to;
    switch (key) {
        case VK_LEFT:
            // Without Shift, an arrow first puts the caret at that end of the selection.
            if (text.hasSelection() && !extend)
                to = text.selectionStart();
            else
                to = byWord ? text.previousWord(caret) : text.previousCharacter(caret);
            break;
        case VK_RIGHT:
            if (text.hasSelection() && !extend)
                to = text.selectionEnd();
            else
                to = byWord ? text.nextWord(caret) : text.nextCharacter(caret);
            break;
        case VK_HOME: to = 0; break;
        case VK_END: to = text.length(); break;
        default: return;
    }
    text.moveCaret(*to, extend);
    caretMoved(edit);
    keepCaretVisible(window, edit);
    redraw(window);
}

// What typing began but never finished goes in as the bytes it is.  False
// when the parent, told of that change, destroyed the field.
bool flushTyping(HWND window, Edit& edit) {
    std::string rest = edit.typing.flush();
    if (rest.empty()) return true;
    replaceSelection(window, edit, rest, true);
    return editOf(window) != nullptr;
}

void keyDown(HWND window, Edit& edit, WPARAM key) {
    if (!flushTyping(window, edit)) return;
    switch (key) {
        case VK_DELETE:
            if (isDown(VK_SHIFT))
                SendMessage(window, WM_CUT, 0, 0);
            else
                deleteCharacter(window, edit, true);
            return;
        case VK_INSERT:
            if (isDown(VK_SHIFT))
                SendMessage(window, WM_PASTE, 0, 0);
            else if (isDown(VK_CONTROL))
                SendMessage(window, WM_COPY, 0, 0);
            return;
        default: moveCaret(window, edit, key);
    }
}

// Control and a letter, translated, give the letter's control code: these are
// the editing shortcuts every desktop has, beside Windows 3.1's Shift+Delete,
// Ctrl+Insert and Shift+Insert.  No other control code types anything.
constexpr unsigned char kSelectAll = 'A' - '@';
constexpr unsigned char kCopy = 'C' - '@';
constexpr unsigned char kBackspace = 'H' - '@';
constexpr unsigned char kPaste = 'V' - '@';
constexpr unsigned char kCut = 'X' - '@';
constexpr unsigned char kUndo = 'Z' - '@';

void character(HWND window, Edit& edit, WPARAM code) {
    auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x20 && byte != 0x7F) {
        std::string typed = edit.typing.take(byte);
        if (!typed.empty()) replaceSelection(window, edit, typed, true);
        return;
    }
    if (!flushTyping(window, edit)) return;
    switch (byte) {
        case kBackspace: deleteCharacter(window, edit, false); return;
        case kSelectAll:
            edit.text.select(0, edit.text.length());
            caretMoved(edit);
            keepCaretVisible(window, edit);
            redraw(window);
            return;
        case kCopy: SendMessage(window, WM_COPY, 0, 0); return;
        case kPaste: SendMessage(window, WM_PASTE, 0, 0); return;
        case kCut: SendMessage(window, WM_CUT, 0, 0); return;
        case kUndo: SendMessage(window, WM_UNDO, 0, 0); return;
        default: return;
    }
}

// ------------------------------------------------------------ the mouse

void buttonDown(HWND window, LPARAM at) {
    // Taking the focus selects everything; the click then puts the caret where it is.
    if (GetFocus() != window) SetFocus(window);
    Edit* edit = editOf(window);
    if (!edit || GetFocus() != window) return;
    if (!flushTyping(window, *edit)) return;
    caretMoved(*edit);
    edit->text.moveCaret(positionNearest(window, *edit, signedWord(LOWORD(static_cast<DWORD>(at)))),
                         isDown(VK_SHIFT));
    edit->dragging = true;
    SetCapture(window);
    keepCaretVisible(window, *edit);
    redraw(window);
}

void drag(HWND window, Edit& edit, LPARAM at) {
    if (!edit.dragging) return;
    size_t to = positionNearest(window, edit, signedWord(LOWORD(static_cast<DWORD>(at))));
    if (to == edit.text.caret()) return;
    edit.text.moveCaret(to, true);
    keepCaretVisible(window, edit);
    redraw(window);
}

void endDrag(HWND window, Edit& edit) {
    if (!edit.dragging) return;
    edit.dragging = false;
    if (GetCapture() == window) ReleaseCapture();
}

void doubleClick(HWND window, Edit& edit, LPARAM at) {
    auto [start, end] =
        edit.text.wordAt(characterAt(window, edit, signedWord(LOWORD(static_cast<DWORD>(at)))));
    edit.text.select(start, end);
    caretMoved(edit);
    keepCaretVisible(window, edit);
    redraw(window);
}

// ------------------------------------------------------------ focus

void gainFocus(HWND window, Edit& edit) {
    edit.focused = true;
    edit.text.select(0, edit.text.length());
    caretMoved(edit);
    keepCaretVisible(window, edit);
    redraw(window);
    notifyParent(window, EN_SETFOCUS);
}

void loseFocus(HWND window, Edit& edit) {
    if (!flushTyping(window, edit)) return;
    edit.focused = false;
    endDrag(window, edit);
    redraw(window);
    notifyParent(window, EN_KILLFOCUS);
}

// ------------------------------------------------------------ painting

void draw(gdi::Painter& painter, HWND window, const Edit& edit) {
    RECT client;
    GetClientRect(window, &client);
    LONG style = styleOf(window);
    bool enabled = !(style & WS_DISABLED);
    painter.fillRect({0, 0, client.right, client.bottom}, gdi::kWhite);
    if (style & WS_BORDER) painter.frameRect({0, 0, client.right, client.bottom}, gdi::kBlack);

    gdi::Rect area = textArea(window);
    gdi::Painter line = painter.within(area);
    const EditText& text = edit.text;
    TextLayout layout(text.bytes());
    int origin = area.left - edit.scroll;
    gdi::Colour ink = enabled ? gdi::kBlack : gdi::kDarkGrey;
    bool showSelection = enabled && text.hasSelection() && (edit.focused || (style & ES_NOHIDESEL));

    // The line is laid out and drawn whole, never in pieces: letters that join
    // must join across a selection's ends.  The selection is each selected
    // character's span in navy, with the line drawn again in white inside it.
    gdi::ShownText shown{layout.characters(), std::nullopt};
    line.text(origin, area.top, shown, ink);
    if (showSelection) {
        for (const gdi::Rect& span : layout.spansOf(text.selectionStart(), text.selectionEnd(),
                                                    origin, area.top, area.bottom)) {
            line.fillRect(span, kNavy);
            line.within(span).text(origin, area.top, shown, gdi::kWhite);
        }
    }

    if (edit.focused && enabled) {
        int x = origin + layout.xOf(text.caret());
        line.fillRect({x, area.top, x + 1, area.bottom}, gdi::kBlack);
    }
}

void paint(HWND window, const Edit& edit) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (auto painter = gdi::painterOf(dc)) draw(*painter, window, edit);
    EndPaint(window, &ps);
}

// ------------------------------------------------------------ program requests

LRESULT getText(const Edit& edit, WPARAM size, LPARAM buffer) {
    auto* bytes = static_cast<char*>(FarAddress(buffer));
    if (!bytes || size == 0) return 0;
    size_t count = std::min(edit.text.length(), static_cast<size_t>(size) - 1);
    std::memcpy(bytes, edit.text.bytes().data(), count);
    bytes[count] = '\0';
    return static_cast<LRESULT>(count);
}

void setSelection(HWND window, Edit& edit, LPARAM range) {
    WORD start = LOWORD(static_cast<DWORD>(range));
    WORD end = HIWORD(static_cast<DWORD>(range));
    // A start of -1 takes the selection away and leaves the caret.
    if (start == 0xFFFF)
        edit.text.moveCaret(edit.text.caret(), false);
    else
        edit.text.select(start, end);  // an end of -1 is past any text: the end
    caretMoved(edit);
    keepCaretVisible(window, edit);
    redraw(window);
}

LRESULT created(HWND window, WPARAM wParam, LPARAM lParam) {
    // A window of an ended session may have gone without its last message.
    Edit& edit = edits[window] = Edit{};
    const auto* create = static_cast<const CREATESTRUCT*>(FarAddress(lParam));
    const char* name = create ? create->lpszName : nullptr;
    edit.text.setText(name ? std::string(name, strnlen(name, kLongestText)) : std::string());
    return DefWindowProc(window, WM_NCCREATE, wParam, lParam);
}

}  // namespace

LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return created(window, wParam, lParam);
    Edit* found = editOf(window);
    if (!found) return DefWindowProc(window, message, wParam, lParam);
    Edit& edit = *found;
    switch (message) {
        case WM_NCDESTROY:
            edits.erase(window);
            return DefWindowProc(window, message, wParam, lParam);
        case WM_PAINT: paint(window, edit); return 0;
        case WM_ERASEBKGND: return 1;  // painting covers it all
        case WM_SIZE:
            keepCaretVisible(window, edit);
            redraw(window);
            return 0;
        case WM_ENABLE: redraw(window); return 0;
        case WM_SETFOCUS: gainFocus(window, edit); return 0;
        case WM_KILLFOCUS: loseFocus(window, edit); return 0;
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;

        case WM_LBUTTONDOWN: buttonDown(window, lParam); return 0;
        case WM_MOUSEMOVE: drag(window, edit, lParam); return 0;
        case WM_LBUTTONUP:
        case WM_CANCELMODE: endDrag(window, edit); return 0;
        case WM_LBUTTONDBLCLK: doubleClick(window, edit, lParam); return 0;
        case WM_KEYDOWN: keyDown(window, edit, wParam); return 0;
        case WM_CHAR: character(window, edit, wParam); return 0;

        case WM_CUT:
            copySelection(window, edit);
            replaceSelection(window, edit, "");
            return 0;
        case WM_COPY: copySelection(window, edit); return 0;
        case WM_PASTE: replaceSelection(window, edit, clipboardLine(window)); return 0;
        case WM_CLEAR: replaceSelection(window, edit, ""); return 0;
        case WM_UNDO:
        case EM_UNDO: return undo(window, edit) ? TRUE : FALSE;
        case EM_CANUNDO: return edit.undo ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER: edit.undo.reset(); return 0;

        case WM_SETTEXT:
            setText(window, edit, static_cast<const char*>(FarAddress(lParam)));
            return TRUE;
        case WM_GETTEXT: return getText(edit, wParam, lParam);
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(edit.text.length());
        case EM_GETSEL:
            return MAKELONG(static_cast<WORD>(edit.text.selectionStart()),
                            static_cast<WORD>(edit.text.selectionEnd()));
        case EM_SETSEL: setSelection(window, edit, lParam); return TRUE;
        case EM_REPLACESEL: {
            const auto* text = static_cast<const char*>(FarAddress(lParam));
            if (text)
                replaceSelection(window, edit, std::string(text, strnlen(text, kLongestText)));
            return 0;
        }
        case EM_LIMITTEXT: edit.limit = wParam ? wParam : kDefaultLimit; return 0;
        case EM_GETMODIFY: return edit.modified ? TRUE : FALSE;
        case EM_SETMODIFY: edit.modified = wParam != 0; return 0;
        default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace user::controls
