// grpclass.cpp - reading Program Manager group files.
//
// A group file is outside input: it comes from old machines and from anyone.
// Nothing in it is trusted.  Every offset is a 16-bit file position, every read
// is a bounded count into a buffer of known size, and every loop moves forward
// through at most 65,535 bytes, so any file is read to an end without running
// past a buffer.  A read that comes up short (the end of the file) leaves the
// missing bytes zero.
#include "groups/grpclass.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr UINT kWorkDirectoryTag = 0x8101;
constexpr UINT kMinimizedTag = 0x8103;
constexpr UINT kTagHeaderSize = 6;
constexpr LONG kLargestOffset = 0xFFFF;
constexpr INT kLongestText = 255;

WORD wordOf(const BYTE (&bytes)[2]) { return static_cast<WORD>(bytes[0] | (bytes[1] << 8)); }

// The next little-endian word at the file's current position.
WORD readWord(FileObjectClass& file) {
    BYTE bytes[2] = {0, 0};
    file.Read(bytes, 2);
    return wordOf(bytes);
}

// A NUL-terminated text at a file offset, measured a byte at a time, then read
// in one piece.  Text longer than the buffer keeps its first 255 characters;
// text cut off by the end of the file keeps what was there.
template <std::size_t N>
void readTextAt(FileObjectClass& file, WORD offset, char (&dest)[N]) {
    static_assert(N > kLongestText);
    dest[0] = '\0';
    file.SetLocation(offset);
    INT length = 0;
    char c = '\0';
    while (length < kLongestText && file.Read(&c, 1) == 1 && c != '\0') ++length;
    if (length == 0) return;
    INT got = file.ReadLoc(dest, length, offset);
    dest[got > 0 ? got : 0] = '\0';
}

// How many of a work-directory record's data bytes fit the item's buffer.
// A record shorter than its own header carries no text.
INT workDirectoryLength(UINT recordLength) {
    if (recordLength <= kTagHeaderSize) return 0;
    UINT length = recordLength - kTagHeaderSize;
    return static_cast<INT>(length < kLongestText ? length : kLongestText);
}

void printSigned(const char* format, INT value) { std::printf(format, static_cast<int>(value)); }
void printUnsigned(const char* format, UINT value) {
    std::printf(format, static_cast<unsigned>(value));
}

}  // namespace

// ---------------------------------------------------------------- one item

void GroupItemClass::InitObject() {
    pItem = 0;
    pt = {0, 0};
    iIcon = cbResource = cbANDPlane = cbXORPlane = 0;
    pHeader = pANDPlane = pXORPlane = 0;
    pItemName = pCommand = pIconPath = 0;
    ItemName[0] = '\0';
    ItemCommand[0] = '\0';
    ItemIconPath[0] = '\0';
    ItemParams[0] = '\0';
    ItemWorkDir[0] = '\0';
    ItemCmdShow = SW_SHOWNORMAL;
}

INT GroupItemClass::ItemValid() { return bItemValid; }

// ---------------------------------------------------------------- the group

void GroupFileClass::InitObject(HWND hwnd) {
    hWnd = hwnd;
    imageRead = false;

    file[0] = ext[0] = dir[0] = drive[0] = '\0';
    flags = attrib = hFile = isopen = 0;
    filesize = 0;
    alias[0] = assoc[0] = '\0';

    for (char& c : cIdentifier) c = '\0';
    wCheckSum = cbGroup = nCmdShow = pName = 0;
    rcNormal = {0, 0, 0, 0};
    ptMin = {0, 0};
    wLogPixelsX = wLogPixelsY = wBitsPerPixel = wPlanes = cItems = 0;
    prgiItem = 0;

    // The work directory, parameters, show state and tag fields are set by
    // every ReadItem before they are used.
    pItem = 0;
    pt = {0, 0};
    iIcon = cbResource = cbANDPlane = cbXORPlane = 0;
    pHeader = pANDPlane = pXORPlane = 0;
    pItemName = pCommand = pIconPath = 0;
    ItemName[0] = ItemCommand[0] = ItemIconPath[0] = '\0';
}

void GroupFileClass::ReadInHeader() {
    Read(cIdentifier, sizeof cIdentifier);
    wCheckSum = readWord(*this);
    cbGroup = readWord(*this);
    nCmdShow = readWord(*this);
    rcNormal.left = static_cast<INT>(readWord(*this));
    rcNormal.top = static_cast<INT>(readWord(*this));
    rcNormal.right = static_cast<INT>(readWord(*this));
    rcNormal.bottom = static_cast<INT>(readWord(*this));
    ptMin.x = static_cast<INT>(readWord(*this));
    ptMin.y = static_cast<INT>(readWord(*this));
    pName = readWord(*this);
    wLogPixelsX = readWord(*this);
    wLogPixelsY = readWord(*this);
    wBitsPerPixel = readWord(*this);
    wPlanes = readWord(*this);
    cItems = readWord(*this);
    prgiItem = 4 + 2 + 2 + 2 + 8 + 4 + 2 + 2 + 2 + 2 + 2 + 2;
    readTextAt(*this, pName, alias);
    imageRead = false;
}

