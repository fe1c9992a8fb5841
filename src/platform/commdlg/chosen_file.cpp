#include "platform/commdlg/chosen_file.h"

#include <algorithm>
#include <cstring>

#include "platform/commdlg/dos_names.h"

namespace commdlg {

ChosenFile describeChoice(std::string path) {
    ChosenFile chosen;
    SplitPath parts = splitPath(path);
    chosen.title = std::string(parts.name);
    chosen.fileOffset = static_cast<UINT>(parts.directory.size());
    std::size_t dot = parts.name.rfind('.');
    bool hasExtension = dot != std::string_view::npos && dot + 1 < parts.name.size();
    chosen.extensionOffset =
        static_cast<UINT>(hasExtension ? parts.directory.size() + dot + 1 : path.size());
    chosen.path = std::move(path);
    return chosen;
}

bool fillRecord(const ChosenFile& chosen, OPENFILENAME& record) {
    if (!record.lpstrFile || record.nMaxFile == 0) return false;
    const std::size_t needed = chosen.path.size() + 1;
    if (needed > record.nMaxFile || needed > 0xFFFF) {
        if (record.nMaxFile >= 2) {
            record.lpstrFile[0] = static_cast<char>(needed & 0xFF);
            record.lpstrFile[1] = static_cast<char>((needed >> 8) & 0xFF);
        }
        return false;
    }
    std::memcpy(record.lpstrFile, chosen.path.c_str(), needed);
    record.nFileOffset = chosen.fileOffset;
    record.nFileExtension = chosen.extensionOffset;
    // A program that passes one buffer for both gets the path, which names the
    // file from anywhere; the title would need a search of the current
    // directory, which our shell never makes for a bare name.
    if (record.lpstrFileTitle && record.nMaxFileTitle > 0 && record.lpstrFileTitle != record.lpstrFile) {
        std::size_t length = std::min<std::size_t>(chosen.title.size(), record.nMaxFileTitle - 1);
        std::memmove(record.lpstrFileTitle, chosen.title.data(), length);
        record.lpstrFileTitle[length] = '\0';
    }
    return true;
}

}  // namespace commdlg
