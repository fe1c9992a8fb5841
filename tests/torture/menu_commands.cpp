/*
 * Builds the starting tivor.ini menu and a seeded stream of Menu Editor commands as headless
 * script text. It also wraps a run of those commands into one session that marks each finished
 * command on the clipboard, and reads the highest mark back from a journal. CommandStream tracks
 * the menu's length so that each command selects a line that exists.
 */
#include "torture/menu_commands.h"

#include <algorithm>
#include <cstdlib>

namespace torture {

namespace {

// The Menu Editor's controls and commands.
constexpr int kMenuList = 69;
constexpr int kTitleField = 54;
constexpr int kProgramField = 55;
constexpr int kSaveEntry = 28;
constexpr int kDuplicate = 37;
constexpr int kNewSubMenu = 38;
constexpr int kNewMenuItem = 39;
constexpr int kDelete = 41;

std::string click(int control) { return "dlg-click " + std::to_string(control) + "\n"; }

}  // namespace

std::string startingMenu(int lines) {
    std::string titles = "[Titles]\n", actions = "[Actions]\n";
    for (int i = 1; i <= lines; ++i) {
        const std::string n = std::to_string(i);
        // Lines come in blocks of ten, each opened by "{", closed by "}", with eight programs
        // between. For example, i = 11 gives "Group 2" with "{", and i = 20 gives "End of Group 2"
        // with "}".
        const int place = (i - 1) % 10;
        const std::string group = std::to_string((i - 1) / 10 + 1);
        std::string title = place == 0   ? "Group " + group
                            : place == 9 ? "End of Group " + group
                                         : "Program " + n;
        std::string execute = place == 0 ? "{" : place == 9 ? "}" : "program" + n + ".exe";
        titles += "Title" + n + "=" + n + "," + title + "\n";
        actions += "Execute" + n + "=" + execute + "\n";
    }
    const std::string count = std::to_string(lines);
    return "[Process]\nMaxIndex=" + count + "\nNextID=" + count + "\n" + titles + actions;
}

std::string CommandStream::next() {
    ++made_;
    const std::string select =
        "dlg-select " + std::to_string(kMenuList) + " " +
        std::to_string(std::uniform_int_distribution<int>(0, lines_ - 1)(random_)) + "\n";
    const std::string name = std::to_string(made_);
    // Deleting half the time keeps the menu's length about even.
    switch (std::uniform_int_distribution<int>(0, 7)(random_)) {
    case 0:
        ++lines_;
        return select + click(kNewMenuItem);
    case 1:
        // A sub-menu adds its opening and closing lines.
        lines_ += 2;
        return select + "dlg-text " + std::to_string(kTitleField) + " Sub-menu " + name + "\n" +
               click(kNewSubMenu);
    case 2:
        ++lines_;
        return select + click(kDuplicate);
    case 3:
        return select + "dlg-text " + std::to_string(kTitleField) + " Saved " + name + "\n" +
               "dlg-text " + std::to_string(kProgramField) + " saved" + name + ".exe\n" +
               click(kSaveEntry);
    default:
        // Keeps at least one line, since a length of zero would give the selection an empty range.
        if (lines_ > 1) --lines_;
        return select + click(kDelete);
    }
}

std::string editorSession(const std::vector<std::string>& commands, std::size_t first,
                          std::size_t last) {
    std::string script = "start\nsys 27\n";
    for (std::size_t i = first; i < last; ++i)
        script += commands[i] + "clipboard done " + std::to_string(i + 1) + "\n";
    return script;
}

std::size_t lastFinished(const std::string& journal) {
    std::size_t last = 0;
    const std::string mark = "\"text\":\"done ";
    for (std::size_t at = journal.find(mark); at != std::string::npos;
         at = journal.find(mark, at + 1))
        last = std::max<std::size_t>(last, std::strtoul(journal.c_str() + at + mark.size(), nullptr, 10));
    return last;
}

}  // namespace torture
