// The locale names a localised key may carry that fit the reader's messages
// locale, most specific first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace applications {

// "de_AT.UTF-8@euro" gives de_AT@euro, de_AT, de@euro, de: the encoding never
// counts, and a country or modifier only when the locale has one.  "C",
// "POSIX" and "" give none, so that plain keys are read.
std::vector<std::string> localeNames(std::string_view messagesLocale);

}  // namespace applications
