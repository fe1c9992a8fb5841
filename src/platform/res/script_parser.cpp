// parseResourceScript: a recursive-descent reader of resource scripts.
//
// Styles follow the resource compiler: every control starts as a visible child,
// a short form (LTEXT, PUSHBUTTON...) adds its own kind and default bits, and the
// style written after it adds more with | or takes some away with NOT, left to
// right.  A dialog without STYLE is a pop-up with a border and a system menu;
// CAPTION gives it a caption bar.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/res/resource_script.h"
#include "platform/res/script_lexer.h"
#include "platform/res/style_names.h"

namespace res {

namespace {

// parseResourceScript refuses scripts of more than 1 MiB (1048576 bytes) before any lexing.
constexpr std::size_t kMaxScriptSize = 1u << 20;
// Dialogs, menus and icons together count against this, and the check comes before each new
// resource.
constexpr std::size_t kMaxResources = 256;
// A Windows 3.1 dialog template counts its controls in a byte.
constexpr std::size_t kMaxControls = 255;
// Counted over one whole menu, nested pop-ups included, through menuItems_.
constexpr std::size_t kMaxMenuItems = 1024;
// The top menu block has depth 0. A POPUP in a block at depth d is refused once d+1 reaches 8, so
// pop-up blocks nest at most seven deep.
constexpr int kMaxPopupDepth = 8;
// parseUnary checks it, and each unary '-', '~' or opening parenthesis adds one level.
constexpr int kMaxExpressionDepth = 32;
constexpr std::size_t kMaxDefines = 1024;

// Every control's style starts from these bits, so a script must say NOT WS_VISIBLE to hide a
// control.
constexpr uint32_t kControlBaseStyle = static_cast<uint32_t>(WS_CHILD | WS_VISIBLE);
// This default is used only when a dialog has no STYLE line.
constexpr uint32_t kDialogDefaultStyle = static_cast<uint32_t>(WS_POPUP | WS_BORDER | WS_SYSMENU);

enum class ControlShape {
    Text,    // KEYWORD text, id, x, y, cx, cy [, style]
    NoText,  // KEYWORD id, x, y, cx, cy [, style]
    Icon,    // KEYWORD text, id, x, y [, cx, cy [, style]]
};

struct ControlForm {
    std::string_view keyword;
    std::string_view className;
    uint32_t style;
    ControlShape shape;
};

// parseControl tries these entries in order. An entry's style is ORed onto kControlBaseStyle
// before any style written in the script.
constexpr ControlForm kControlForms[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP, ControlShape::Text},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP, ControlShape::Text},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP, ControlShape::Text},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, ControlShape::Text},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, ControlShape::Text},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, ControlShape::Text},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, ControlShape::Text},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON | WS_TABSTOP, ControlShape::Text},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON | WS_TABSTOP, ControlShape::Text},
    {"GROUPBOX", "Button", BS_GROUPBOX, ControlShape::Text},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, ControlShape::NoText},
    {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, ControlShape::NoText},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, ControlShape::NoText},
    {"ICON", "Static", SS_ICON, ControlShape::Icon},
};

struct MenuOption {
    std::string_view keyword;
    UINT flag;
};

// INACTIVE is spelled differently from the flag it sets, MF_DISABLED.
constexpr MenuOption kMenuOptions[] = {
    {"CHECKED", MF_CHECKED},         {"GRAYED", MF_GRAYED},       {"INACTIVE", MF_DISABLED},
    {"MENUBARBREAK", MF_MENUBARBREAK}, {"MENUBREAK", MF_MENUBREAK}, {"HELP", MF_HELP},
};

// Accepted for the resource compiler's sake; they say how Windows kept a
// resource in memory, which means nothing here.
constexpr std::string_view kMemoryOptions[] = {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE",
                                               "DISCARDABLE", "PURE", "IMPURE"};

// Reads one token ahead. current_ is the token being looked at, and each parse method consumes its
// tokens through advance(), building script_ as resources finish.
class Parser {
public:
    // Priming current_ here lets every parse method look at the first token before consuming it.
    explicit Parser(std::string_view text) : lexer_(text) { advance(); }

    ResourceScript parse() {
        while (current_.kind != TokenKind::End) {
            if (atPunct('#'))
                parseDirective();
            else
                parseResource();
        }
        // script_ is moved out, so each Parser yields its result once.
        return std::move(script_);
    }

private:
    // ------------------------------------------------------------ tokens

