// The [Desktop Entry] group of a desktop file: its keys, read as the value
// types of desktop files say (strings with their escapes, booleans, lists
// separated by ';', names in the reader's language).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace applications {

class DesktopEntry {
public:
    // Any bytes make an entry.  Lines that are neither a group header nor a
    // key=value pair are passed over, as are keys of any other group; of
    // duplicate groups or keys the first counts.
    static DesktopEntry parse(std::string_view text);

    // Whether the text had a [Desktop Entry] group at all.
    bool found() const { return found_; }

    // The value as it stands in the file, after the blanks around '='.
    std::optional<std::string_view> raw(std::string_view key) const;
    // A string value with \s \n \t \r \\ undone.
    std::optional<std::string> string(std::string_view key) const;
    // The value of `key[LOCALE]` for the first of `locales` (most specific
    // first, see locale_names.h) that has one, else of the plain key.
    std::optional<std::string> localeString(std::string_view key,
                                            const std::vector<std::string>& locales) const;
    // True only for "true"; anything else, or no key, is false.
    bool boolean(std::string_view key) const;
    // A list separated by ';' (the last one optional), "\;" being a ';' inside
    // an element.  No key gives no elements.
    std::vector<std::string> stringList(std::string_view key) const;

private:
    bool found_ = false;
    std::map<std::string, std::string, std::less<>> values_;
};

// The escapes of a string value undone; an unknown escape is kept as written.
std::string unescapeString(std::string_view raw);

}  // namespace applications