BYTE GroupFileClass::ImageByteAt(LONG offset) const {
    return offset >= 0 && offset < static_cast<LONG>(image.size())
               ? image[static_cast<std::size_t>(offset)]
               : 0;
}

WORD GroupFileClass::ImageWordAt(LONG offset) const {
    return static_cast<WORD>(ImageByteAt(offset) | (ImageByteAt(offset + 1) << 8));
}

// A NUL-terminated text at a file offset.  Text longer than the buffer keeps
// its first 255 characters; text cut off by the end of the file keeps what was
// there.
template <std::size_t N>
void GroupFileClass::ImageTextAt(WORD offset, char (&dest)[N]) const {
    static_assert(N > kLongestText);
    std::size_t length = 0;
    if (offset < image.size()) {
        const BYTE* text = image.data() + offset;
        std::size_t most = image.size() - offset;
        if (most > static_cast<std::size_t>(kLongestText)) most = kLongestText;
        const void* end = std::memchr(text, 0, most);
        length = end ? static_cast<std::size_t>(static_cast<const BYTE*>(end) - text) : most;
        std::memcpy(dest, text, length);
    }
    dest[length] = '\0';
}

// Every offset in the file is 16-bit, so nothing past 65,535 bytes starts a
// text or a record; the image ends where the longest of them may end.
void GroupFileClass::ReadImage() {
    imageRead = true;
    LONG size = GetFileSize();
    const LONG reach = kLargestOffset + static_cast<LONG>(kTagHeaderSize) + kLongestText + 1;
    image.assign(size > 0 ? static_cast<std::size_t>(size < reach ? size : reach) : 0, 0);
    // In pieces that a 16-bit count can tell.
    constexpr LONG kPiece = 0x4000;
    std::size_t have = 0;
    while (have < image.size()) {
        LONG want = static_cast<LONG>(image.size() - have);
        if (want > kPiece) want = kPiece;
        INT got = ReadLoc(image.data() + have, want, static_cast<LONG>(have));
        if (got <= 0) break;
        have += static_cast<std::size_t>(got);
        if (got < want) break;
    }
    image.resize(have);
    ReadTags();
}

// A length that carries the offset beyond 65,535 ends the scan, and so does a
// record of length 0.  A record shorter than its header still moves the scan
// forward.
void GroupFileClass::ReadTags() {
    itemTags.assign(cItems, ItemTags{});
    LONG size = GetFileSize();
    const LONG bound = size < kLargestOffset ? size : kLargestOffset;
    LONG offset = static_cast<LONG>(cbGroup);
    UINT length = kTagHeaderSize;
    while (offset < bound && length > 0) {
        lastID = ImageWordAt(offset);
        lastItem = ImageWordAt(offset + 2);
        length = lastLength = ImageWordAt(offset + 4);
        LONG text = offset + static_cast<LONG>(kTagHeaderSize);
        offset += length;
        if (lastItem >= itemTags.size()) continue;
        ItemTags& tags = itemTags[lastItem];
        if (lastID == kWorkDirectoryTag) {
            tags.workDirectory = text;
            tags.workDirectoryLength = workDirectoryLength(length);
        } else if (lastID == kMinimizedTag) {
            tags.minimized = true;
        }
    }
}

INT GroupFileClass::GetItemCount() { return static_cast<INT>(cItems); }

LPSTR GroupFileClass::FolderTitle() { return alias; }