    void advance() {
        // lastLine_ keeps the line of the token being consumed; failExpected uses it.
        lastLine_ = current_.line;
        current_ = lexer_.next();
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw ScriptError(current_.line, message);
    }

    // What was due is missing: it belonged after the last word read, which may be
    // on an earlier line than the word found instead.
    [[noreturn]] void failExpected(const std::string& what) const {
        std::string found = current_.kind == TokenKind::End ? " before the end of the script" : "";
        // For "DIALOG 10, 10, 100" followed by BEGIN on the next line, the missing comma is
        // reported at the first line (lastLine_) rather than at BEGIN's. At End, lastLine_ is used
        // because the End token's line lies past any trailing blank lines.
        throw ScriptError(current_.kind == TokenKind::End ? lastLine_ : std::min(lastLine_, current_.line),
                          "expected " + what + found);
    }

    bool atPunct(char c) const {
        // Punct tokens always hold exactly one character, so text[0] exists.
        return current_.kind == TokenKind::Punct && current_.text[0] == c;
    }

    bool atKeyword(std::string_view keyword) const {
        return current_.kind == TokenKind::Name && sameTextIgnoringCase(current_.text, keyword);
    }

    void expectPunct(char c) {
        if (!atPunct(c)) failExpected(std::string("'") + c + "'");
        advance();
    }

    void expectComma() { expectPunct(','); }

    void expectBegin() {
        if (!atKeyword("BEGIN") && !atPunct('{')) failExpected("BEGIN");
        advance();
    }

    bool atEndOfBlock() const { return atKeyword("END") || atPunct('}'); }

    // ------------------------------------------------------------ values

    std::optional<uint32_t> definedValue(std::string_view name) const {
        // #defines are searched first, in order, and then the built-in constants. parseDirective
        // refuses any name either already gives, so no name is found in both.
        for (const auto& [defined, value] : defines_)
            if (defined == name) return value;
        return knownConstant(name);
    }

    // '|', '+' and '-' share one precedence and apply left to right in wrapping 32-bit arithmetic.
    // "1 + 2 | 4" gives (1+2)|4 = 7, and "0 - 1" gives 0xFFFFFFFF.
    uint32_t parseExpression(int depth = 0) {
        uint32_t value = parseUnary(depth);
        while (atPunct('|') || atPunct('+') || atPunct('-')) {
            char op = current_.text[0];
            advance();
            uint32_t operand = parseUnary(depth);
            value = op == '|' ? value | operand : op == '+' ? value + operand : value - operand;
        }
        return value;
    }

    uint32_t parseUnary(int depth) {
        if (depth > kMaxExpressionDepth) fail("expression nested too deeply");
        if (atPunct('-')) {
            advance();
            // The negation is unsigned, so -1 becomes 0xFFFFFFFF.
            return 0u - parseUnary(depth + 1);
        }
        if (atPunct('~')) {
            advance();
            return ~parseUnary(depth + 1);
        }
        if (atPunct('(')) {
            advance();
            uint32_t value = parseExpression(depth + 1);
            expectPunct(')');
            return value;
        }
        if (current_.kind == TokenKind::Number) {
            // The lexer only marks a number that went past 32 bits; it is refused here, when the
            // number is used.
            if (current_.numberTooLarge) fail("number too large");
            uint32_t value = current_.number;
            advance();
            return value;
        }
        if (current_.kind == TokenKind::Name) {
            std::optional<uint32_t> value = definedValue(current_.text);
            if (!value) fail("unknown name '" + current_.text + "'");
            advance();
            return *value;
        }
        failExpected("a number");
    }

    // A 16-bit value, written signed (-1) or unsigned (65535).
    uint16_t parseWord(const char* what) {
        int line = current_.line;
        // The 32-bit result is read as signed. "-1" is 0xFFFFFFFF, which is -1 and is stored as
        // 65535. "65535" passes unchanged, while 70000 or 0x80000000 (negative as signed) is out
        // of range.
        auto value = static_cast<int32_t>(parseExpression());
        if (value < -32768 || value > 65535) throw ScriptError(line, std::string(what) + " out of range");
        return static_cast<uint16_t>(value);
    }

