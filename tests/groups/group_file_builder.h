// Writes Windows 3.1 Program Manager group files from a readable description,
// so that tests describe a group in code rather than ship opaque binaries.
//
//   std::string bytes = GroupFileBuilder()
//                           .name("Accessories")
//                           .item({.name = "Notepad", .command = "C:\\WINDOWS\\NOTEPAD.EXE"})
//                           .emptySlot()
//                           .workDirectory(0, "D:\\APPS\\")
//                           .build();
//
// The result is a whole file: header, item offset table, items with their
// strings and icon images, and the tag records between a start marker and an
// end record, with a checksum that makes the words of the file sum to zero.
// The free functions below bend such a file byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct GroupItemDescription {
    std::string name{};
    std::string command{};
    std::string iconPath{};
    int16_t x = 0;
    int16_t y = 0;
    uint16_t iconIndex = 0;
};

// Tag record ids of the format.
constexpr uint16_t kTagStart = 0x8000;
constexpr uint16_t kTagWorkDirectory = 0x8101;
constexpr uint16_t kTagHotKey = 0x8102;
constexpr uint16_t kTagMinimized = 0x8103;
constexpr uint16_t kTagEnd = 0xFFFF;

// Where the header keeps its fields.
constexpr std::size_t kChecksumField = 4;
constexpr std::size_t kTagStartField = 6;  // cbGroup
constexpr std::size_t kGroupNameField = 22;
constexpr std::size_t kItemTable = 34;
// Where an item header keeps the offsets of its strings.
constexpr std::size_t kItemNameField = 18;
constexpr std::size_t kItemCommandField = 20;
constexpr std::size_t kItemIconPathField = 22;

class GroupFileBuilder {
public:
    GroupFileBuilder& identifier(std::string fourBytes);
    GroupFileBuilder& name(std::string groupName);
    GroupFileBuilder& showCommand(uint16_t show);
    GroupFileBuilder& normalPosition(int16_t left, int16_t top, int16_t right, int16_t bottom);
    GroupFileBuilder& minimizedPosition(int16_t x, int16_t y);
    GroupFileBuilder& display(uint16_t logPixelsX, uint16_t logPixelsY, uint16_t bitsPerPixel,
                              uint16_t planes);
    // The icon images' size in pixels (square), held in every item.
    GroupFileBuilder& iconSize(uint16_t pixels);

    // Items fill the offset table's slots in order; an empty slot holds 0.
    GroupFileBuilder& item(GroupItemDescription description);
    GroupFileBuilder& emptySlot();

    // Tag records, in the order given.  A directory is stored with its NUL.
    GroupFileBuilder& workDirectory(uint16_t item, std::string directory);
    GroupFileBuilder& hotKey(uint16_t item, uint16_t key);
    GroupFileBuilder& minimized(uint16_t item);
    GroupFileBuilder& tag(uint16_t id, uint16_t item, std::string data);
    // A record whose length word says `length`, whatever the data really is.
    GroupFileBuilder& tagWithLength(uint16_t id, uint16_t item, uint16_t length, std::string data);
    GroupFileBuilder& withoutEndRecord();

    std::string build() const;

private:
    struct Tag {
        uint16_t id;
        uint16_t item;
        uint16_t length;
        std::string data;
    };

    void writeItem(std::string& bytes, std::size_t slot, const GroupItemDescription& item) const;

    std::string identifier_ = "PMCC";
    std::string name_ = "Main";
    uint16_t showCommand_ = 1;
    int16_t normal_[4] = {20, 20, 420, 320};
    int16_t minimized_[2] = {-1, -1};
    uint16_t display_[4] = {96, 96, 4, 1};
    uint16_t iconSize_ = 32;
    std::vector<std::optional<GroupItemDescription>> slots_;
    std::vector<Tag> tags_;
    bool endRecord_ = true;
};

// Little-endian words in raw bytes.
uint16_t wordAt(const std::string& bytes, std::size_t offset);
void putWord(std::string& bytes, std::size_t offset, uint16_t value);

// The 16-bit sum of the file's words (an odd last byte counts as a word).
uint16_t wordSum(const std::string& bytes);
// Sets the checksum so that the words of the file sum to zero again.
void sealChecksum(std::string& bytes);

}  // namespace testing_support
