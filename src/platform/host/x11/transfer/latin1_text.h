// Text between us and other X clients in Latin-1 (the STRING type): our text is
// UTF-8, theirs may be either.
#pragma once

#include <string>
#include <string_view>

namespace x11 {

// UTF-8 as Latin-1; what Latin-1 cannot show becomes '?'.
std::string utf8ToLatin1(std::string_view utf8);

// Latin-1 read from others, as UTF-8 like the rest of what we show.
std::string latin1ToUtf8(std::string_view bytes);

}  // namespace x11