    INT parseCoordinate() {
        int line = current_.line;
        auto value = static_cast<int32_t>(parseExpression());
        // Coordinates must fit a signed 16-bit value.
        if (value < -32768 || value > 32767) throw ScriptError(line, "coordinate out of range");
        return static_cast<INT>(value);
    }

    INT parseSize() {
        int line = current_.line;
        INT value = parseCoordinate();
        // The range check in parseCoordinate runs first, so a size can be 0 to 32767.
        if (value < 0) throw ScriptError(line, "size must not be negative");
        return value;
    }

    // STYLE-like values: names and numbers joined by |, each of which NOT takes away.
    uint32_t parseStyle(uint32_t style) {
        for (;;) {
            bool takeAway = atKeyword("NOT");
            if (takeAway) advance();
            uint32_t value = parseUnary(0);
            style = takeAway ? style & ~value : style | value;
            if (!atPunct('|')) return style;
            advance();
        }
    }

    std::string parseQuotedText(const char* what) {
        if (current_.kind != TokenKind::Text) failExpected(what);
        // Moving the text out is harmless because advance() replaces current_ at once.
        std::string text = std::move(current_.text);
        advance();
        return text;
    }

    // A resource's name, or a control's text where a name may stand (ICON HUT).
    ResourceName parseName(const char* what) {
        if (current_.kind == TokenKind::Text || current_.kind == TokenKind::Name) {
            if (current_.kind == TokenKind::Name) {
                // A defined name becomes a numbered resource, and its value must fit 16 bits. An
                // unknown name, or any quoted text, becomes a text name spelled as written.
                if (auto value = definedValue(current_.text)) {
                    if (*value > 0xFFFF) fail("resource number out of range");
                    advance();
                    return ResourceName::fromNumber(static_cast<WORD>(*value));
                }
            }
            ResourceName name = ResourceName::fromText(current_.text);
            advance();
            return name;
        }
        if (current_.kind == TokenKind::Number) {
            if (current_.numberTooLarge || current_.number > 0xFFFF) fail("resource number out of range");
            ResourceName name = ResourceName::fromNumber(static_cast<WORD>(current_.number));
            advance();
            return name;
        }
        failExpected(what);
    }

    // ------------------------------------------------------------ #define

    void parseDirective() {
        // The lexer drops line breaks, so the whole directive is kept to the '#' line by comparing
        // token lines. For example, "#define X" with 5 on the next line fails for want of a value.
        int line = current_.line;
        advance();
        if (!atKeyword("define") || current_.line != line) fail("only #define is understood");
        advance();
        if (current_.kind != TokenKind::Name || current_.line != line) failExpected("a name after #define");
        std::string name = current_.text;
        if (definedValue(name)) fail("'" + name + "' is already defined");
        if (defines_.size() == kMaxDefines) fail("too many #defines");
        advance();
        if (current_.line != line || current_.kind == TokenKind::End) failExpected("a value after #define");
        uint32_t value = parseExpression();
        // After the value, the next token must lie on a later line or be the end of the script.
        if (current_.kind != TokenKind::End && current_.line == line) fail("expected the end of the line");
        defines_.emplace_back(std::move(name), value);
    }

    // ------------------------------------------------------------ resources

    void parseResource() {
        int line = current_.line;
        ResourceName name = parseName("a resource name");
        // Number 0 is a null name pointer to every program: nothing could ever load it.
        if (name.isNumber && name.number == 0) throw ScriptError(line, "a resource cannot be numbered 0");
        // This limit is checked before the resource type is known.
        if (script_.dialogs.size() + script_.menus.size() + script_.icons.size() == kMaxResources)
            throw ScriptError(line, "too many resources");
        if (atKeyword("DIALOG")) {
            advance();
            // Duplicates are checked within one type only, so a dialog and a menu may share a
            // name.
            if (script_.findDialog(name)) throw ScriptError(line, "dialog '" + name.describe() + "' defined twice");
            parseDialog(std::move(name), line);
        } else if (atKeyword("MENU")) {
            advance();
            if (script_.findMenu(name)) throw ScriptError(line, "menu '" + name.describe() + "' defined twice");
            parseMenu(std::move(name), line);
        } else if (atKeyword("ICON")) {
            advance();
            if (script_.findIcon(name)) throw ScriptError(line, "icon '" + name.describe() + "' defined twice");
            parseIcon(std::move(name), line);
        } else if (current_.kind == TokenKind::Name) {
            fail("unknown resource type '" + current_.text + "'");
        } else {
            failExpected("DIALOG, MENU or ICON");
        }
    }

