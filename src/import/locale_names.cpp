/*
 * Splits a POSIX-style messages locale into its language, country and modifier and lists the
 * locale names to try, most specific first.
 */
#include "import/locale_names.h"

namespace applications {

std::vector<std::string> localeNames(std::string_view messagesLocale) {
    // lang_COUNTRY.ENCODING@MODIFIER, each part after lang optional.
    std::string_view modifier;
    if (std::size_t at = messagesLocale.find('@'); at != std::string_view::npos) {
        modifier = messagesLocale.substr(at + 1);
        // The modifier is cut off first, so the '.' search below sees only what came before '@'.
        messagesLocale = messagesLocale.substr(0, at);
    }
    messagesLocale = messagesLocale.substr(0, messagesLocale.find('.'));
    std::string_view country;
    if (std::size_t underscore = messagesLocale.find('_'); underscore != std::string_view::npos) {
        country = messagesLocale.substr(underscore + 1);
        messagesLocale = messagesLocale.substr(0, underscore);
    }
    const std::string lang(messagesLocale);
    if (lang.empty() || lang == "C" || lang == "POSIX") return {};

    std::vector<std::string> names;
    // withCountry is built even with no country (giving "de_"), but it is pushed only when a
    // country exists.
    const std::string withCountry = lang + "_" + std::string(country);
    const std::string withModifier = std::string("@") + std::string(modifier);
    // "de@euro" gives de@euro and de, and "de_AT" gives de_AT and de.
    if (!country.empty() && !modifier.empty()) names.push_back(withCountry + withModifier);
    if (!country.empty()) names.push_back(withCountry);
    if (!modifier.empty()) names.push_back(lang + withModifier);
    names.push_back(lang);
    return names;
}

}  // namespace applications
