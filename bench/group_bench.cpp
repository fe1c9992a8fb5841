// How long a group file that is as hard to read as 64 KB allow takes to read
// whole: thousands of items, thousands of tag records, texts of the longest.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "groups/grpclass.h"
#include "store_fixture.h"

namespace {

using bench_support::WindowsDirectory;

// Every offset in the crafted file follows from these two sizes: a 34-byte header, then one
// two-byte offset per item slot, then a single 24-byte item header.
constexpr std::size_t kHeaderSize = 34;
constexpr std::size_t kItemHeaderSize = 24;

// Stores the value low byte first, so 0x1234 becomes 0x34 then 0x12; both bytes must already exist
// in `bytes`.
void putWord(std::string& bytes, std::size_t at, uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void appendWord(std::string& bytes, uint16_t value) {
    bytes.append(2, '\0');
    putWord(bytes, bytes.size() - 2, value);
}

// `items` slots all naming one item whose three texts are `textLength` long,
// then `tags` minimized-records, each for another item.
std::string craftedGroup(uint16_t items, uint16_t tags, std::size_t textLength) {
    std::string bytes(kHeaderSize, '\0');
    bytes.replace(0, 4, "PMCC");
    // For 8000 items: item header at 34 + 16000 = 16034, text at 16058, tag area at 16058 + 8 + 1
    // = 16067; for 30000 items with 255-byte texts the tag area lands at 60314, still within 16
    // bits.
    const auto itemHeader = static_cast<uint16_t>(kHeaderSize + 2u * items);
    const auto text = static_cast<uint16_t>(itemHeader + kItemHeaderSize);
    const auto tagArea = static_cast<uint16_t>(text + textLength + 1);
    // The header fields at 6, 22 and 32 receive the tag-area offset, the text offset and the slot
    // count.
    putWord(bytes, 6, tagArea);
    putWord(bytes, 8, 1);
    putWord(bytes, 22, text);
    putWord(bytes, 32, items);
    // Every slot points at the same item header, so reading all slots reads that one item over and
    // over.
    for (uint16_t i = 0; i < items; ++i) appendWord(bytes, itemHeader);
    bytes.append(kItemHeaderSize, '\0');
    // The three words at 18, 20 and 22 of the item header all point at the one text.
    for (std::size_t at : {18u, 20u, 22u}) putWord(bytes, itemHeader + at, text);
    bytes.append(textLength, 'x');
    bytes.push_back('\0');
    for (uint16_t i = 0; i < tags; ++i) {
        // Each tag record is three words; the index cycles through the slots, so 7000 tags over
        // 8000 items name slots 0 to 6999.
        appendWord(bytes, 0x8103);
        appendWord(bytes, static_cast<uint16_t>(i % items));
        appendWord(bytes, 6);
    }
    return bytes;
}

void readWhole(benchmark::State& state, const std::string& bytes) {
    WindowsDirectory windows;
    // The file is written once, outside timing; `windows` must outlive the loop because its
    // destructor removes the directory.
    std::ofstream(kernel::windowsDirectory() + "/crafted.grp", std::ios::binary) << bytes;
    for (auto _ : state) {
        GroupFileClass group{};
        group.InitObject(0);
        group.SetFile("CRAFTED.GRP");
        group.OpenFile(OPEN_READONLY | OPEN_UNTRANSLATED);
        group.ReadInHeader();
        INT valid = 0;
        // Summing ReadItem's results is checked against the item count, so a slot that fails to
        // read ends the benchmark with an error.
        for (INT i = 0; i < group.GetItemCount(); ++i) valid += group.ReadItem(i);
        group.CloseFile();
        if (valid != group.GetItemCount()) state.SkipWithError("the crafted items did not read");
        benchmark::DoNotOptimize(valid);
    }
}

void ReadGroupOf8000ItemsAnd7000Tags(benchmark::State& state) {
    readWhole(state, craftedGroup(8000, 7000, 8));
}
BENCHMARK(ReadGroupOf8000ItemsAnd7000Tags)->Unit(benchmark::kMillisecond);

void ReadGroupOf30000ItemsWithLongestTexts(benchmark::State& state) {
    readWhole(state, craftedGroup(30000, 0, 255));
}
BENCHMARK(ReadGroupOf30000ItemsWithLongestTexts)->Unit(benchmark::kMillisecond);

}  // namespace
