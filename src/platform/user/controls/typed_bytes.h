// The bytes of WM_CHAR messages put back together into characters.
//
// WM_CHAR carries one byte, so a character of more than one byte in UTF-8
// arrives as that many messages in a row, its lead byte first (as double-byte
// characters did).  A field takes such a character whole once its last byte
// has come, never part of it; bytes that make no UTF-8 character are taken as
// they are (the display shows them as Windows-1252).
#pragma once

#include <string>

namespace user::controls {

class TypedBytes {
public:
    // The text that `byte` completes (empty while a character is still coming).
    std::string take(unsigned char byte);
    // Whatever began a character that never finished, taken as it is.
    std::string flush();

private:
    std::string pending_;
    size_t expected_ = 0;  // the whole length of the character begun
};

}  // namespace user::controls
