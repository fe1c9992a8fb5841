// The profile files this process has open, one per resolved path, and the
// services the rest of the platform uses to read and write them.  Files are
// named as programs name them, by DOS names (kernel::resolveDosPath); a bare
// name's resolution is kept for as long as the Windows directory shows no
// change to it.
//
// Writes are kept in memory until flushAll() (profile.h), which the message
// loop calls whenever the platform is about to wait for input, and at exit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/profile.h"
#include "platform/profile/profile_edit.h"

namespace profile {

// The value as stored, valid until the next call of these services.
std::optional<std::string_view> readValue(std::string_view fileName, std::string_view section,
                                          std::string_view key);
std::vector<std::string> readKeyNames(std::string_view fileName, std::string_view section);
std::vector<std::string> readSectionNames(std::string_view fileName);

// False when the file name cannot be resolved or the names cannot be stored
// (see IniDocument::setValue).
bool writeEdit(std::string_view fileName, ProfileEdit edit);

// Writes the file if it has changes; a file that cannot be written stays as it
// was and keeps our changes in memory for the next try, as with flushAll(),
// and the user is told once on standard error.  False only when the name
// cannot be resolved; never throws.
bool flushFile(std::string_view fileName) noexcept;

// The files someone else has changed since the last call, by the names the
// program first gave them, once each however many changes there were.  Only
// files whose watch is on are told of (see file_watch.h).
std::vector<std::string> takeChangesByOthers();

// As flushFile, for a caller that must know whether the file is on disk:
// false also when our changes could not be written (they stay pending).
bool saveFile(std::string_view fileName) noexcept;

}  // namespace profile