INT GroupFileClass::ReadItem(INT ItemNo) {
    if (!imageRead) ReadImage();
    pItem = ImageWordAt(static_cast<WORD>(prgiItem + 2 * ItemNo));
    if (pItem == 0) {
        bItemValid = 0;
        return 0;
    }
    bItemValid = 1;

    auto headerWord = [&](int at) { return ImageWordAt(static_cast<WORD>(pItem + at)); };
    pt.x = static_cast<INT>(headerWord(0));
    pt.y = static_cast<INT>(headerWord(2));
    iIcon = headerWord(4);
    cbResource = headerWord(6);
    cbANDPlane = headerWord(8);
    cbXORPlane = headerWord(10);
    pHeader = headerWord(12);
    pANDPlane = headerWord(14);
    pXORPlane = headerWord(16);
    pItemName = headerWord(18);
    pCommand = headerWord(20);
    pIconPath = headerWord(22);

    ImageTextAt(pItemName, ItemName);
    ImageTextAt(pCommand, ItemCommand);
    ImageTextAt(pIconPath, ItemIconPath);

    ItemParams[0] = '\0';
    ItemWorkDir[0] = '\0';
    ItemCmdShow = SW_SHOWNORMAL;

    wID = lastID;
    wItem = lastItem;
    cb = lastLength;
    if (ItemNo >= 0 && static_cast<std::size_t>(ItemNo) < itemTags.size()) {
        const ItemTags& tags = itemTags[static_cast<std::size_t>(ItemNo)];
        if (tags.workDirectory >= 0) {
            // What of the text the file holds, up to its end.
            INT got = 0;
            while (got < tags.workDirectoryLength &&
                   tags.workDirectory + got < static_cast<LONG>(image.size())) {
                ItemWorkDir[got] = static_cast<char>(ImageByteAt(tags.workDirectory + got));
                ++got;
            }
            ItemWorkDir[got] = '\0';
        }
        if (tags.minimized) ItemCmdShow = SW_SHOWMINIMIZED;
    }

    // The stored command line is the program and, after the first blank, its
    // parameters: "C:\GAMES\WINMINE.EXE MINES.INI".
    if (char* blank = std::strchr(ItemCommand, ' ')) {
        *blank = '\0';
        const char* parameters = blank + 1;
        while (*parameters == ' ') ++parameters;
        lstrcpy(ItemParams, parameters);
    }

    char commandDrive[3];
    char commandDir[66];
    char commandFile[9];
    char commandExt[5];
    splitPath(ItemCommand, commandDrive, commandDir, commandFile, commandExt);

    // The program is the stored file name in the record's directory, cut to
    // the buffer when the two together are too long.  The record names a
    // directory whether or not it ends with its separator.
    char program[256];
    lstrcpy(program, ItemWorkDir);
    INT directoryLength = lstrlen(program);
    if (directoryLength > 0 && program[directoryLength - 1] != '\\' && program[directoryLength - 1] != '/')
        lstrcat(program, "\\");
    lstrcat(program, commandFile);
    lstrcat(program, commandExt);
    lstrcpy(ItemCommand, program);

    lstrcpy(ItemWorkDir, commandDrive);
    lstrcat(ItemWorkDir, commandDir);
    return 1;
}

HINSTANCE GroupFileClass::RunItem() {
    char directory[256];
    lstrcpy(directory, ItemWorkDir);
    INT length = lstrlen(directory);
    if (length > 0 && directory[length - 1] == '\\') directory[length - 1] = '\0';
    return ShellExecute(hWnd, "open", ItemCommand, ItemParams, directory, ItemCmdShow);
}

// ---------------------------------------------------------------- dumps

// The numbers printed with %i are the 16-bit program's ints, so they are
// shown as signed 16-bit values.
void GroupFileClass::DisplayHeaderData() {
    std::printf("%s%s%s%s file size = %i\n", drive, dir, file, ext,
                static_cast<int>(static_cast<INT>(GetFileSize())));
    std::printf("Group Folder Name - %s\n", alias);
    std::printf("cIdentifier %c%c%c%c\n", cIdentifier[0], cIdentifier[1], cIdentifier[2],
                cIdentifier[3]);
    printUnsigned("wCheckSum %u\n", wCheckSum);
    printUnsigned("cbGroup %u\n", cbGroup);
    printUnsigned("nCmdShow %o\n", nCmdShow);
    std::printf("rcNormal left %i top %i right %i bottom %i\n", static_cast<int>(rcNormal.left),
                static_cast<int>(rcNormal.top), static_cast<int>(rcNormal.right),
                static_cast<int>(rcNormal.bottom));
    std::printf("ptMin %i %i\n", static_cast<int>(ptMin.x), static_cast<int>(ptMin.y));
    printUnsigned("pName %u\n", pName);
    printUnsigned("wLogPixelsX %u\n", wLogPixelsX);
    printUnsigned("wLogPixelsY %u\n", wLogPixelsY);
    printUnsigned("wBitsPerPixel %u\n", wBitsPerPixel);
    printUnsigned("wPlanes %u\n", wPlanes);
    printSigned("cItems %i\n", static_cast<INT>(cItems));
    printSigned("rgiItem array starts at - %i\n", static_cast<INT>(prgiItem));
}

void GroupFileClass::DisplayItemData() {
    std::printf("pt         %i %i\n", static_cast<int>(pt.x), static_cast<int>(pt.y));
    printUnsigned("iIcon      %u\n", iIcon);
    printUnsigned("cbResource %u\n", cbResource);
    printUnsigned("cbANDPlane %u\n", cbANDPlane);
    printUnsigned("cbXORPlane %u\n", cbXORPlane);
    printUnsigned("pHeader    %u\n", pHeader);
    printUnsigned("pANDPlane  %u\n", pANDPlane);
    printUnsigned("pXORPlane  %u\n", pXORPlane);
    printUnsigned("pItemName  %u\n", pItemName);
    printUnsigned("pCommand   %u\n", pCommand);
    printUnsigned("pIconPath  %u\n", pIconPath);
    std::printf("     Name  %s\n", ItemName);
    std::printf("  Command  %s\n", ItemCommand);
    std::printf("Icon Path  %s\n", ItemIconPath);
    printUnsigned("    pItem  %u\n", pItem);
}