    // Any number of these keywords, in any order, are consumed and ignored.
    void skipMemoryOptions() {
        for (;;) {
            bool found = false;
            for (std::string_view option : kMemoryOptions)
                if (atKeyword(option)) found = true;
            if (!found) return;
            advance();
        }
    }

    void parseIcon(ResourceName name, int line) {
        skipMemoryOptions();
        IconResource icon{std::move(name), line, parseQuotedText("a file name in quotes")};
        if (icon.file.empty()) throw ScriptError(line, "empty file name");
        script_.icons.push_back(std::move(icon));
    }

    // ------------------------------------------------------------ dialogs

    void parseDialog(ResourceName name, int line) {
        DialogTemplate dialog;
        dialog.name = std::move(name);
        dialog.line = line;
        skipMemoryOptions();
        dialog.x = parseCoordinate();
        expectComma();
        dialog.y = parseCoordinate();
        expectComma();
        dialog.cx = parseSize();
        expectComma();
        dialog.cy = parseSize();

        std::optional<uint32_t> style;
        bool captioned = false;
        // Options may come in any order before BEGIN or '{'; a repeated option replaces the
        // earlier one.
        while (!atKeyword("BEGIN") && !atPunct('{')) {
            if (atKeyword("STYLE")) {
                advance();
                style = parseStyle(0);
            } else if (atKeyword("CAPTION")) {
                advance();
                dialog.caption = parseQuotedText("the caption in quotes");
                captioned = true;
            } else if (atKeyword("FONT")) {
                advance();
                DialogFont font;
                font.pointSize = parseSize();
                expectComma();
                font.face = parseQuotedText("the font's name in quotes");
                dialog.font = std::move(font);
            } else if (atKeyword("MENU")) {
                advance();
                dialog.menu = parseName("a menu name");
            } else if (atKeyword("CLASS")) {
                advance();
                dialog.className = parseName("a class name").describe();
            } else {
                failExpected("BEGIN");
            }
        }
        // STYLE replaces the default entirely, while CAPTION adds WS_CAPTION even to a written
        // STYLE. With no STYLE, a CAPTION gives WS_POPUP|WS_BORDER|WS_SYSMENU|WS_CAPTION.
        dialog.style = style.value_or(kDialogDefaultStyle) |
                       (captioned ? static_cast<uint32_t>(WS_CAPTION) : 0u);
        expectBegin();
        while (!atEndOfBlock()) {
            // The check runs before each control, so 255 fit and the 256th fails.
            if (dialog.controls.size() == kMaxControls) fail("too many controls in one dialog");
            dialog.controls.push_back(parseControl());
        }
        // This consumes the END or '}' that atEndOfBlock saw.
        advance();
        script_.dialogs.push_back(std::move(dialog));
    }

    std::string parseControlText() {
        // A quoted text is kept as written. Anything else goes through parseName, so a defined
        // name's number is stored in its describe() form.
        if (current_.kind == TokenKind::Text) return parseQuotedText("text");
        return parseName("the control's text").describe();
    }

    DialogControl parseControl() {
        if (atKeyword("CONTROL")) {
            advance();
            DialogControl control;
            control.text = parseControlText();
            expectComma();
            control.id = static_cast<INT>(parseWord("control id"));
            expectComma();
            control.className = parseName("a class name").describe();
            expectComma();
            // In the general form, the style comes before the geometry and starts from the base
            // bits, so NOT can take any of them away.
            control.style = parseStyle(kControlBaseStyle);
            expectComma();
            readGeometry(control);
            return control;
        }
        for (const ControlForm& form : kControlForms) {
            if (!atKeyword(form.keyword)) continue;
            advance();
            return parseShortForm(form);
        }
        if (current_.kind == TokenKind::Name) fail("unknown control '" + current_.text + "'");
        failExpected("a control or END");
    }

    void readGeometry(DialogControl& control) {
        control.x = parseCoordinate();
        expectComma();
        control.y = parseCoordinate();
        expectComma();
        control.cx = parseSize();
        expectComma();
        control.cy = parseSize();
    }

