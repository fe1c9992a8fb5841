/*
 * Turns a headless script's text into commands, one per line, collecting errors instead of
 * stopping at the first. parseScript cuts the text into lines, drops comments and blanks, and
 * hands each non-empty line to parseCommand. parseCommand splits the line into words, picks the
 * command by its first word and checks the arguments, giving either a command or an error message.
 * Keys are read by parseKeyName, which the key, click and taken commands share, and numbers go
 * through parseInRange, so every position, id and count is checked against its bounds.
 */
#include "platform/host/headless/script.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace headless {

namespace {

// Lines longer than this are reported as an error and skipped without being parsed.
constexpr size_t kLongestLine = 4096;

struct NamedKey {
    std::string_view name;
    int code;
};

// Names a script may use for keys, matched after upper-casing and dropping a VK_ prefix; the codes
// are the Windows virtual-key codes of those names.
constexpr std::array kKeyNames{
    NamedKey{"LBUTTON", 0x01},  NamedKey{"RBUTTON", 0x02},  NamedKey{"CANCEL", 0x03},
    NamedKey{"MBUTTON", 0x04},  NamedKey{"BACK", 0x08},     NamedKey{"TAB", 0x09},
    NamedKey{"CLEAR", 0x0C},    NamedKey{"RETURN", 0x0D},   NamedKey{"SHIFT", 0x10},
    NamedKey{"CONTROL", 0x11},  NamedKey{"MENU", 0x12},     NamedKey{"PAUSE", 0x13},
    NamedKey{"CAPITAL", 0x14},  NamedKey{"ESCAPE", 0x1B},   NamedKey{"SPACE", 0x20},
    NamedKey{"PRIOR", 0x21},    NamedKey{"NEXT", 0x22},     NamedKey{"END", 0x23},
    NamedKey{"HOME", 0x24},     NamedKey{"LEFT", 0x25},     NamedKey{"UP", 0x26},
    NamedKey{"RIGHT", 0x27},    NamedKey{"DOWN", 0x28},     NamedKey{"INSERT", 0x2D},
    NamedKey{"DELETE", 0x2E},   NamedKey{"HELP", 0x2F},     NamedKey{"MULTIPLY", 0x6A},
    NamedKey{"ADD", 0x6B},      NamedKey{"SUBTRACT", 0x6D}, NamedKey{"DIVIDE", 0x6F},
    NamedKey{"NUMLOCK", 0x90},  NamedKey{"SCROLL", 0x91},
};

struct NamedAnswer {
    std::string_view name;
    int id;
};

// Names for the answer command, each mapped to the standard dialog button id of the same name, so
// OK is 1 and NO is 7.
constexpr std::array kAnswers{
    NamedAnswer{"OK", 1},    NamedAnswer{"CANCEL", 2}, NamedAnswer{"ABORT", 3},
    NamedAnswer{"RETRY", 4}, NamedAnswer{"IGNORE", 5}, NamedAnswer{"YES", 6},
    NamedAnswer{"NO", 7},
};

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// Carriage returns count as blanks, so lines ending in CR LF parse as if they ended in LF alone.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A comment starts with '#' at the beginning of the line or after a blank.
std::string_view withoutComment(std::string_view line) {
    // A '#' inside a word is kept: 'type a#b' types all of it, while 'type a #b' ends at 'a'.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
    return line;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        if (i > start) result.push_back(text.substr(start, i - start));
    }
    return result;
}

// Accepts an optional sign and a 0x prefix, and rejects anything left over: '-0x10' gives -16,
// '0x' alone is read as decimal and fails on the 'x', and '12ab' fails. Values above 0xFFFFFFFF
// are refused.
std::optional<int64_t> parseNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value > 0xFFFFFFFFLL) return std::nullopt;
    return negative ? -value : value;
}

