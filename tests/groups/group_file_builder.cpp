/*
 * Assembles binary group files in memory for tests. The fluent setters only record header values,
 * item slots and tags; build() then lays everything out little-endian: a fixed header, a table
 * with one offset per slot, the group name, each filled item with its three texts and a generated
 * icon, and a tag section that opens with a PMCC record and, unless withoutEndRecord was called,
 * closes with an end record. Offsets that are not known when their field is written are patched in
 * afterwards with putWord. The checksum is sealed only after every other byte is final. wordAt,
 * putWord, wordSum and sealChecksum are free functions, so tests can read, alter and reseal an
 * image.
 */
#include "groups/group_file_builder.h"

#include <utility>

namespace testing_support {

namespace {

// A 4-byte identifier plus 15 words, as build() writes them. Item headers are 12 words, and icon
// headers are 5 words plus two bytes.
constexpr std::size_t kHeaderSize = 34;
constexpr std::size_t kItemHeaderSize = 24;
constexpr std::size_t kIconHeaderSize = 12;

// Little-endian: low byte first.
void appendWord(std::string& bytes, uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

uint16_t offsetOf(const std::string& bytes) { return static_cast<uint16_t>(bytes.size()); }

// Appends a NUL-terminated text and returns where it starts.
uint16_t appendText(std::string& bytes, const std::string& text) {
    uint16_t at = offsetOf(bytes);
    bytes += text;
    bytes.push_back('\0');
    return at;
}

// A recognisable picture: a mask with a transparent border and an image of
// diagonal colour bands.
std::string andMask(uint16_t pixels) {
    // One bit per pixel, with each row padded to whole 16-bit words, so 32 pixels take 4 bytes a
    // row. The border is one row at the top and bottom and one whole 0xFF byte at each side.
    const std::size_t rowBytes = ((pixels + 15u) / 16u) * 2u;
    std::string mask;
    for (uint16_t row = 0; row < pixels; ++row)
        for (std::size_t column = 0; column < rowBytes; ++column) {
            bool border = row == 0 || row + 1 == pixels || column == 0 || column + 1 == rowBytes;
            mask.push_back(static_cast<char>(border ? 0xFF : 0x00));
        }
    return mask;
}

std::string xorImage(uint16_t pixels) {
    // Four bits per pixel, with rows padded the same way: 32 pixels take 128 bits, or 16 bytes.
    // Each byte holds two colours, the second one step after the first. The colour advances by two
    // per byte and by one per row.
    const std::size_t rowBytes = ((pixels * 4u + 15u) / 16u) * 2u;
    std::string image;
    for (uint16_t row = 0; row < pixels; ++row)
        for (std::size_t column = 0; column < rowBytes; ++column) {
            unsigned colour = (row + column * 2) % 16;
            image.push_back(static_cast<char>((colour << 4) | ((colour + 1) % 16)));
        }
    return image;
}

}  // namespace

GroupFileBuilder& GroupFileBuilder::identifier(std::string fourBytes) {
    // resize pads with NULs or truncates, so the identifier is always exactly four bytes and the
    // header layout holds.
    fourBytes.resize(4, '\0');
    identifier_ = std::move(fourBytes);
    return *this;
}

GroupFileBuilder& GroupFileBuilder::name(std::string groupName) {
    name_ = std::move(groupName);
    return *this;
}

GroupFileBuilder& GroupFileBuilder::showCommand(uint16_t show) {
    showCommand_ = show;
    return *this;
}

GroupFileBuilder& GroupFileBuilder::normalPosition(int16_t left, int16_t top, int16_t right,
                                                   int16_t bottom) {
    normal_[0] = left;
    normal_[1] = top;
    normal_[2] = right;
    normal_[3] = bottom;
    return *this;
}

GroupFileBuilder& GroupFileBuilder::minimizedPosition(int16_t x, int16_t y) {
    minimized_[0] = x;
    minimized_[1] = y;
    return *this;
}

GroupFileBuilder& GroupFileBuilder::display(uint16_t logPixelsX, uint16_t logPixelsY,
                                            uint16_t bitsPerPixel, uint16_t planes) {
    display_[0] = logPixelsX;
    display_[1] = logPixelsY;
    display_[2] = bitsPerPixel;
    display_[3] = planes;
    return *this;
}

GroupFileBuilder& GroupFileBuilder::iconSize(uint16_t pixels) {
    iconSize_ = pixels;
    return *this;
}

GroupFileBuilder& GroupFileBuilder::item(GroupItemDescription description) {
    slots_.emplace_back(std::move(description));
    return *this;
}

GroupFileBuilder& GroupFileBuilder::emptySlot() {
    slots_.emplace_back(std::nullopt);
    return *this;
}

GroupFileBuilder& GroupFileBuilder::workDirectory(uint16_t item, std::string directory) {
    // The directory is stored with its terminating NUL in the tag data.
    directory.push_back('\0');
    return tag(kTagWorkDirectory, item, std::move(directory));
}

GroupFileBuilder& GroupFileBuilder::hotKey(uint16_t item, uint16_t key) {
    std::string data;
    appendWord(data, key);
    return tag(kTagHotKey, item, data);
}

GroupFileBuilder& GroupFileBuilder::minimized(uint16_t item) { return tag(kTagMinimized, item, ""); }

GroupFileBuilder& GroupFileBuilder::tag(uint16_t id, uint16_t item, std::string data) {
    // The length counts the 6-byte record head (id, item, length) plus the data, so a hot-key
    // record is 6 + 2 = 8.
    auto length = static_cast<uint16_t>(6 + data.size());
    return tagWithLength(id, item, length, std::move(data));
}

// Takes the length as given, so a test can write one that disagrees with the data.
GroupFileBuilder& GroupFileBuilder::tagWithLength(uint16_t id, uint16_t item, uint16_t length,
                                                  std::string data) {
    tags_.push_back({id, item, length, std::move(data)});
    return *this;
}

GroupFileBuilder& GroupFileBuilder::withoutEndRecord() {
    // Without the end record, the image stops after the last tag.
    endRecord_ = false;
    return *this;
}

void GroupFileBuilder::writeItem(std::string& bytes, std::size_t slot,
                                 const GroupItemDescription& item) const {
    // The item's header offset goes into its slot in the table first. Then 24 zero bytes hold the
    // place of the header until the offsets below are known.
    const uint16_t header = offsetOf(bytes);
    putWord(bytes, kItemTable + 2 * slot, header);
    bytes.append(kItemHeaderSize, '\0');

    const uint16_t nameAt = appendText(bytes, item.name);
    const uint16_t commandAt = appendText(bytes, item.command);
    const uint16_t iconPathAt = appendText(bytes, item.iconPath);

    const std::string mask = andMask(iconSize_);
    const std::string image = xorImage(iconSize_);
    // The icon header: hot spot, size, bytes per mask row, planes and bits per pixel.
    const uint16_t iconHeaderAt = offsetOf(bytes);
    appendWord(bytes, 0);
    appendWord(bytes, 0);
    appendWord(bytes, iconSize_);
    appendWord(bytes, iconSize_);
    // Bytes per mask row: for 32 pixels, 128 / 32 = 4.
    appendWord(bytes, static_cast<uint16_t>(mask.size() / iconSize_));
    // One plane of 4 bits per pixel, matching xorImage.
    bytes.push_back(1);
    bytes.push_back(4);
    const uint16_t maskAt = offsetOf(bytes);
    bytes += mask;
    const uint16_t imageAt = offsetOf(bytes);
    bytes += image;

    // The twelve header words: position, icon index, the icon's total size including its 12-byte
    // header, the mask and image sizes, and then the offsets recorded above.
    const uint16_t words[12] = {static_cast<uint16_t>(item.x),
                                static_cast<uint16_t>(item.y),
                                item.iconIndex,
                                static_cast<uint16_t>(kIconHeaderSize + mask.size() + image.size()),
                                static_cast<uint16_t>(mask.size()),
                                static_cast<uint16_t>(image.size()),
                                iconHeaderAt,
                                maskAt,
                                imageAt,
                                nameAt,
                                commandAt,
                                iconPathAt};
    for (std::size_t i = 0; i < 12; ++i) putWord(bytes, header + 2 * i, words[i]);
}

std::string GroupFileBuilder::build() const {
    // The header is written with placeholder zeros for the checksum, tag start and name offset.
    // Each is patched once the place it points to exists.
    std::string bytes = identifier_;
    appendWord(bytes, 0);  // the checksum, sealed last
    appendWord(bytes, 0);  // where the tags start, known once the group data is written
    appendWord(bytes, showCommand_);
    for (int16_t side : normal_) appendWord(bytes, static_cast<uint16_t>(side));
    for (int16_t coordinate : minimized_) appendWord(bytes, static_cast<uint16_t>(coordinate));
    appendWord(bytes, 0);  // the group name's offset
    for (uint16_t value : display_) appendWord(bytes, value);
    appendWord(bytes, static_cast<uint16_t>(slots_.size()));
    // The slot table is zero-filled and writeItem fills only the filled slots, so an empty slot
    // keeps offset 0.
    bytes.append(2 * slots_.size(), '\0');

    putWord(bytes, kGroupNameField, appendText(bytes, name_));
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        if (slots_[slot]) writeItem(bytes, slot, *slots_[slot]);

    // The tag section begins where the group data ends. Its first record carries item 0xFFFF and
    // length 10: the 6-byte head plus "PMCC".
    putWord(bytes, kTagStartField, offsetOf(bytes));
    appendWord(bytes, kTagStart);
    appendWord(bytes, 0xFFFF);
    appendWord(bytes, 10);
    bytes += "PMCC";
    for (const Tag& tag : tags_) {
        appendWord(bytes, tag.id);
        appendWord(bytes, tag.item);
        appendWord(bytes, tag.length);
        bytes += tag.data;
    }
    if (endRecord_) {
        // The end record uses item 0xFFFF and length 0.
        appendWord(bytes, kTagEnd);
        appendWord(bytes, 0xFFFF);
        appendWord(bytes, 0);
    }
    // Sealed last, after every byte the sum covers is in place.
    sealChecksum(bytes);
    return bytes;
}

uint16_t wordAt(const std::string& bytes, std::size_t offset) {
    // Bytes past the end read as zero, so the last byte of an odd-length image is summed as a low
    // byte.
    auto byte = [&](std::size_t at) -> unsigned {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u;
    };
    return static_cast<uint16_t>(byte(offset) | (byte(offset + 1) << 8));
}

void putWord(std::string& bytes, std::size_t offset, uint16_t value) {
    // Grows the string with zeros when the word lies past its end.
    if (bytes.size() < offset + 2) bytes.resize(offset + 2, '\0');
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

uint16_t wordSum(const std::string& bytes) {
    uint16_t sum = 0;
    // Sum of little-endian words, wrapping at 16 bits.
    for (std::size_t at = 0; at < bytes.size(); at += 2) sum = static_cast<uint16_t>(sum + wordAt(bytes, at));
    return sum;
}

void sealChecksum(std::string& bytes) {
    // The field is cleared first so the old checksum does not enter the sum, and then the negated
    // sum is stored. A sum of 0x1234 stores 0xEDCC; with the field on a word boundary, the sealed
    // image sums to 0x10000, which wraps to zero.
    putWord(bytes, kChecksumField, 0);
    putWord(bytes, kChecksumField, static_cast<uint16_t>(-wordSum(bytes)));
}

}  // namespace testing_support
