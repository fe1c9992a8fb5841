// The scripts of headless sessions: one command per line, what a person did.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace headless {

struct StartCommand { std::string commandLine; };
// Another program, its window in a size state (an SW_ command), and with
// `owning` a second top-level window that the first owns.
struct TaskCommand {
    std::string moduleName;
    int show = 1;
    bool owning = false;
};
struct WaitCommand { uint32_t milliseconds; };
struct CursorCommand { int x, y; };
struct DownCommand { int key; };
struct UpCommand { int key; };
struct KeyCommand { int key; };
struct ClickCommand {
    int button;
    std::optional<int> x, y;
    bool doubleClick;
};
// The mouse wheel turned, away from the person (up) when positive.
struct WheelCommand { int notches; };
struct AnswerCommand { int answer; };  // IDOK, IDCANCEL, IDYES, IDNO ...
struct SysCommand { int id; };
struct CloseCommand {};
struct ProgramCommand { std::string name; };
struct ChooseCommand { std::string text; };
struct DismissCommand {};
// The whole screen, one window as it appears on it, the open menus, or the
// innermost open dialog, to a PNG file.
struct ScreenshotCommand {
    std::string file;
    uint16_t window = 0;  // 0: not one window
    bool menus = false;
    bool dialog = false;
};
// Text typed as characters, after the keys that make them.
struct TypeCommand { std::string text; };
// Text another program put on the clipboard.
struct ClipboardCommand { std::string text; };
struct DropCommand {
    int x, y;
    std::vector<std::string> files;
};

// Working the innermost open dialog: its control of id `id`.
struct DialogClickCommand { int id; };
struct DialogTextCommand { int id; std::string text; };
struct DialogSelectCommand { int id; int index; };
struct DialogCheckCommand { int id; bool checked; };
struct DialogSelectionCommand { int id; int start, end; };
struct DialogDumpCommand {};
// Files dropped on the middle of control `id`.
struct DialogDropCommand {
    int id;
    std::vector<std::string> files;
};

// Another program holds the key combination, so that none of the session's
// can take it as a hot key (MOD_ flags in `modifiers`).
struct TakenCommand {
    int key;
    unsigned modifiers = 0;
};
// Another program changes a profile file of the Windows directory: the key
// set to `value`, or removed when there is none; the file is replaced whole,
// as an editor saves it.
struct ProfileEditCommand {
    std::string file, section, key;
    std::optional<std::string> value;
};
// Another tvr is run with these arguments (--menu, --function NAME ...) and
// asks the running copy.
struct TvrCommand { std::vector<std::string> arguments; };

using Command = std::variant<StartCommand, TaskCommand, WaitCommand, CursorCommand, DownCommand,
                             UpCommand, KeyCommand, ClickCommand, WheelCommand, AnswerCommand, SysCommand,
                             CloseCommand, ProgramCommand, ChooseCommand, DismissCommand,
                             DropCommand, ScreenshotCommand, TypeCommand, ClipboardCommand,
                             DialogClickCommand, DialogTextCommand, DialogSelectCommand,
                             DialogCheckCommand, DialogSelectionCommand, DialogDumpCommand,
                             DialogDropCommand, TakenCommand, ProfileEditCommand, TvrCommand>;

struct ScriptLine {
    int lineNumber;
    Command command;
};

struct ParseError {
    int lineNumber;
    std::string message;
};

struct Script {
    std::vector<ScriptLine> lines;
    std::vector<ParseError> errors;
};

Script parseScript(std::string_view text);

// A virtual-key name ("VK_F5", "LBUTTON", "A", "0x74") as its code, or nothing.
std::optional<int> parseKeyName(std::string_view name);

}  // namespace headless
