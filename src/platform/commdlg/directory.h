// A directory the Open dialog stands in, in the two forms it has: the Linux
// path where its files are, and the path the dialog shows and hands back.
//
// Under a drive that SYSTEM.INI maps ([tivor] drive.C=/srv/win) that path is
// the DOS one, "C:\DOCS", and names below it match without regard to case.
// Anywhere else no drive letter can name the directory, so it is shown and
// handed back as the Linux path it is ("/home/ann/notes", and the Windows
// directory as its Linux path too); there a '\' typed by the user still
// separates, as everywhere in the platform.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace commdlg {

struct MappedDrive {
    char letter;       // 'C'
    std::string root;  // the Linux directory it stands for
};

// The drives SYSTEM.INI maps, A to Z.
std::vector<MappedDrive> mappedDrives();

class Directory {
public:
    // The directory at an absolute Linux path (whether it exists or not);
    // nothing for a relative one.  "." and ".." are taken out by name.
    static std::optional<Directory> at(std::string_view linuxPath);
    // The process's current directory; the Windows directory when it has none.
    static Directory current();

    const std::string& linuxPath() const { return linuxPath_; }
    // "C:\DOCS" ("C:\" at a drive's root), or the Linux path.
    const std::string& path() const { return path_; }
    bool onDrive() const { return drive_ != 0; }
    // Above the directory list: DOS paths in lower case, as Windows 3.1 showed them.
    std::string shown() const;
    // Whether its entries match without regard to case: under a mapped drive,
    // or in the Windows directory.
    bool caseBlind() const;
    // False at a drive's root and at "/": nothing to go up to.
    bool hasParent() const;
    bool exists() const;

    // The Linux path that a name the user typed means from here: relative to
    // this directory; "X:\..." on a mapped drive ("X:name" from this directory
    // when it is on X, else from X's root); "\..." from the root of this
    // directory's drive, or from "/" when it is on none; "/..." from "/".
    // Nothing when the name cannot mean anything (an unmapped drive, a NUL, too long).
    std::optional<std::string> resolve(std::string_view typed) const;

    // An entry of this directory as the dialog hands it back: "C:\DOCS\LETTER.TXT"
    // in capitals, as DOS kept its names, or the Linux path with the name as it is.
    std::string pathOf(std::string_view entry) const;
    // The entry's name as it is handed back: capitals on a drive.
    std::string titleOf(std::string_view entry) const;

private:
    std::string linuxPath_;
    std::string path_;
    char drive_ = 0;
};

}  // namespace commdlg
