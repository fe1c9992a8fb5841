// grpclass.h - the reader of Program Manager group files (.GRP): the header,
// the group's name, and each item's name, program, work directory and show state.
#pragma once

#include <vector>

#include "groups/fileclas.h"

class GroupItemClass {
public:
    POINT pt;
    UINT iIcon;
    UINT cbResource;
    UINT cbANDPlane;
    UINT cbXORPlane;
    UINT pHeader;
    UINT pANDPlane;
    UINT pXORPlane;
    UINT pItemName;
    UINT pCommand;
    UINT pIconPath;
    UINT pItem;
    char ItemCommand[256];
    char ItemIconPath[256];
    char ItemParams[80];
    char ItemWorkDir[256];
    INT ItemCmdShow;
    UINT wID;
    UINT wItem;
    UINT cb;
    INT bItemValid;
    char ItemName[256];

    void InitObject();
    INT ItemValid();
};

class GroupFileClass : public FileObjectClass, public GroupItemClass {
public:
    char cIdentifier[4];
    UINT wCheckSum;
    UINT cbGroup;
    UINT nCmdShow;
    UINT pName;
    RECT rcNormal;
    POINT ptMin;
    UINT wLogPixelsX;
    UINT wLogPixelsY;
    UINT wBitsPerPixel;
    UINT wPlanes;
    UINT cItems;
    LONG prgiItem;
    HWND hWnd;

    void InitObject(HWND hwnd);
    void ReadInHeader();
    INT GetItemCount();
    LPSTR FolderTitle();
    INT ReadItem(INT ItemNo);
    HINSTANCE RunItem();
    void DisplayHeaderData();
    void DisplayItemData();

private:
    // What the tag records say of one item: where its last work-directory
    // record's text lies, and whether a record has it start minimized.
    struct ItemTags {
        LONG workDirectory = -1;
        INT workDirectoryLength = 0;
        bool minimized = false;
    };
    // The file is read once, in one piece, and its items and tag records are
    // taken from memory: read a few bytes at a time, a file of thousands of
    // items and records kept its reader busy for a minute.
    void ReadImage();
    void ReadTags();
    WORD ImageWordAt(LONG offset) const;
    BYTE ImageByteAt(LONG offset) const;
    template <std::size_t N>
    void ImageTextAt(WORD offset, char (&dest)[N]) const;

    bool imageRead = false;
    std::vector<BYTE> image;
    std::vector<ItemTags> itemTags;
    UINT lastID = 0;
    UINT lastItem = 0;
    UINT lastLength = 0;
};
