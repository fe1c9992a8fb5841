// The profile files this process has open, one per resolved path, and the
// services the rest of the platform uses to read and write them.  Paths here
// are Linux paths, already resolved (kernel::resolveDosPath).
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

std::optional<std::string> readValue(const std::string& path, std::string_view section,
                                     std::string_view key);
std::vector<std::string> readKeyNames(const std::string& path, std::string_view section);
std::vector<std::string> readSectionNames(const std::string& path);

// False when the names cannot be stored (see IniDocument::setValue).
bool writeEdit(const std::string& path, const ProfileEdit& edit);

// Writes the file if it has changes; a file that cannot be written stays as it
// was and keeps our changes in memory for the next try, as with flushAll().
// Never reports anything, never throws.
void flushFile(const std::string& path) noexcept;

}  // namespace profile