// Bounds are inclusive. Anything out of range or unreadable gives nothing, so the narrowing to int
// only happens within the bounds.
std::optional<int> parseInRange(std::string_view text, int64_t low, int64_t high) {
    auto value = parseNumber(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

using Result = std::variant<Command, std::string>;

Result parseKeyCommand(std::string_view verb, const std::vector<std::string_view>& args) {
    if (args.size() != 1) return std::string(verb) + " takes one key";
    auto key = parseKeyName(args[0]);
    if (!key) return "unknown key '" + std::string(args[0]) + "'";
    if (verb == "down") return DownCommand{*key};
    if (verb == "up") return UpCommand{*key};
    return KeyCommand{*key};
}

Result parseClick(std::string_view verb, const std::vector<std::string_view>& args) {
    if (args.size() != 1 && args.size() != 3)
        return std::string(verb) + " takes a button and, optionally, X Y";
    auto button = parseKeyName(args[0]);
    // Only the three mouse buttons' codes from the key table are accepted, LBUTTON, RBUTTON and
    // MBUTTON, by name or by number.
    if (!button || (*button != 0x01 && *button != 0x02 && *button != 0x04))
        return "unknown button '" + std::string(args[0]) + "'";
    ClickCommand click{*button, std::nullopt, std::nullopt, verb == "dblclick"};
    // The position is all or nothing: two words after the button are refused by the count check
    // above, and without a position both fields stay empty.
    if (args.size() == 3) {
        click.x = parseInRange(args[1], -32768, 32767);
        click.y = parseInRange(args[2], -32768, 32767);
        if (!click.x || !click.y) return "bad position";
    }
    return click;
}

// The dialog commands: "dlg-click ID", "dlg-text ID TEXT" and the rest.
Result parseDialogCommand(std::string_view verb, const std::vector<std::string_view>& args,
                          std::string_view rest) {
    if (verb == "dlg-dump") {
        if (!args.empty()) return std::string("dlg-dump takes nothing");
        return DialogDumpCommand{};
    }
    if (args.empty()) return std::string(verb) + " takes a control id";
    // The id range takes in both the signed and the unsigned 16-bit forms, so 65535 and -1 are
    // both accepted.
    auto id = parseInRange(args[0], -32768, 65535);
    if (!id) return "bad control id '" + std::string(args[0]) + "'";
    if (verb == "dlg-click") {
        if (args.size() != 1) return std::string("dlg-click takes ID");
        return DialogClickCommand{*id};
    }
    if (verb == "dlg-text") {
        // The text is the rest of the line after the id, as typed.
        std::string_view text = trim(rest.substr(rest.find(args[0]) + args[0].size()));
        return DialogTextCommand{*id, std::string(text)};
    }
    if (verb == "dlg-select") {
        // An index of -1 is accepted along with 0 to 32767.
        auto index = args.size() == 2 ? parseInRange(args[1], -1, 32767) : std::nullopt;
        if (!index) return std::string("dlg-select takes ID INDEX");
        return DialogSelectCommand{*id, *index};
    }
    if (verb == "dlg-check") {
        auto checked = args.size() == 2 ? parseInRange(args[1], 0, 1) : std::nullopt;
        if (!checked) return std::string("dlg-check takes ID 0|1");
        return DialogCheckCommand{*id, *checked == 1};
    }
    if (verb == "dlg-drop") {
        if (args.size() < 2) return std::string("dlg-drop takes ID and at least one file");
        DialogDropCommand drop{*id, {}};
        // Each file name is one word, so names with blanks cannot be given.
        for (size_t i = 1; i < args.size(); ++i) drop.files.emplace_back(args[i]);
        return drop;
    }
    if (verb == "dlg-sel") {
        auto start = args.size() == 3 ? parseInRange(args[1], -1, 32767) : std::nullopt;
        auto end = args.size() == 3 ? parseInRange(args[2], -1, 32767) : std::nullopt;
        if (!start || !end) return std::string("dlg-sel takes ID START END");
        return DialogSelectionCommand{*id, *start, *end};
    }
    return "unknown command '" + std::string(verb) + "'";
}

// task MODULE [normal|minimized|maximized] [owning]
Result taskCommand(const std::vector<std::string_view>& args) {
    constexpr const char* kUsage = "task takes MODULE [normal|minimized|maximized] [owning]";
    if (args.empty() || args.size() > 3) return std::string(kUsage);
    TaskCommand task{std::string(args[0])};
    size_t next = 1;
    // The show state is optional and must come before 'owning'. A word that is neither leaves next
    // unmoved and makes the final count check fail: 'task calc owning' sets no show state, and
    // 'task calc owning normal' is refused.
    if (next < args.size()) {
        std::string state = upper(args[next]);
        if (state == "NORMAL" || state == "MINIMIZED" || state == "MAXIMIZED") {
            // normal, minimized and maximized become 1, 2 and 3; without one, show keeps its
            // default.
            task.show = state == "NORMAL" ? 1 : state == "MINIMIZED" ? 2 : 3;
            ++next;
        }
    }
    if (next < args.size() && upper(args[next]) == "OWNING") {
        task.owning = true;
        ++next;
    }
    if (next != args.size()) return std::string(kUsage);
    return task;
}

// taken KEY [shift] [ctrl] [alt]
Result takenCommand(const std::vector<std::string_view>& args) {
    constexpr const char* kUsage = "taken takes KEY and any of shift, ctrl and alt";
    if (args.empty()) return std::string(kUsage);
    auto key = parseKeyName(args[0]);
    if (!key) return "unknown key '" + std::string(args[0]) + "'";
    TakenCommand taken{*key};
    for (size_t i = 1; i < args.size(); ++i) {
        std::string modifier = upper(args[i]);
        // Modifiers may come in any order and may repeat, each setting one bit: shift 0x4, ctrl
        // 0x2, alt 0x1, so 'taken X shift alt' gives 0x5.
        if (modifier == "SHIFT") taken.modifiers |= 0x0004;
        else if (modifier == "CTRL") taken.modifiers |= 0x0002;
        else if (modifier == "ALT") taken.modifiers |= 0x0001;
        else return std::string(kUsage);
    }
    return taken;
}

// ini-edit FILE SECTION KEY [VALUE]: the value is the rest of the line.
Result profileEditCommand(const std::vector<std::string_view>& args, std::string_view rest) {
    if (args.size() < 3) return std::string("ini-edit takes FILE SECTION KEY [VALUE]");
    ProfileEditCommand edit{std::string(args[0]), std::string(args[1]), std::string(args[2]), {}};
    if (args.size() > 3) {
        std::string_view value = rest;
        // The value is found by skipping past FILE, SECTION and KEY in turn, each search starting
        // after the one before, so the value keeps its inner blanks; with only three words the
        // value stays empty.
        for (int i = 0; i < 3; ++i) value = trim(value.substr(value.find(args[i]) + args[i].size()));
        edit.value = std::string(value);
    }
    return edit;
}

Result parseCommand(std::string_view line) {
    auto all = words(line);
    // parseScript passes only trimmed, non-empty lines, so there is always a first word, and the
    // verb starts the line.
    std::string verb(all.front());
    std::vector<std::string_view> args(all.begin() + 1, all.end());
    // The rest of the line after the verb, for commands that take free text.
    std::string_view rest = trim(line.substr(line.find(all.front()) + all.front().size()));

    // start takes the rest of the line, which may be empty.
    if (verb == "start") return StartCommand{std::string(rest)};
    if (verb == "task") return taskCommand(args);
    if (verb == "wait") {
        if (args.size() != 1) return std::string("wait takes milliseconds");
        // At most 86,400,000 milliseconds, one day.
        auto ms = parseInRange(args[0], 0, 86'400'000);
        if (!ms) return std::string("bad milliseconds");
        return WaitCommand{static_cast<uint32_t>(*ms)};
    }
    if (verb == "cursor") {
        if (args.size() != 2) return std::string("cursor takes X Y");
        auto x = parseInRange(args[0], -32768, 32767);
        auto y = parseInRange(args[1], -32768, 32767);
        if (!x || !y) return std::string("bad position");
        return CursorCommand{*x, *y};
    }
    if (verb == "down" || verb == "up" || verb == "key") return parseKeyCommand(verb, args);
    if (verb == "click" || verb == "dblclick") return parseClick(verb, args);
    if (verb == "wheel") {
        constexpr auto kUsage = "wheel takes UP or DOWN and how many notches";
        if (args.empty() || args.size() > 2) return std::string(kUsage);
        std::string way = upper(args[0]);
        if (way != "UP" && way != "DOWN") return std::string(kUsage);
        // One notch when no count is given; up gives a positive count and down a negative one.
        auto notches = args.size() == 2 ? parseInRange(args[1], 1, 10'000) : std::optional<int>(1);
        if (!notches) return std::string("bad number of notches");
        return WheelCommand{way == "UP" ? *notches : -*notches};
    }
    if (verb == "answer") {
        if (args.size() != 1) return std::string("answer takes OK, CANCEL, YES or NO");
        std::string name = upper(args[0]);
        for (const auto& answer : kAnswers)
            if (answer.name == name) return AnswerCommand{answer.id};
        return "unknown answer '" + std::string(args[0]) + "'";
    }
    if (verb == "sys") {
        if (args.size() != 1) return std::string("sys takes a command id");
        auto id = parseInRange(args[0], 0, 0xFFFF);
        if (!id) return std::string("bad command id");
        return SysCommand{*id};
    }
    if (verb == "close") {
        if (!args.empty()) return std::string("close takes nothing");
        return CloseCommand{};
    }
    if (verb == "program") {
        if (args.size() != 1) return std::string("program takes one name");
        return ProgramCommand{std::string(args[0])};
    }
    if (verb == "choose") {
        if (rest.empty()) return std::string("choose takes the text of a menu item");
        return ChooseCommand{std::string(rest)};
    }
    if (verb == "dismiss") {
        if (!args.empty()) return std::string("dismiss takes nothing");
        return DismissCommand{};
    }
    if (verb == "drop") {
        if (args.size() < 3) return std::string("drop takes X Y and at least one file");
        auto x = parseInRange(args[0], -32768, 32767);
        auto y = parseInRange(args[1], -32768, 32767);
        if (!x || !y) return std::string("bad position");
        DropCommand drop{*x, *y, {}};
        for (size_t i = 2; i < args.size(); ++i) drop.files.emplace_back(args[i]);
        return drop;
    }
    if (verb == "type") {
        if (rest.empty()) return std::string("type takes the text to type");
        return TypeCommand{std::string(rest)};
    }
    // The clipboard text may be empty.
    if (verb == "clipboard") return ClipboardCommand{std::string(rest)};
    if (verb == "screenshot") {
        if (args.empty() || args.size() > 2)
            return std::string("screenshot takes FILE [all|menu|dialog|HWND]");
        ScreenshotCommand screenshot{std::string(args[0]), 0, false};
        // The second word is matched without regard to case: menu, dialog or all pick those views,
        // and anything else must be a window number from 1 to 0xFFFF.
        if (args.size() == 2 && upper(args[1]) == "MENU") {
            screenshot.menus = true;
        } else if (args.size() == 2 && upper(args[1]) == "DIALOG") {
            screenshot.dialog = true;
        } else if (args.size() == 2 && upper(args[1]) != "ALL") {
            auto window = parseInRange(args[1], 1, 0xFFFF);
            if (!window) return "bad window '" + std::string(args[1]) + "'";
            screenshot.window = static_cast<uint16_t>(*window);
        }
        return screenshot;
    }
    if (verb == "taken") return takenCommand(args);
    if (verb == "ini-edit") return profileEditCommand(args, rest);
    if (verb == "tvr") {
        if (args.empty()) return std::string("tvr takes the arguments another tvr is run with");
        return TvrCommand{std::vector<std::string>(args.begin(), args.end())};
    }
    // Every verb starting with 'dlg-' goes to parseDialogCommand, which reports unknown ones
    // itself.
    if (verb.rfind("dlg-", 0) == 0) return parseDialogCommand(verb, args, rest);
    return "unknown command '" + verb + "'";
}

}  // namespace

std::optional<int> parseKeyName(std::string_view name) {
    std::string key = upper(name);
    if (key.rfind("VK_", 0) == 0) key = key.substr(3);
    // A single letter or digit is its own character code, so '5' gives 0x35, the key 5, and never
    // code 5.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return key[0];
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        auto number = parseInRange(std::string_view(key).substr(1), 1, 24);
        // F1 to F24 map to 0x70 to 0x87: 'f5' gives 0x6F + 5 = 0x74. The digit check refuses
        // 'F+1', which parseInRange alone would read as 1.
        if (number && std::isdigit(static_cast<unsigned char>(key[1]))) return 0x6F + *number;
    }
    for (const auto& named : kKeyNames)
        if (named.name == key) return named.code;
    // Last, a number from 1 to 0xFF, read from the name as given, so '0x41' gives 0x41.
    if (auto code = parseInRange(name, 1, 0xFF)) return code;
    return std::nullopt;
}

Script parseScript(std::string_view text) {
    Script script;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // Lines are cut at LF only, and numbered from 1 counting blank, comment-only and overlong
        // ones too, so error numbers match the file.
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.size() > kLongestLine) {
            script.errors.push_back({lineNumber, "line too long"});
            continue;
        }
        // A line holding only a comment or blanks becomes empty here and is skipped.
        line = trim(withoutComment(line));
        if (line.empty()) continue;
        Result result = parseCommand(line);
        // An error is recorded with its line number and parsing goes on, so one run reports every
        // bad line.
        if (auto* error = std::get_if<std::string>(&result))
            script.errors.push_back({lineNumber, *error});
        else
            script.lines.push_back({lineNumber, std::get<Command>(std::move(result))});
    }
    return script;
}

}  // namespace headless
