/*
 * Reads each desktop file found and turns it into an Application or a counted skip reason, then
 * sorts the results by group, case-folded title and ID. importApplications drops any whose command
 * words match a line already on the stored menu or an earlier import, files the rest under their
 * group and lets placeAdditions assign record ids. It writes and saves the menu only when some
 * record was placed. summaryOf turns the resulting counts into one sentence.
 */
#include "import/application_import.h"

#include <algorithm>
#include <set>
#include <vector>

#include "import/desktop_entry.h"
#include "import/desktop_files.h"
#include "import/execute_line_text.h"
#include "import/menu_additions.h"
#include "import/menu_groups.h"
#include "import/menu_records.h"
#include "import/menu_trigger.h"

namespace applications {

namespace {

// Indexed by the Skip value, so its order must follow the enum's; a new reason needs a word here
// and a larger kSkipReasons.
constexpr std::array<const char*, kSkipReasons> kSkipWords = {
    "hidden", "not installed", "not an application", "invalid", "command the menu cannot hold",
    "no record ids left"};

// ASCII only, so the fold does not depend on the C locale, and UTF-8 bytes of a title pass through
// unchanged.
char lowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool comesFirst(const Application& a, const Application& b) {
    if (a.group != b.group) return a.group < b.group;
    auto folded = [](const std::string& text) {
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(), lowerCase);
        return lower;
    };
    std::string left = folded(a.title), right = folded(b.title);
    // Group and folded title tie only for titles differing in case, e.g. "Gimp" and "GIMP"; the ID
    // then decides, and IDs are unique after desktopFiles, so the order is repeatable.
    return left != right ? left < right : a.id < b.id;
}

void count(ImportCounts& counts, Skip reason, int howMany = 1) {
    counts.skipped[static_cast<std::size_t>(reason)] += howMany;
}

std::vector<Application> installedApplications(const ImportEnvironment& environment,
                                               ImportCounts& counts) {
    std::vector<Application> found;
    for (const DesktopFile& file : desktopFiles(environment.dataDirectories)) {
        std::optional<std::string> text = readDesktopFile(file.path);
        if (!text) {
            // An unreadable or oversized file is counted as Invalid.
            count(counts, Skip::Invalid);
            continue;
        }
        Reading reading = readApplication(file.id, file.path, DesktopEntry::parse(*text), environment);
        if (reading.application)
            found.push_back(std::move(*reading.application));
        else
            count(counts, reading.skip);
    }
    std::sort(found.begin(), found.end(), comesFirst);
    return found;
}

}  // namespace

ImportCounts importApplications(const ImportEnvironment& environment) {
    ImportCounts counts;
    StoredMenu menu = readStoredMenu();
    std::set<std::string> commands;
    // Keyed by the command's menu words, not the title, so a renamed line still blocks the same
    // command.
    for (const MenuLine& line : menu.lines) commands.insert(menuWords(line.execute));

    std::vector<GroupAdditions> groups;
    for (std::string_view title : kMenuGroups) groups.push_back({title, {}});
    int newItems = 0;
    for (Application& application : installedApplications(environment, counts)) {
        // insert also records this command, so of two desktop files with one command only the
        // first in sorted order is added.
        if (!commands.insert(menuWords(application.execute)).second) {
            ++counts.alreadyThere;
            continue;
        }
        groups[application.group].items.push_back(
            {std::move(application.title), std::move(application.execute),
             std::move(application.workDirectory)});
        ++newItems;
    }

    MenuAdditions additions = placeAdditions(menu, groups);
    // Items placeAdditions could not give an id were counted in newItems; they move to NoIdsLeft,
    // e.g. 10 new with 3 lacking an id gives 7 added.
    counts.added = newItems - additions.withoutId;
    count(counts, Skip::NoIdsLeft, additions.withoutId);
    // With nothing placed nothing is written, the right button is left as it is and saved stays
    // true.
    if (additions.records.empty()) return counts;
    writeMenu(additions.titleValues, additions.records, additions.nextId);
    if (!menuHasTrigger()) {
        turnOnRightButton();
        counts.rightButtonTurnedOn = true;
    }
    counts.saved = saveMenu();
    return counts;
}

std::string summaryOf(const ImportCounts& counts) {
    int skipped = 0;
    std::string reasons;
    for (std::size_t i = 0; i < kSkipReasons; ++i) {
        if (counts.skipped[i] == 0) continue;
        skipped += counts.skipped[i];
        if (!reasons.empty()) reasons += ", ";
        reasons += std::to_string(counts.skipped[i]) + " " + kSkipWords[i];
    }
    std::string line = "Applications: " + std::to_string(counts.added) + " added, " +
                       std::to_string(counts.alreadyThere) + " already on the menu, " +
                       std::to_string(skipped) + " skipped";
    if (!reasons.empty()) line += " (" + reasons + ")";
    line += ".";
    if (counts.rightButtonTurnedOn) line += " A right click on Tivor's icon opens the menu.";
    return line;
}

}  // namespace applications
