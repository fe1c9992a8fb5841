/*
 * Runs the Open dialog for one OPENFILENAME record. The constructor reads the record into the
 * object's state: types, caption, flags, start directory and field text. The static procedure
 * finds the object from the dialog window through the running map, which WM_INITDIALOG fills and
 * WM_DESTROY empties, and passes each command on. ok(), the list handlers and changeType move
 * directory_ or change the patterns, then call refresh() to rebuild both lists. chooseFile() alone
 * sets chosen_ and ends the dialog with IDOK.
 */
#include "platform/commdlg/open_file_dialog.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/commdlg/dos_names.h"
#include "platform/commdlg/file_listing.h"
#include "platform/commdlg/wildcard.h"

namespace commdlg {

namespace {

// Every Open dialog that runs, by its window (one may open from another's owner).
std::map<HWND, OpenFileDialog*> running;

// The longest text the dialog reads from the record or its field.
constexpr std::size_t kLongestText = 1024;

// strnlen stops at the limit, so no byte past min(limit, kLongestText) is read: with nMaxFile 260,
// at most 260 bytes of lpstrFile.
std::string boundedText(const char* text, std::size_t limit) {
    if (!text) return {};
    return std::string(text, ::strnlen(text, std::min(limit, kLongestText)));
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

bool isDirectory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Anything that exists and is not a directory counts, devices and pipes included.
bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::string lineOf(HWND dialog, INT list, LRESULT index) {
    LRESULT length = SendDlgItemMessage(dialog, list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // Too long a line, or an error, gives "" and reads nothing. The buffer has room for the text
    // and its NUL, and is cut back to the first NUL after.
    if (length < 0 || static_cast<std::size_t>(length) >= kLongestText) return {};
    std::string line(static_cast<std::size_t>(length) + 1, '\0');
    SendDlgItemMessage(dialog, list, LB_GETTEXT, static_cast<WPARAM>(index), FarPointer(line.data()));
    line.resize(::strnlen(line.c_str(), line.size()));
    return line;
}

std::string selectedLine(HWND dialog, INT list) {
    LRESULT index = SendDlgItemMessage(dialog, list, LB_GETCURSEL, 0, 0);
    return index < 0 ? std::string() : lineOf(dialog, list, index);
}

std::string pathMissing(const std::string& name) {
    return name + "\nPath does not exist.\nPlease verify the correct path was given.";
}

std::string fileMissing(const std::string& name) {
    return name + "\nFile not found.\nPlease verify the correct filename was given.";
}

// The list is emptied first, so each fill replaces what it showed.
void fillList(HWND dialog, INT list, const std::vector<std::string>& lines) {
    SendDlgItemMessage(dialog, list, LB_RESETCONTENT, 0, 0);
    for (const std::string& line : lines)
        SendDlgItemMessage(dialog, list, LB_ADDSTRING, 0, FarPointer(line.c_str()));
}

}  // namespace

OpenFileDialog::OpenFileDialog(const OPENFILENAME& record)
    : types_(readFilterList(record.lpstrFilter)), directory_(Directory::current()) {
    std::string title = boundedText(record.lpstrTitle, kLongestText);
    caption_ = title.empty() ? "Open" : title;
    flags_ = record.Flags;
    defaultExtension_ = boundedText(record.lpstrDefExt, kLongestText);
    // nFilterIndex is 1-based: with three types, 2 gives typeIndex_ 1. 0 or any number past the
    // last type leaves the first type.
    if (record.nFilterIndex >= 1 && record.nFilterIndex <= types_.size()) typeIndex_ = record.nFilterIndex - 1;

    std::string initialDirectory = boundedText(record.lpstrInitialDir, kLongestText);
    // The directory is resolved against the current one, which directory_ holds at this point. One
    // that does not exist is ignored.
    if (!initialDirectory.empty())
        if (std::optional<Directory> there = existingDirectory(initialDirectory)) directory_ = *there;

    // A name with a directory starts the dialog there, with the name in the field.
    std::string initial = trimmed(boundedText(record.lpstrFile, record.nMaxFile));
    SplitPath parts = splitPath(initial);
    if (!parts.directory.empty())
        if (std::optional<Directory> there = existingDirectory(parts.directory)) directory_ = *there;
    initialName_ = std::string(parts.name);
    if (hasWildcards(initialName_)) typedPatterns_ = initialName_;
}

BOOL OpenFileDialog::procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // lParam carries the OpenFileDialog pointer that GetOpenFileName passes to the dialog
        // manager. Without one the dialog closes as cancelled.
        auto* self = static_cast<OpenFileDialog*>(FarAddress(lParam));
        if (!self) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        // The object is registered before start() so that messages the dialog gets while its
        // controls are filled already find it.
        running[dialog] = self;
        self->start(dialog);
        return TRUE;
    }
    auto found = running.find(dialog);
    // Messages to a window with no object get the default handling.
    if (found == running.end()) return FALSE;
    switch (message) {
        case WM_COMMAND:
            // In a Win16 WM_COMMAND, wParam is the control's id and the high word of lParam is the
            // notification code.
            found->second->command(static_cast<INT>(wParam), HIWORD(static_cast<DWORD>(lParam)));
            return TRUE;
        case WM_DESTROY:
            // The entry goes before the object can, and FALSE leaves the rest of WM_DESTROY to
            // default handling.
            running.erase(found);
            return FALSE;
        default:
            return FALSE;
    }
}

void OpenFileDialog::start(HWND dialog) {
    dialog_ = dialog;
    // Descriptions go in the order of types_, so a combo box index is a typeIndex_.
    for (const FileType& type : types_)
        SendDlgItemMessage(dialog, kTypeBox, CB_ADDSTRING, 0, FarPointer(type.description.c_str()));
    SendDlgItemMessage(dialog, kTypeBox, CB_SETCURSEL, static_cast<WPARAM>(typeIndex_), 0);
    setField(initialName_.empty() ? patterns() : initialName_);
    refresh();
}

void OpenFileDialog::command(INT id, UINT notification) {
    switch (id) {
        case IDOK:
            ok();
            break;
        case IDCANCEL:
            EndDialog(dialog_, IDCANCEL);
            break;
        case kFileList:
            // A single click copies the file's name into the field. A double click does that and
            // then acts as OK.
            if (notification == LBN_SELCHANGE) takeListedFile();
            if (notification == LBN_DBLCLK) {
                takeListedFile();
                ok();
            }
            break;
        case kDirectoryList:
            if (notification == LBN_DBLCLK) enterListedDirectory();
            break;
        case kTypeBox:
            if (notification == CBN_SELCHANGE) changeType();
            break;
        default:
            break;
    }
}

// OK takes what the field holds: a pattern lists the files it matches, a
// directory is entered, and a file is the choice.
void OpenFileDialog::ok() {
    // An empty field does nothing, and leaves the dialog open.
    std::string typed = trimmed(fieldText());
    if (typed.empty()) return;
    SplitPath parts = splitPath(typed);
    if (hasWildcards(parts.name)) {
        // "..\*.DOC" moves to ".." relative to directory_ and lists "*.DOC". A directory that is
        // not there is refused, and neither the directory nor the patterns change.
        if (!parts.directory.empty()) {
            std::optional<Directory> there = existingDirectory(parts.directory);
            if (!there) {
                refuse(pathMissing(typed));
                return;
            }
            directory_ = *there;
        }
        typedPatterns_ = std::string(parts.name);
        setField(typedPatterns_);
        refresh();
        return;
    }
    // The typed text is resolved against the dialog's own directory, not the process's.
    std::optional<std::string> linux = directory_.resolve(typed);
    if (!linux) {
        refuse(pathMissing(typed));
        return;
    }
    if (isDirectory(*linux)) {
        changeDirectory(*linux);
        return;
    }
    // Only a name without a dot, which is not itself an existing file, gets the default extension:
    // with "TXT", "LETTER" becomes "LETTER.TXT". If that path cannot be resolved, the name stays
    // as typed.
    if (parts.name.find('.') == std::string_view::npos && !defaultExtension_.empty() && !isFile(*linux))
        if (std::optional<std::string> withExtension = directory_.resolve(typed + "." + defaultExtension_))
            linux = withExtension;
    chooseFile(typed, *linux);
}

void OpenFileDialog::chooseFile(const std::string& typed, const std::string& linuxPath) {
    // The Linux path is split on its last '/', and the directory part becomes a Directory. A path
    // ending in a separator leaves no name and is refused.
    SplitPath parts = splitPath(linuxPath);
    std::optional<Directory> directory = Directory::at(parts.directory);
    if (!directory || parts.name.empty()) {
        refuse(pathMissing(typed));
        return;
    }
    std::string path = directory->pathOf(parts.name);
    // Each flag adds its own check. Without OFN_FILEMUSTEXIST, a name that is not there yet can
    // still be chosen.
    if ((flags_ & OFN_PATHMUSTEXIST) && !directory->exists()) {
        refuse(pathMissing(path));
        return;
    }
    if ((flags_ & OFN_FILEMUSTEXIST) && !isFile(linuxPath)) {
        refuse(fileMissing(path));
        return;
    }
    // directory_ moves to the file's directory, so chosenDirectory() reports where the file is.
    directory_ = *directory;
    chosen_ = describeChoice(std::move(path));
    EndDialog(dialog_, IDOK);
}

std::optional<Directory> OpenFileDialog::existingDirectory(std::string_view typed) const {
    std::optional<std::string> linux = directory_.resolve(typed);
    if (!linux || !isDirectory(*linux)) return std::nullopt;
    return Directory::at(*linux);
}

void OpenFileDialog::changeDirectory(const std::string& linuxPath) {
    std::optional<Directory> target = Directory::at(linuxPath);
    // A path that gives no Directory, or one that does not exist, leaves the dialog where it was.
    if (!target || !target->exists()) return;
    directory_ = *target;
    // The field shows the patterns again, and typedPatterns_ stays, so a pattern the user typed
    // follows them into the new directory.
    setField(patterns());
    refresh();
}

void OpenFileDialog::enterListedDirectory() {
    std::string line = selectedLine(dialog_, kDirectoryList);
    std::string_view name = directoryOfLine(line);
    // A line that is not bracketed, or no selection, names no directory. "[..]" resolves ".."
    // against directory_.
    if (name.empty()) return;
    if (std::optional<std::string> linux = directory_.resolve(name)) changeDirectory(*linux);
}

void OpenFileDialog::takeListedFile() {
    std::string line = selectedLine(dialog_, kFileList);
    // An empty line means nothing is selected, and the field keeps its text.
    if (!line.empty()) setField(line);
}

// Another type lists its files; a pattern in the field gives way to the type's.
void OpenFileDialog::changeType() {
    LRESULT index = SendDlgItemMessage(dialog_, kTypeBox, CB_GETCURSEL, 0, 0);
    // A negative index, meaning no selection, or one past the types is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= types_.size()) return;
    typeIndex_ = static_cast<std::size_t>(index);
    typedPatterns_.clear();
    std::string typed = trimmed(fieldText());
    // A typed file name stays in the field; only an empty field or a pattern is replaced by the
    // type's patterns.
    if (typed.empty() || hasWildcards(typed)) setField(patterns());
    refresh();
}

void OpenFileDialog::refresh() {
    SetDlgItemText(dialog_, kDirectoryText, directory_.shown().c_str());
    Listing listing = listDirectory(directory_, patterns());
    fillList(dialog_, kFileList, listing.files);
    fillList(dialog_, kDirectoryList, listing.directories);
}

// Tells the user what is wrong and gives the field back to them, its text selected.
void OpenFileDialog::refuse(const std::string& message) {
    MessageBox(dialog_, message.c_str(), caption_.c_str(), MB_OK | MB_ICONEXCLAMATION);
    HWND field = GetDlgItem(dialog_, kFileNameField);
    if (!field) return;
    SetFocus(field);
    // An end of 0xFFFF selects all the text, so the user's next keystroke replaces it.
    SendMessage(field, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

std::string OpenFileDialog::patterns() const {
    if (!typedPatterns_.empty()) return typedPatterns_;
    // typeIndex_ is kept below types_.size() by the constructor and changeType, so the index is in
    // range whenever there are types.
    return types_.empty() ? std::string("*.*") : types_[typeIndex_].patterns;
}

std::string OpenFileDialog::fieldText() const {
    char text[kLongestText];
    GetDlgItemText(dialog_, kFileNameField, text, static_cast<INT>(sizeof text));
    // boundedText reads at most the buffer's size, so the text is never taken past the end of
    // text.
    return boundedText(text, sizeof text);
}

void OpenFileDialog::setField(const std::string& text) {
    SetDlgItemText(dialog_, kFileNameField, text.c_str());
    // The whole text is selected, so typing replaces it.
    SendDlgItemMessage(dialog_, kFileNameField, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

}  // namespace commdlg
