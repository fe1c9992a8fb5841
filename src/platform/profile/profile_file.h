// One profile file as this process sees it: the file's newest text with our
// writes that are not on disk yet applied on top.
#pragma once

#include <string>
#include <vector>

#include "platform/profile/file_snapshot.h"
#include "platform/profile/ini_document.h"
#include "platform/profile/profile_edit.h"

namespace profile {

class ProfileFile {
public:
    explicit ProfileFile(std::string path);

    // Looks at the disk first, so another program's change is seen at once.
    const IniDocument& document();
    // False when the names cannot be stored.
    bool apply(const ProfileEdit& edit);

    bool dirty() const { return !pending_.empty(); }
    // Puts our writes on disk; on failure the file is left as it was and the
    // writes stay pending.
    bool flush();

private:
    void refresh();
    void reload();

    std::string path_;
    bool loaded_ = false;
    FileSnapshot disk_;
    IniDocument document_;
    std::vector<ProfileEdit> pending_;
};

}  // namespace profile