    DialogControl parseShortForm(const ControlForm& form) {
        DialogControl control;
        control.className = std::string(form.className);
        // The form's bits are in place before any written style, so a written NOT can remove them.
        control.style = kControlBaseStyle | form.style;
        if (form.shape != ControlShape::NoText) {
            control.text = parseControlText();
            expectComma();
        }
        control.id = static_cast<INT>(parseWord("control id"));
        expectComma();
        if (form.shape == ControlShape::Icon) {
            control.x = parseCoordinate();
            expectComma();
            control.y = parseCoordinate();
            // An ICON with no size ends here; a style may be written only after cx and cy.
            if (!atPunct(',')) return control;
            advance();
            control.cx = parseSize();
            expectComma();
            control.cy = parseSize();
        } else {
            readGeometry(control);
        }
        // An optional last style adds to or takes away from the form's defaults, left to right.
        if (atPunct(',')) {
            advance();
            control.style = parseStyle(control.style);
        }
        return control;
    }

    // ------------------------------------------------------------ menus

    void parseMenu(ResourceName name, int line) {
        skipMemoryOptions();
        // The item limit counts afresh for each menu.
        menuItems_ = 0;
        MenuResource menu{std::move(name), line, parseMenuBlock(0)};
        script_.menus.push_back(std::move(menu));
    }

    std::vector<MenuItem> parseMenuBlock(int depth) {
        expectBegin();
        std::vector<MenuItem> items;
        while (!atEndOfBlock()) {
            // The count goes up before the entry is checked, so every MENUITEM (separators
            // included) and every POPUP counts once.
            if (++menuItems_ > kMaxMenuItems) fail("too many menu items");
            if (atKeyword("MENUITEM")) {
                advance();
                items.push_back(parseMenuItem());
            } else if (atKeyword("POPUP")) {
                if (depth + 1 >= kMaxPopupDepth) fail("pop-ups nested too deeply");
                advance();
                MenuItem popup;
                popup.text = parseQuotedText("the pop-up's text in quotes");
                // A pop-up has no id; its flags are MF_POPUP plus any options written after its
                // text.
                popup.flags = MF_POPUP | parseMenuOptions();
                popup.popup = parseMenuBlock(depth + 1);
                items.push_back(std::move(popup));
            } else {
                failExpected("MENUITEM, POPUP or END");
            }
        }
        advance();
        return items;
    }

    MenuItem parseMenuItem() {
        MenuItem item;
        if (atKeyword("SEPARATOR")) {
            advance();
            // A separator has no text or id.
            item.flags = MF_SEPARATOR;
            return item;
        }
        item.text = parseQuotedText("the item's text in quotes");
        expectComma();
        item.id = parseWord("menu id");
        item.flags = MF_STRING | parseMenuOptions();
        return item;
    }

    // Options follow the text or id, each after a comma or a blank.
    UINT parseMenuOptions() {
        UINT flags = 0;
        for (;;) {
            // Options follow the id, each after either a comma or a blank. A comma must be
            // followed by an option. So "Open", 1, GRAYED CHECKED gives
            // MF_STRING|MF_GRAYED|MF_CHECKED, while a trailing comma fails.
            bool comma = atPunct(',');
            if (comma) advance();
            const MenuOption* option = nullptr;
            for (const MenuOption& candidate : kMenuOptions)
                if (atKeyword(candidate.keyword)) option = &candidate;
            if (!option) {
                if (comma) failExpected("a menu option");
                return flags;
            }
            flags |= option->flag;
            advance();
        }
    }

    ScriptLexer lexer_;
    Token current_;
    int lastLine_ = 1;
    // Kept in definition order and searched linearly by definedValue.
    std::vector<std::pair<std::string, uint32_t>> defines_;
    std::size_t menuItems_ = 0;
    ResourceScript script_;
};

}  // namespace

ParseResult parseResourceScript(std::string_view text) {
    ParseResult result;
    if (text.size() > kMaxScriptSize) {
        result.error = ParseError{1, "script too large"};
        return result;
    }
    try {
        Parser parser(text);
        result.script = parser.parse();
    } catch (const ScriptError& error) {
        // Only ScriptError becomes a ParseError, keeping its line; any other exception passes out
        // of this function.
        result.error = ParseError{error.line, error.what()};
    }
    return result;
}

}  // namespace res
