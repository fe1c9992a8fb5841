// The Open dialog while it runs: what it shows, and what each control does.
//
// It keeps its own directory while the user looks round, so that Cancel leaves
// the program's current directory as it was; only a chosen file moves it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/commdlg/chosen_file.h"
#include "platform/commdlg/directory.h"
#include "platform/commdlg/filter_list.h"
#include "platform/win16.h"

namespace commdlg {

// The controls' ids, as Windows 3.1 numbered them.
inline constexpr INT kFileNameField = 1152;
inline constexpr INT kFileList = 1120;
inline constexpr INT kDirectoryText = 1088;
inline constexpr INT kDirectoryList = 1121;
inline constexpr INT kTypeBox = 1136;

class OpenFileDialog {
public:
    // Where the dialog starts and what its field holds, from the record.
    explicit OpenFileDialog(const OPENFILENAME& record);

    const std::string& caption() const { return caption_; }

    // The dialog procedure; the dialog is this object, passed with WM_INITDIALOG.
    static BOOL procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    // After IDOK: the file, its directory and the type the list showed.
    const std::optional<ChosenFile>& chosen() const { return chosen_; }
    const Directory& chosenDirectory() const { return directory_; }
    // 1-based, as nFilterIndex; 0 when the program offered no types.
    DWORD typeNumber() const { return types_.empty() ? 0 : static_cast<DWORD>(typeIndex_ + 1); }

private:
    void start(HWND dialog);
    void command(INT id, UINT notification);
    void ok();
    // The directory a typed name means, when it is one.
    std::optional<Directory> existingDirectory(std::string_view typed) const;
    void changeDirectory(const std::string& linuxPath);
    void enterListedDirectory();
    void takeListedFile();
    void changeType();
    void chooseFile(const std::string& typed, const std::string& linuxPath);
    void refresh();
    void refuse(const std::string& message);

    // The patterns the file list shows: the user's own, else the chosen type's.
    std::string patterns() const;
    std::string fieldText() const;
    void setField(const std::string& text);

    HWND dialog_ = 0;
    std::string caption_;
    std::vector<FileType> types_;
    std::size_t typeIndex_ = 0;
    Directory directory_;
    std::string typedPatterns_;
    std::string initialName_;
    DWORD flags_ = 0;
    std::string defaultExtension_;
    std::optional<ChosenFile> chosen_;
};

}  // namespace commdlg
