/*
 * Translates between Linux paths and DOS drive paths for the Open dialog. mappedDrives asks
 * kernel::resolveDosPath for each letter's root. Directory::at tidies an absolute Linux path by
 * name and, when a mapped drive holds it, keeps the letter and an upper-case DOS form. resolve
 * walks typed components from here or from a root and sends the result back through
 * resolveDosPath.
 */
#include "platform/commdlg/directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/commdlg/dos_names.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/paths.h"

namespace commdlg {

namespace {

constexpr std::size_t kLongestTyped = 1024;

// Either separator splits, and empty pieces are dropped, so "/home//ann/" gives "home" and "ann"
// with no empty first component.
std::vector<std::string> componentsOf(std::string_view path) {
    std::vector<std::string> components;
    std::size_t begin = 0;
    while (begin < path.size()) {
        std::size_t end = begin;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        if (end > begin) components.emplace_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return components;
}

// Follows `relative` down from `base` by name: "." stays, ".." goes up, but
// never above the start.
std::vector<std::string> walked(std::vector<std::string> base, std::string_view relative) {
    for (std::string& component : componentsOf(relative)) {
        if (component == ".") continue;
        // A ".." at the start is simply dropped: {"DOCS"} walked by "..\..\A" gives {"A"}.
        if (component == "..") {
            if (!base.empty()) base.pop_back();
            continue;
        }
        base.push_back(std::move(component));
    }
    return base;
}

std::string joined(const std::vector<std::string>& components, char separator) {
    std::string path;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) path += separator;
        path += components[i];
    }
    return path;
}

// The part of `path` below `root`, when `path` lies there.
std::optional<std::string_view> below(std::string_view path, std::string_view root) {
    // Root "/" holds every absolute path. Otherwise the match must end at a component boundary:
    // "/srv/win" holds "/srv/win/docs" (giving "docs") and itself (giving ""), but not
    // "/srv/windows".
    if (root == "/") return path.substr(1);
    if (path.size() < root.size() || path.substr(0, root.size()) != root) return std::nullopt;
    if (path.size() == root.size()) return std::string_view();
    if (path[root.size()] != '/') return std::nullopt;
    return path.substr(root.size() + 1);
}

std::string realPathOf(const std::string& path) {
    // When realpath fails, for a root that does not exist for example, the root is matched as
    // written.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

struct OnDrive {
    char letter;
    std::string relative;  // below the drive's root, '/' separated
};

// The mapped drive that holds `path`: the one with the deepest root, its real
// path counting too, so that a root given through a symbolic link is found
// from the current directory.
std::optional<OnDrive> driveHolding(std::string_view path) {
    std::optional<OnDrive> best;
    std::size_t bestDepth = 0;
    for (const MappedDrive& drive : mappedDrives()) {
        for (const std::string& root : {drive.root, realPathOf(drive.root)}) {
            std::optional<std::string_view> relative = below(path, root);
            // Only a strictly longer root replaces the best. With C at /srv and D at /srv/d,
            // "/srv/d/x" lands on D as "x"; between equal roots the earlier letter stays.
            if (!relative || (best && root.size() <= bestDepth)) continue;
            best = OnDrive{drive.letter, std::string(*relative)};
            bestDepth = root.size();
        }
    }
    return best;
}

// Only an absolute path of a sane length is a place the dialog can stand in.
std::optional<std::string> usable(std::string linux) {
    // Whatever resolveDosPath returns is kept only when it is absolute and no longer than
    // PATH_MAX. Anything else, an empty result included, means the name leads nowhere.
    if (linux.empty() || linux.front() != '/' || linux.size() > PATH_MAX) return std::nullopt;
    return linux;
}

std::optional<std::string> resolvedOnDrive(char letter, const std::vector<std::string>& components) {
    std::string dosPath = std::string(1, letter) + ":\\" + joined(components, '\\');
    return usable(kernel::resolveDosPath(dosPath));
}

std::optional<std::string> resolvedLinux(const std::vector<std::string>& components) {
    std::string path = "/";
    path += joined(components, '/');
    // A Linux path into a mapped drive matches without regard to case, as the
    // drive's own names do.
    if (std::optional<OnDrive> drive = driveHolding(path))
        return resolvedOnDrive(drive->letter, componentsOf(drive->relative));
    // Elsewhere the kernel's rules hold (names in the Windows directory match
    // without regard to case).
    return usable(kernel::resolveDosPath(path));
}

bool isDirectory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::vector<MappedDrive> mappedDrives() {
    std::vector<MappedDrive> drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // A letter counts as mapped only when its root resolves to an absolute Linux path; each
        // call asks all 26 letters afresh.
        std::string root = kernel::resolveDosPath(std::string(1, letter) + ":\\");
        if (!root.empty() && root.front() == '/') drives.push_back({letter, root});
    }
    return drives;
}

std::optional<Directory> Directory::at(std::string_view linuxPath) {
    // A NUL inside would cut the path short at every c_str() that follows. ".." is then taken out
    // by name, not by following links: "/a/b/../c" becomes "/a/c".
    if (linuxPath.empty() || linuxPath.front() != '/' || linuxPath.size() > PATH_MAX ||
        linuxPath.find('\0') != std::string_view::npos)
        return std::nullopt;
    Directory directory;
    directory.linuxPath_ = "/";
    directory.linuxPath_ += joined(walked({}, linuxPath), '/');
    directory.path_ = directory.linuxPath_;
    if (std::optional<OnDrive> drive = driveHolding(directory.linuxPath_)) {
        directory.drive_ = drive->letter;
        // With C at /srv/win, "/srv/win/docs" gets "C:\DOCS"; the drive's root itself gets "C:\",
        // since no components follow.
        directory.path_ = std::string(1, drive->letter) + ":\\" +
                          upperCased(joined(componentsOf(drive->relative), '\\'));
    }
    return directory;
}

Directory Directory::current() {
    char buffer[PATH_MAX];
    // getcwd fails when the directory was removed or its path does not fit. at("/") below cannot
    // fail, so current() always has an answer.
    if (::getcwd(buffer, sizeof buffer))
        if (std::optional<Directory> directory = at(buffer)) return *directory;
    if (std::optional<Directory> windows = at(kernel::windowsDirectory())) return *windows;
    return *at("/");
}

std::string Directory::shown() const { return onDrive() ? lowerCased(path_) : path_; }

bool Directory::caseBlind() const {
    return onDrive() || below(linuxPath_, kernel::windowsDirectory()).has_value();
}

bool Directory::hasParent() const {
    if (onDrive()) return path_.size() > 3;
    return linuxPath_ != "/";
}

bool Directory::exists() const { return isDirectory(linuxPath_); }

std::optional<std::string> Directory::resolve(std::string_view typed) const {
    if (typed.empty() || typed.size() > kLongestTyped || typed.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> here = onDrive() ? componentsOf(path_.substr(2)) : componentsOf(linuxPath_);
    if (hasDriveLetter(typed)) {
        char letter = upperAscii(typed[0]);
        std::string_view rest = typed.substr(2);
        // "X:name" continues from here only on this directory's own drive; "d:notes" typed while
        // on C starts at D's root.
        bool fromHere = letter == drive_ && (rest.empty() || !isSeparator(rest.front()));
        return resolvedOnDrive(letter, walked(fromHere ? here : std::vector<std::string>{}, rest));
    }
    // A leading '\' means this drive's root. Off a drive, or with '/', the walk starts at "/" and
    // may still land on a drive through resolvedLinux.
    if (typed.front() == '\\' && onDrive()) return resolvedOnDrive(drive_, walked({}, typed));
    if (isSeparator(typed.front())) return resolvedLinux(walked({}, typed));
    if (onDrive()) return resolvedOnDrive(drive_, walked(here, typed));
    return resolvedLinux(walked(here, typed));
}

std::string Directory::pathOf(std::string_view entry) const {
    // joinPath adds '\' after a DOS path that lacks one, so "C:\DOCS" and "letter.txt" give
    // "C:\DOCS\LETTER.TXT". The root "C:\" gains no second separator.
    return joinPath(path_, titleOf(entry));
}

std::string Directory::titleOf(std::string_view entry) const {
    return onDrive() ? upperCased(entry) : std::string(entry);
}

}  // namespace commdlg
