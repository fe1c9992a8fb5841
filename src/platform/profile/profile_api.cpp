// The profile calls of the Windows API.  File names are DOS names, resolved by
// the kernel; WIN.INI is "win.ini" in the Windows directory.  Nothing here
// reports failure beyond the documented results, and nothing throws.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/host.h"
#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_number.h"
#include "platform/win16.h"

namespace {

constexpr LPCSTR kWinIni = "win.ini";

std::string_view textOf(LPCSTR text) { return text ? std::string_view(text) : std::string_view(); }

// A C caller sees a value only up to its first NUL.
std::string_view asCString(std::string_view text) {
    return text.substr(0, std::min(text.size(), text.find('\0')));
}

std::optional<std::string_view> lookUp(LPCSTR section, LPCSTR key, LPCSTR fileName) {
    if (!section || !key || !fileName) return std::nullopt;
    return profile::readValue(fileName, section, key);
}

INT copyText(std::string_view text, LPSTR buffer, INT size) {
    text = asCString(text);
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::copy_n(text.begin(), length, buffer);
    buffer[length] = '\0';
    return static_cast<INT>(length);
}

// Names one after another, each with its NUL, and one more NUL at the end.  A
// list that does not fit is cut inside a name, still ends with two NULs, and
// reports size - 2.
INT copyNameList(const std::vector<std::string>& names, LPSTR buffer, INT size) {
    const auto capacity = static_cast<std::size_t>(size);
    std::size_t used = 0;
    for (const std::string& fullName : names) {
        std::string_view name = asCString(fullName);
        if (name.empty()) continue;
        std::size_t room = capacity - used;
        if (name.size() + 2 > room) {
            if (room >= 2) {
                std::copy_n(name.begin(), room - 2, buffer + used);
                buffer[capacity - 2] = '\0';
                buffer[capacity - 1] = '\0';
            } else {
                buffer[used] = '\0';
            }
            return static_cast<INT>(capacity >= 2 ? capacity - 2 : 0);
        }
        std::copy_n(name.begin(), name.size(), buffer + used);
        used += name.size();
        buffer[used++] = '\0';
    }
    buffer[used] = '\0';
    return static_cast<INT>(used);
}

void journalWrite(LPCSTR fileName, LPCSTR section, LPCSTR key, LPCSTR value) {
    if (!host::journaling()) return;
    host::current().journal(host::JournalEntry("profile")
                                .text("file", textOf(fileName))
                                .text("section", textOf(section))
                                .text("key", textOf(key))
                                .text("value", textOf(value)));
}

BOOL writeProfile(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!fileName) return FALSE;
    // All three null asks for the file to be put on disk now.
    if (!section && !key && !value) return profile::flushFile(fileName) ? TRUE : FALSE;
    if (!section) return FALSE;
    profile::ProfileEdit edit{section, std::nullopt, std::nullopt};
    if (key) edit.key = key;
    if (key && value) edit.value = value;
    return profile::writeEdit(fileName, std::move(edit)) ? TRUE : FALSE;
}

}  // namespace

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    try {
        std::optional<std::string_view> value = lookUp(section, key, fileName);
        if (!value || value->empty()) return static_cast<UINT>(defaultValue);
        return profile::profileNumber(*value);
    } catch (...) {
        return static_cast<UINT>(defaultValue);
    }
}

INT GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                            INT size, LPCSTR fileName) {
    if (!buffer || size <= 0) return 0;
    try {
        // A null section lists the sections, a null key the section's keys.
        if (!section || !key) {
            std::vector<std::string> names;
            if (fileName)
                names = section ? profile::readKeyNames(fileName, section)
                                : profile::readSectionNames(fileName);
            return copyNameList(names, buffer, size);
        }
        std::optional<std::string_view> value = lookUp(section, key, fileName);
        return copyText(value ? *value : textOf(defaultValue), buffer, size);
    } catch (...) {
        buffer[0] = '\0';
        return 0;
    }
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    try {
        BOOL result = writeProfile(section, key, value, fileName);
        journalWrite(fileName, section, key, value);
        return result;
    } catch (...) {
        return FALSE;
    }
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, kWinIni);
}

INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size) {
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, kWinIni);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WritePrivateProfileString(section, key, value, kWinIni);
}
