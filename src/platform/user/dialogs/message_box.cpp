// Message boxes: a small dialog made on the spot, with the text, the icon the
// style asks for and a row of buttons.  A session may have set an answer aside
// for the next box; the box then answers at once without showing.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/text/font.h"
#include "platform/gdi/painter.h"
#include "platform/machine/host.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/windows/monitors.h"
#include "platform/user/windows/windows.h"

namespace {

constexpr int kMargin = 12;           // pixels around and between the parts
constexpr int kButtonWidth = 40;      // dialog units
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 8;
constexpr int kLongestLine = 400;     // pixels before the text wraps
constexpr int kIconSize = 32;

struct Button {
    INT id;
    const char* text;
};

std::vector<Button> buttonsOf(UINT style) {
    switch (style & 0x000F) {
        case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
        default: return {{IDOK, "OK"}};
    }
}

size_t defaultIndex(UINT style, size_t count) {
    size_t index = (style >> 8) & 0x000F;
    return index < count ? index : 0;
}

// The text as it will show: lines broken where it says, and where they grow too long.
std::vector<std::string> wrap(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        std::string line;
        size_t i = 0;
        while (i <= paragraph.size()) {
            size_t space = paragraph.find(' ', i);
            std::string word = paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
            std::string joined = line.empty() ? word : line + " " + word;
            if (!line.empty() && gdi::textWidth(joined) > kLongestLine) {
                lines.push_back(line);
                line = word;
            } else {
                line = joined;
            }
            // A word too long for a line of its own is broken where the line ends.
            while (gdi::textWidth(line) > kLongestLine) {
                size_t fits = 1;
                while (fits < line.size() && gdi::textWidth(line.substr(0, fits + 1)) <= kLongestLine) ++fits;
                lines.push_back(line.substr(0, fits));
                line.erase(0, fits);
            }
            if (space == std::string::npos) break;
            i = space + 1;
        }
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

int toUnitsX(int pixels) {
    int unit = gdi::Font::system().metrics().averageCharWidth;
    return (pixels * 4 + unit - 1) / unit;
}

int toUnitsY(int pixels) {
    int unit = gdi::Font::system().metrics().height;
    return (pixels * 8 + unit - 1) / unit;
}

// The box for a monitor: its place is from the monitor's corner.
res::DialogTemplate boxTemplate(const std::string& text, const std::string& caption, UINT style,
                                const std::vector<Button>& buttons, const RECT& monitor) {
    auto lines = wrap(text);
    // The box keeps to its monitor: text beyond what it can show is left out.
    int monitorWidth = monitor.right - monitor.left, monitorHeight = monitor.bottom - monitor.top;
    size_t mostLines = static_cast<size_t>(std::max(1, (monitorHeight - 100) / gdi::Font::system().metrics().height));
    if (lines.size() > mostLines) lines.resize(mostLines);
    int textWidth = 0;
    for (const auto& line : lines) textWidth = std::max(textWidth, gdi::textWidth(line, false));
    int textHeight = static_cast<int>(lines.size()) * gdi::Font::system().metrics().height;
    bool hasIcon = (style & 0x00F0) == MB_ICONEXCLAMATION;

    res::DialogTemplate box;
    box.name = res::ResourceName::fromText("MessageBox");
    box.style = static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_ABSALIGN);
    box.caption = caption;
    int textX = kMargin + (hasIcon ? kIconSize + kMargin : 0);
    int textY = kMargin + (hasIcon && textHeight < kIconSize ? (kIconSize - textHeight) / 2 : 0);
    int bodyHeight = std::max(textHeight, hasIcon ? kIconSize : 0);
    int buttonsWidth = static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    box.cx = static_cast<INT>(std::max(toUnitsX(textX + textWidth + kMargin), buttonsWidth + 2 * toUnitsX(kMargin)));
    int buttonsY = toUnitsY(kMargin + bodyHeight + kMargin);
    box.cy = static_cast<INT>(buttonsY + kButtonHeight + toUnitsY(kMargin / 2) + 2);
    if (hasIcon)
        box.controls.push_back({"Static", "#32515", -1, static_cast<INT>(toUnitsX(kMargin)),
                                static_cast<INT>(toUnitsY(kMargin)), static_cast<INT>(toUnitsX(kIconSize)),
                                static_cast<INT>(toUnitsY(kIconSize)),
                                static_cast<DWORD>(WS_VISIBLE | SS_ICON)});
    box.controls.push_back({"Static", text, -1, static_cast<INT>(toUnitsX(textX)),
                            static_cast<INT>(toUnitsY(textY)), static_cast<INT>(toUnitsX(textWidth) + 2),
                            static_cast<INT>(toUnitsY(textHeight)),
                            static_cast<DWORD>(WS_VISIBLE | SS_LEFT | SS_NOPREFIX)});
    int x = (box.cx - buttonsWidth) / 2;
    size_t defaultButton = defaultIndex(style, buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        DWORD kind = i == defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        DWORD group = i == 0 ? WS_GROUP : 0;
        box.controls.push_back({"Button", buttons[i].text, buttons[i].id, static_cast<INT>(x),
                                static_cast<INT>(buttonsY), kButtonWidth, kButtonHeight,
                                static_cast<DWORD>(WS_VISIBLE | WS_TABSTOP) | group | kind});
        x += kButtonWidth + kButtonGap;
    }
    // Message boxes come up in the middle of the monitor.
    box.x = static_cast<INT>(std::max(0, toUnitsX(monitorWidth) - box.cx) / 2);
    box.y = static_cast<INT>(std::max(0, toUnitsY(monitorHeight) - box.cy - toUnitsY(20)) / 2);
    return box;
}

struct Box {
    std::vector<Button> buttons;
    INT defaultId;
};

std::map<HWND, const Box*> boxes;
// The box being made, for its procedure to take at WM_INITDIALOG.
const Box* opening = nullptr;

bool hasButton(const Box& box, INT id) {
    return std::any_of(box.buttons.begin(), box.buttons.end(), [&](const Button& b) { return b.id == id; });
}

BOOL boxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            const Box* box = std::exchange(opening, nullptr);
            if (!box) return FALSE;
            boxes[dialog] = box;
            SetFocus(GetDlgItem(dialog, box->defaultId));
            return FALSE;
        }
        case WM_COMMAND: {
            auto found = boxes.find(dialog);
            if (found == boxes.end()) return FALSE;
            auto id = static_cast<INT>(wParam);
            // Escape answers Cancel, or OK in a box that has only OK.
            if (id == IDCANCEL && !hasButton(*found->second, IDCANCEL) &&
                found->second->buttons.size() == 1)
                id = IDOK;
            if (hasButton(*found->second, id)) EndDialog(dialog, id);
            return TRUE;
        }
        case WM_DESTROY:
            boxes.erase(dialog);
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

INT MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    Box box{buttonsOf(style), 0};
    box.defaultId = box.buttons[defaultIndex(style, box.buttons.size())].id;
    std::string shownCaption = caption ? caption : "Error";
    std::optional<int> preset;
    if (host::installed()) preset = host::current().presetMessageBoxAnswer();
    INT answer = box.defaultId;
    // An answer set aside for the box answers it without showing it; one the
    // box has no button for cannot be given, and its default stands.
    if (preset) {
        if (hasButton(box, static_cast<INT>(*preset))) answer = static_cast<INT>(*preset);
    } else {
        res::DialogTemplate made = boxTemplate(text ? text : "", shownCaption, style, box.buttons,
                                               user::monitorFor(owner));
        opening = &box;
        INT result = user::dialogs::run(made, 0, owner, boxProc, 0, true, box.defaultId);
        opening = nullptr;
        if (hasButton(box, result)) answer = result;
    }
    if (host::installed())
        host::current().journal(host::JournalEntry("messagebox")
                                    .number("owner", owner)
                                    .text("text", text ? text : "")
                                    .text("caption", shownCaption)
                                    .number("style", style)
                                    .number("answer", answer));
    return answer;
}
