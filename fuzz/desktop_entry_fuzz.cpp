// Desktop files are anyone's to write: any bytes parse, an Exec line either
// reads as arguments or is refused, and arguments written as a menu line come
// back exactly as the menu itself and the shell split it.  Arguments read from
// an Exec line, quoted again as desktop files quote them, read back the same;
// titles are valid UTF-8 with no comma, no control character and every '&'
// doubled, within the record's bound.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tvrclass.h"
#include "import/desktop_entry.h"
#include "import/exec_line.h"
#include "import/execute_line_text.h"
#include "import/locale_names.h"
#include "import/menu_title.h"
#include "platform/machine/journal_entry.h"
#include "platform/profile/ini_document.h"
#include "platform/shell/arguments.h"
#include "platform/shell/association.h"

namespace {

using namespace applications;
using Arguments = std::vector<std::string>;

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "desktop_entry_fuzz: %s\n", what);
    std::abort();
}

// An argument as a desktop file writes it: quoted, with \" \` \$ \\ inside,
// '%' doubled; then the string escapes for what a line cannot hold.
std::string quotedForDesktopFile(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    std::string escaped;
    for (char c : quoted) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\t': escaped += "\\t"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

void checkRequoted(const Arguments& arguments) {
    std::string exec;
    for (const std::string& argument : arguments) exec += quotedForDesktopFile(argument) + " ";
    DesktopEntry entry = DesktopEntry::parse("[Desktop Entry]\nExec=" + exec + "\n");
    require(execArguments(entry.string("Exec").value_or("")) == arguments,
            "quoted again, the arguments read differently");
}

// What the menu starts for a line: as tivor.ini gives it back, cut by the
// menu, its parameters split by the shell.
Arguments startedWith(const std::string& line) {
    auto document = profile::IniDocument::parse("");
    document.setValue("Actions", "Execute1", line);
    require(document.value("Actions", "Execute1") == line, "the line reads back otherwise");
    lstrcpy(Tivor.szExecute, line.c_str());
    Tivor.parseExecuteLine();
    require(Tivor.szFunction[0] == '\0', "the line is not a program line");
    Arguments arguments{Tivor.szFile};
    for (std::string& parameter : shell::splitArguments(Tivor.szParams))
        arguments.push_back(std::move(parameter));
    return arguments;
}

void checkWritten(const Arguments& arguments) {
    std::optional<std::string> line = executeLineFor(arguments);
    if (!line) return;
    require(line->size() <= kLongestMenuValue, "a line longer than a record holds");
    Arguments started = startedWith(*line);
    // A program the shell would take for a document is started by env.
    if (line->starts_with("env ") && arguments.front() != "env") {
        require(started.size() > 1 && started.front() == "env" && shell::isProgramName("env") &&
                    !shell::isProgramName(arguments.front()) &&
                    arguments.front().find('=') == std::string::npos,
                "env put before a program that needs none, or that env would misread");
        started.erase(started.begin());
    }
    require(started == arguments, "the menu starts other arguments than written");
}

void checkExec(std::string_view exec) {
    std::optional<Arguments> arguments = execArguments(exec);
    if (!arguments) return;
    std::size_t total = 0;
    for (const std::string& argument : *arguments) total += argument.size();
    require(!arguments->empty() && !arguments->front().empty(), "no program");
    require(total <= exec.size(), "more text out than in");
    checkRequoted(*arguments);
    checkWritten(*arguments);
}

void checkTitle(std::string_view name) {
    std::string title = menuTitle(name, 251);
    require(title.size() <= 251, "a title longer than asked");
    require(host::bytesToUtf8(title) == title, "a title that is not UTF-8");
    require(title.find(',') == std::string::npos, "a comma in a title");
    require(title.empty() || (title.front() != ' ' && title.back() != ' '),
            "blanks around a title");
    std::size_t ampersands = 0;
    for (char c : title) {
        require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F,
                "a control character in a title");
        if (c == '&') {
            ++ampersands;
        } else {
            require(ampersands % 2 == 0, "a single '&' in a title");
            ampersands = 0;
        }
    }
    require(ampersands % 2 == 0, "a single '&' ending a title");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    DesktopEntry entry = DesktopEntry::parse(text);
    static const std::vector<std::string> locales = localeNames("de_DE.UTF-8@euro");
    if (auto name = entry.localeString("Name", locales)) checkTitle(*name);
    if (auto exec = entry.string("Exec")) checkExec(*exec);
    entry.stringList("Categories");
    entry.boolean("Terminal");

    // The same bytes as an Exec value, as a name, and as arguments apart at NULs.
    checkExec(unescapeString(text));
    checkTitle(text);
    Arguments arguments;
    std::size_t at = 0;
    while (at <= size) {
        std::size_t end = text.find('\0', at);
        if (end == std::string_view::npos) end = size;
        arguments.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    checkWritten(arguments);
    return 0;
}
