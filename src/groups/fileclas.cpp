// The file object: one file named by its path's parts, opened, read and written
// at positions, copied, moved, deleted, its attributes, and its association in
// WIN.INI's [Extensions].  Failures are only ever results; nothing is shown.
#include "groups/fileclas.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr UINT kOpenUntranslated = OPEN_UNTRANSLATED;
constexpr int kCopyChunk = 2048;

// The file's full path, always rebuilt from its parts.
void buildFullName(const FileObjectClass& object, char (&fullfilename)[256]) {
    wsprintf(fullfilename, "%s%s%s%s", object.drive, object.dir, object.file, object.ext);
}

// The WIN.INI [Extensions] key of the extension: it without its dot, up to the
// first blank.  Empty when there is no extension or only a dot.
void associationKey(const FileObjectClass& object, char (&profile)[4]) {
    profile[0] = '\0';
    if (!object.ext[0]) return;
    LPCSTR key = object.ext + 1;
    int length = 0;
    while (length < 3 && key[length] && key[length] != ' ' && key[length] != '\t') ++length;
    std::memcpy(profile, key, length);
    profile[length] = '\0';
}

struct CopyOutcome {
    bool destinationOpened = false;
    bool sourceOpened = false;
    LONG totalbytes = 0;
};

// Copies the object's file over `destination` in 2,048-byte chunks.  An existing
// destination is overwritten and then cut to what was written, so no stale bytes
// of it stay behind.  It is not emptied first: a copy onto the very file it
// reads then rewrites each byte in place instead of destroying it.
CopyOutcome copyTo(FileObjectClass& source, LPCSTR destination) {
    CopyOutcome outcome;
    INT hDestination = FileOpen(destination, OPEN_READWRITE | OPEN_CREATE | kOpenUntranslated);
    if (hDestination <= 0) return outcome;
    outcome.destinationOpened = true;
    if (source.OpenFile(kOpenUntranslated)) {
        outcome.sourceOpened = true;
        char buf[kCopyChunk];
        for (;;) {
            INT got = source.Read(buf, kCopyChunk);
            if (got <= 0) break;
            outcome.totalbytes += FileWrite(hDestination, buf, static_cast<UINT>(got));
        }
        source.CloseFile();
    }
    FileWrite(hDestination, nullptr, 0);
    FileClose(hDestination);
    return outcome;
}

}  // namespace

void FileObjectClass::InitObject() {
    file[0] = '\0';
    ext[0] = '\0';
    dir[0] = '\0';
    drive[0] = '\0';
    alias[0] = '\0';
    assoc[0] = '\0';
    flags = 0;
    attrib = 0;
    hFile = 0;
    filesize = 0;
    isopen = 0;
}

void FileObjectClass::SetFile(LPCSTR s) { flags = splitPath(s, drive, dir, file, ext); }

void FileObjectClass::SetAlias(LPCSTR s) { lstrcpy(alias, s ? s : ""); }

void FileObjectClass::SetAssoc(LPCSTR s) { lstrcpy(assoc, s ? s : ""); }

void FileObjectClass::ReadWinAssoc() {
    char profile[4];
    associationKey(*this, profile);
    if (!profile[0]) return;
    GetProfileString("Extensions", profile, nullptr, assoc, sizeof assoc);
}

void FileObjectClass::WriteWinAssoc() {
    char profile[4];
    associationKey(*this, profile);
    if (!profile[0]) return;
    WriteProfileString("Extensions", profile, assoc);
}

void FileObjectClass::RunWinAssoc(INT show_state) {
    char szWinCmd[256];
    // The entry is the program and its options, then "^" where the document goes;
    // only the part before the caret is kept.
    LPSTR program = assoc;
    while (*program == '^') ++program;
    if (LPSTR caret = std::strchr(program, '^')) *caret = '\0';
    if (*program)
        wsprintf(szWinCmd, "%s %s%s%s%s", program, drive, dir, file, ext);
    else
        wsprintf(szWinCmd, "%s%s%s%s", drive, dir, file, ext);
    WinExec(szWinCmd, static_cast<UINT>(show_state));
}

LONG FileObjectClass::CopyFile(LPCSTR destination) { return copyTo(*this, destination).totalbytes; }

