// Any bytes as a profile file: parsing never fails, an unedited document gives
// its bytes back, an edit does what it says and touches nothing else, and the
// result reads back the same after a rewrite.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "platform/profile/ini_document.h"

namespace {

using profile::EditResult;
using profile::IniDocument;
using profile::LineKind;

// Writes the description of the failed check to stderr and aborts, which the fuzzer reports as a
// crash.
void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "ini_fuzz: %s\n", what);
    std::abort();
}

using Entry = std::tuple<std::string, std::string, std::string>;

// Lists every value in section-then-key order and dereferences each lookup, so each listed key
// must have a value; comparing two lists needs the same order as well as the same values.
std::vector<Entry> everyValue(const IniDocument& document) {
    std::vector<Entry> entries;
    for (std::string_view section : document.sectionNames())
        for (std::string_view key : document.keyNames(section))
            entries.emplace_back(section, key, *document.value(section, key));
    return entries;
}

// Comments and lines we do not understand, in order.
std::vector<std::string> untouchableLines(const IniDocument& document) {
    // Blank lines are left out, since an edit may add or drop them.
    std::vector<std::string> lines;
    for (const profile::IniLine& line : document.lines())
        if (line.kind() == LineKind::Other && !line.isBlank()) lines.push_back(line.text());
    return lines;
}

// Matches greedily in order: part {A, C} fits whole {A, B, C}, but {C, A} does not.
bool isSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    std::size_t at = 0;
    for (const std::string& line : whole)
        if (at < part.size() && part[at] == line) ++at;
    return at == part.size();
}

// Changes ASCII letters only, so the lookup below checks that names match with ASCII case ignored.
std::string upperCased(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Whether the value written reads back byte for byte: no blanks to trim and no
// quotes to remove.
bool readsBackAsWritten(std::string_view value) {
    // A value with blanks at either end is not expected to read back byte for byte.
    if (value != profile::trimBlanks(value)) return false;
    // Only a pair of the same quote at both ends counts, and it needs at least two characters, so
    // a lone quote still reads back as written.
    return !(value.size() >= 2 && value.front() == value.back() &&
             (value.front() == '"' || value.front() == '\''));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Names, value and operation come from the front of the input; the remaining bytes are the
    // document.
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(256);
    const int operation = input.ConsumeIntegralInRange(0, 2);
    const std::string text = input.ConsumeRemainingBytesAsString();

    IniDocument document = IniDocument::parse(text);
    // An unedited document must give back its exact bytes, including line endings and comments.
    require(document.text() == text, "an unedited document changed its bytes");

    const std::vector<Entry> before = everyValue(document);
    for (const auto& [s, k, v] : before) {
        auto again = document.value(upperCased(s), upperCased(k));
        require(again && *again == v, "a name in upper case found something else");
    }
    const std::vector<std::string> untouchable = untouchableLines(document);

    // Names are compared after trimming, so " Sec " counts as editing the entry named "Sec".
    const std::string_view editedSection = profile::trimBlanks(section);
    const std::string_view editedKey = profile::trimBlanks(key);
    // Deleting a section (operation 2) counts every key in it as edited; the other operations
    // count only the one key.
    auto edited = [&](const Entry& entry) {
        return profile::sameName(std::get<0>(entry), editedSection) &&
               (operation == 2 || profile::sameName(std::get<1>(entry), editedKey));
    };

    EditResult result = EditResult::Unchanged;
    if (operation == 0) {
        result = document.setValue(section, key, value);
        // The result must be Refused exactly when the section or key cannot be stored.
        bool storable = IniDocument::isStorableSection(section) && IniDocument::isStorableKey(key);
        require((result == EditResult::Refused) == !storable, "refused a storable name or the reverse");
        if (storable) {
            // Only the part before the first CR or LF is expected back: "ab\ncd" is checked as
            // "ab".
            std::string_view stored = std::string_view(value).substr(0, value.find_first_of("\r\n"));
            auto read = document.value(section, key);
            require(read.has_value(), "a value just written is missing");
            if (readsBackAsWritten(stored)) require(*read == stored, "a value just written reads otherwise");
        }
    } else if (operation == 1) {
        result = document.removeKey(section, key);
        require(!document.value(section, key), "a deleted key is still there");
    } else {
        result = document.removeSection(section);
        require(!document.hasSection(section), "a deleted section is still there");
    }
    // An edit that reports Unchanged or Refused must leave every byte as it was.
    if (result != EditResult::Changed) require(document.text() == text, "an edit that changed nothing did");

    // Any value outside the edited entry must keep its old text.
    for (const Entry& entry : before) {
        if (edited(entry)) continue;
        auto now = document.value(std::get<0>(entry), std::get<1>(entry));
        require(now && *now == std::get<2>(entry), "an edit changed another value");
    }
    const std::vector<std::string> untouchedAfter = untouchableLines(document);
    // Deleting a section may take its comments with it, so only their order is checked; the other
    // edits must keep all of them.
    if (operation == 2)
        require(isSubsequence(untouchedAfter, untouchable), "deleting a section reordered comments");
    else
        require(untouchedAfter == untouchable, "an edit changed a comment or an unknown line");

    // A second parse of the edited text must give back the same bytes and the same values in the
    // same order.
    const std::string rewritten = document.text();
    IniDocument reread = IniDocument::parse(rewritten);
    require(reread.text() == rewritten, "a rewritten document changed its bytes");
    require(everyValue(reread) == everyValue(document), "a rewrite reads back differently");
    return 0;
}
