// One write a program made to a profile file, kept until it is on disk so that
// it can be made again on top of someone else's newer version of the file.
#pragma once

#include <optional>
#include <string>

#include "platform/profile/ini_document.h"

namespace profile {

struct ProfileEdit {
    std::string section;
    // No key: the whole section goes.
    std::optional<std::string> key;
    // No value: the key goes.
    std::optional<std::string> value;
};

EditResult applyEdit(IniDocument& document, const ProfileEdit& edit);

}  // namespace profile
