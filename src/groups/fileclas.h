// fileclas.h - a general file object: one file's path split into its parts, the
// open file read and written at positions, copied, moved, deleted, its
// attributes, and its association in WIN.INI's [Extensions].
#pragma once

#include "platform/win16.h"

class FileObjectClass {
public:
    char file[9];
    char ext[5];
    char dir[66];
    char drive[3];
    INT flags;
    INT attrib;
    INT hFile;
    LONG filesize;
    INT isopen;
    char alias[256];
    char assoc[256];

    void InitObject();
    void SetFile(LPCSTR s);
    void SetAlias(LPCSTR s);
    void SetAssoc(LPCSTR s);
    void ReadWinAssoc();
    void WriteWinAssoc();
    void RunWinAssoc(INT show_state);
    LONG CopyFile(LPCSTR destination);
    INT MoveFile(LPCSTR destination);
    INT DeleteFile();
    void SetAttrib(INT newattrib);
    INT ReadAttrib();
    INT WriteAttrib();
    LONG GetFileSize();
    INT OpenFile(UINT mode);
    void CloseFile();
    INT Read(void* buf, INT bufsize);
    INT Write(const void* buf, INT bufsize);
    LONG GetLocaction();
    LONG SetLocation(LONG loc);
    INT ReadLoc(void* buf, LONG bufsize, LONG loc);
    INT WriteLoc(const void* buf, LONG bufsize, LONG loc);
    void Display();
};

// The flags word of the path split.
constexpr INT SPLIT_WILDCARDS = 1;
constexpr INT SPLIT_EXTENSION = 2;
constexpr INT SPLIT_FILENAME = 4;
constexpr INT SPLIT_DIRECTORY = 8;
constexpr INT SPLIT_DRIVE = 16;

// Splits a path into drive (at most 2 characters), directory (65, ending with its
// separator), base name (8) and extension (4, with its dot); returns the flags.
INT splitPath(LPCSTR path, char (&drive)[3], char (&dir)[66], char (&file)[9], char (&ext)[5]);
