// A profile file held as its lines, so that a rewrite keeps everything the user
// put there: order, comments, lines we do not understand and the file's own
// line ending.  Lookups follow the Windows conventions: names match without
// regard to case, and the first of duplicate sections or keys is the one that
// counts, for reading and for writing alike.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/profile/ini_line.h"

namespace profile {

enum class EditResult { Changed, Unchanged, Refused };

class IniDocument {
public:
    // Any bytes make a document; nothing in them is an error.
    static IniDocument parse(std::string_view text);

    std::string text() const;
    const std::vector<IniLine>& lines() const { return lines_; }

    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;
    // Key names of the section, first spelling of each, in file order.
    std::vector<std::string_view> keyNames(std::string_view section) const;
    std::vector<std::string_view> sectionNames() const;

    // A value is stored up to its first line break.  Names that could not be
    // read back as written (empty, holding a line break, a key holding '=' or
    // starting like a comment or header, a section holding ']') are refused.
    EditResult setValue(std::string_view section, std::string_view key, std::string_view value);
    // Deleting makes the name read as missing, so duplicates go as well.
    EditResult removeKey(std::string_view section, std::string_view key);
    EditResult removeSection(std::string_view section);

    static bool isStorableSection(std::string_view section);
    static bool isStorableKey(std::string_view key);

private:
    std::optional<std::size_t> findSection(std::string_view name) const;
    std::size_t sectionEnd(std::size_t header) const;
    std::optional<std::size_t> findEntry(std::size_t header, std::string_view key) const;
    std::size_t lastEntryOrHeader(std::size_t header) const;
    void insertLine(std::size_t at, std::string text);
    void eraseLines(std::size_t from, std::size_t to);
    void appendLine(std::string text);

    void buildIndex() const;

    // Names hashed and compared without regard to case, so that a lookup
    // needs no folded copy of the name.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
    };
    template <typename Value>
    using ByName = std::unordered_map<std::string, Value, NameHash, SameName>;
    struct IndexedSection {
        std::size_t header;
        ByName<std::size_t> entries;
    };

    std::vector<IniLine> lines_;
    // Line indices of the section headers, in order.
    std::vector<std::size_t> headers_;
    LineEnd newline_ = LineEnd::Lf;
    // Where each section's header and each of its keys' entries are, the
    // first of duplicates only.  Built when first needed after lines were
    // added or taken away, so that a big file is not searched line by line
    // for every key.
    mutable ByName<IndexedSection> index_;
    mutable bool indexed_ = false;
};

}  // namespace profile