INT FileObjectClass::MoveFile(LPCSTR destination) {
    char fullfilename[256];
    buildFullName(*this, fullfilename);
    char destdrive[3], destdir[66], destfile[9], destext[5];
    splitPath(destination, destdrive, destdir, destfile, destext);

    // Something already at the destination is only moved onto when it is this
    // very file under another name (two drive letters mapped to one directory, a
    // bare name and a drive path that meet): the rename then leaves it in place.
    // A copy would instead write the file onto itself and delete it.
    if (lstrcmpi(drive, destdrive) == 0 || FileGetAttributes(destination) != -1) {
        if (FileRename(fullfilename, destination) != 0) return 0;
    } else {
        CopyOutcome copy = copyTo(*this, destination);
        if (!copy.destinationOpened || !copy.sourceOpened || copy.totalbytes != filesize) return 0;
        DeleteFile();
    }
    SetFile(destination);
    GetFileSize();
    ReadAttrib();
    return 1;
}

INT FileObjectClass::DeleteFile() {
    char fullfilename[256];
    buildFullName(*this, fullfilename);
    return FileDelete(fullfilename) == 0 ? 1 : 0;
}

void FileObjectClass::SetAttrib(INT newattrib) { attrib = newattrib; }

INT FileObjectClass::ReadAttrib() {
    char fullfilename[256];
    buildFullName(*this, fullfilename);
    attrib = FileGetAttributes(fullfilename);
    return attrib;
}

INT FileObjectClass::WriteAttrib() {
    char fullfilename[256];
    buildFullName(*this, fullfilename);
    return FileSetAttributes(fullfilename, attrib) == 0 ? attrib : static_cast<INT>(-1);
}

LONG FileObjectClass::GetFileSize() {
    if (isopen == 1) {
        filesize = FileLength(hFile);
    } else {
        OpenFile(kOpenUntranslated);
        CloseFile();
    }
    return filesize;
}

INT FileObjectClass::OpenFile(UINT mode) {
    char fullfilename[256];
    buildFullName(*this, fullfilename);
    if (!fullfilename[0]) {
        isopen = 0;
        return 0;
    }
    INT handle = FileOpen(fullfilename, mode);
    if (handle <= 0) {
        isopen = 0;
        filesize = 0;
        return 0;
    }
    hFile = handle;
    isopen = 1;
    filesize = FileLength(hFile);
    return 1;
}

void FileObjectClass::CloseFile() {
    if (hFile != 0 && isopen == 1) FileClose(hFile);
    isopen = 0;
}

// A negative count would read or write far past the caller's buffer, so it is
// an error rather than a huge unsigned count.
INT FileObjectClass::Read(void* buf, INT bufsize) {
    if (isopen != 1) return 0;
    if (bufsize < 0) return -1;
    return FileRead(hFile, buf, static_cast<UINT>(bufsize));
}

INT FileObjectClass::Write(const void* buf, INT bufsize) {
    if (isopen != 1) return 0;
    if (bufsize < 0) return -1;
    return FileWrite(hFile, buf, static_cast<UINT>(bufsize));
}

LONG FileObjectClass::GetLocaction() { return FileSeek(hFile, 0, 1); }

LONG FileObjectClass::SetLocation(LONG loc) { return FileSeek(hFile, loc, 0); }

// The count must fit the 16-bit count of Read and Write; anything else is an
// error rather than a count cut to its low bits.
INT FileObjectClass::ReadLoc(void* buf, LONG bufsize, LONG loc) {
    SetLocation(loc);
    if (bufsize < 0 || bufsize > 0x7FFF) return -1;
    return Read(buf, static_cast<INT>(bufsize));
}

INT FileObjectClass::WriteLoc(const void* buf, LONG bufsize, LONG loc) {
    SetLocation(loc);
    if (bufsize < 0 || bufsize > 0x7FFF) return -1;
    return Write(buf, static_cast<INT>(bufsize));
}

void FileObjectClass::Display() {
    std::printf("drive - %s\n", drive);
    std::printf("  dir - %s\n", dir);
    std::printf(" name - %s\n", file);
    std::printf("  ext - %s\n", ext);
    std::printf("flags - %i Drives:%i Dir:%i Filename:%i Ext:%i \n", flags, flags & 16, flags & 8,
                flags & 4, flags & 2);
    std::printf("alias - %s\n", alias);
    std::printf("assoc - %s\n", assoc);
    std::printf("isopen - %i\n", isopen);
    std::printf("filesize = %ld\n", static_cast<long>(filesize));
    std::printf(
        "attributes - %i ReadOnly:%i Hidden:%i System:%i Label:%i Directory:%i Archive:%i\n\n",
        attrib, attrib & 1, attrib & 2, attrib & 4, attrib & 8, attrib & 16, attrib & 32);
}
