// Telling the user about lines of a profile file that mean nothing to a
// reader: neither a section, nor key=value, nor a comment, or a key before the
// first section.  Readers skip them, as Windows did; the user hears of them
// as lines on standard error, once for each text of the file.
#pragma once

#include <cstddef>
#include <string>

#include "platform/profile/ini_document.h"

namespace profile {

class ReadReport {
public:
    void read(const std::string& path, const std::string& text, const IniDocument& document);

private:
    std::size_t toldOf_ = 0;  // a hash of the text last looked at
    bool looked_ = false;
};

}  // namespace profile
