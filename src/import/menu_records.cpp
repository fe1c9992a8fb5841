/*
 * Reads the stored menu lines and writes new ones back to tivor.ini through the platform's
 * private-profile calls. readStoredMenu walks Title1 through TitleMaxIndex, splits each value at
 * commas as the menu does, and looks up the line's Execute record by its id. writeMenu sets the
 * counts, rewrites only Title values that differ, and adds each new record's Execute and WorkDir.
 * It also deletes any Show entry left under that id. saveMenu hands the file to profile::saveFile
 * to put it on disk.
 */
#include "import/menu_records.h"

#include <climits>
#include <cstdlib>

#include "platform/profile/profile_cache.h"
#include "platform/win16.h"

namespace applications {

namespace {

constexpr LPCSTR kFile = "tivor.ini";

std::string read(LPCSTR section, const std::string& key, LPCSTR fallback = "") {
    // The 256-byte buffer holds at most 255 characters and the terminator, so longer values come
    // back cut.
    char value[256];
    GetPrivateProfileString(section, key.c_str(), fallback, value, sizeof value, kFile);
    return value;
}

void write(LPCSTR section, const std::string& key, const std::string& value) {
    WritePrivateProfileString(section, key.c_str(), value.c_str(), kFile);
}

std::string numbered(const char* name, int number) { return name + std::to_string(number); }

// The value's pieces between commas, empty ones skipped, as the menu splits it.
std::vector<std::string> commaPieces(const std::string& value) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < value.size()) {
        std::size_t end = value.find(',', at);
        if (end == std::string::npos) end = value.size();
        // Empty pieces are skipped, so ",,5,Editor" gives 5 and Editor.
        if (end > at) pieces.push_back(value.substr(at, end - at));
        at = end + 1;
    }
    return pieces;
}

// The id as the menu reads it ("%i": a sign, then octal after 0 or hex after
// 0x), 0 outside 16 bits.
int idOf(const std::string& piece) {
    // Base 0 reads "010" as 8 and "0x1F" as 31; trailing text is ignored, so "12abc" is 12, and
    // text with no number gives 0.
    long id = std::strtol(piece.c_str(), nullptr, 0);
    return id > SHRT_MAX || id < SHRT_MIN ? 0 : static_cast<int>(id);
}

}  // namespace

StoredMenu readStoredMenu() {
    StoredMenu menu;
    auto lineCount = static_cast<INT>(GetPrivateProfileInt("Process", "MaxIndex", 0, kFile));
    // When NextID is absent, the line count stands in for it, so new ids start after MaxIndex.
    menu.nextId = static_cast<INT>(GetPrivateProfileInt("Process", "NextID", lineCount, kFile));
    for (int index = 1; index <= lineCount; ++index) {
        MenuLine line;
        line.titleValue = read("Titles", numbered("Title", index));
        std::vector<std::string> pieces = commaPieces(line.titleValue);
        // A value with no pieces gets id 0, and its Execute is then looked up under "Execute0".
        line.id = pieces.empty() ? 0 : idOf(pieces[0]);
        line.title = pieces.size() > 1 ? pieces[1] : "";
        line.execute = read("Actions", numbered("Execute", line.id));
        menu.lines.push_back(std::move(line));
    }
    return menu;
}

void writeMenu(const std::vector<std::string>& titleValues, const std::vector<NewRecord>& records,
               int nextId) {
    write("Process", "NextID", std::to_string(nextId));
    write("Process", "MaxIndex", std::to_string(titleValues.size()));
    for (std::size_t i = 0; i < titleValues.size(); ++i) {
        std::string key = numbered("Title", static_cast<int>(i + 1));
        // A value read back the same is left as the user wrote it.
        if (read("Titles", key, "\n") != titleValues[i]) write("Titles", key, titleValues[i]);
    }
    for (const NewRecord& record : records) {
        write("Actions", numbered("Execute", record.id), record.execute);
        write("WorkDir", numbered("WorkDir", record.id), record.workDirectory);
    }
    // A null value deletes the key, so a new record with a reused id does not take over the old
    // record's Show entry.
    for (const NewRecord& record : records) {
        std::string show = numbered("Show", record.id);
        if (read("Show", show, "\n") != "\n")
            WritePrivateProfileString("Show", show.c_str(), nullptr, kFile);
    }
}

bool saveMenu() { return profile::saveFile(kFile); }

}  // namespace applications
