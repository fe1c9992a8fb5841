/*
 * Finds an installed font for a character the System face lacks. It builds a fontconfig pattern
 * for a bold sans-serif outline font that must contain the character, lets fontconfig fill in its
 * configured and default values, and ranks every installed font against it. The ranking is then
 * walked for the first font that really has the character, is an outline font, is not a colour
 * font and names a file. The pattern, the character set and the ranked list are destroyed before
 * returning.
 */
#include "platform/gdi/text/fallback_fonts.h"

#include "platform/gdi/text/text_libraries.h"

namespace gdi::text {

std::optional<FontFile> fontWith(char32_t character) {
    const FontConfig* fc = fontConfig();
    if (!fc) return std::nullopt;
    FcPattern* pattern = fc->patternCreate();
    FcCharSet* wanted = fc->charSetCreate();
    fc->charSetAdd(wanted, character);
    fc->addString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    fc->addInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    fc->addCharSet(pattern, FC_CHARSET, wanted);
    fc->addBool(pattern, FC_OUTLINE, FcTrue);
    fc->substitute(nullptr, pattern, FcMatchPattern);
    fc->defaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // With trim set to FcFalse every installed font stays in the ranking, so the loop below checks
    // each font for the character itself.
    FcFontSet* ranked = fc->sort(nullptr, pattern, FcFalse, nullptr, &result);
    std::optional<FontFile> found;
    for (int i = 0; ranked && i < ranked->nfont && !found; ++i) {
        FcPattern* font = ranked->fonts[i];
        FcCharSet* has = nullptr;
        FcBool outline = FcFalse, colour = FcFalse;
        FcChar8* file = nullptr;
        int index = 0;
        if (fc->getCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
            !fc->charSetHas(has, character))
            continue;
        if (fc->getBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline) continue;
        if (fc->getBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour) continue;
        if (fc->getString(font, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        // A font that reports no index keeps 0, the first face in its file.
        fc->getInteger(font, FC_INDEX, 0, &index);
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    if (ranked) fc->fontSetDestroy(ranked);
    fc->charSetDestroy(wanted);
    fc->patternDestroy(pattern);
    return found;
}

}  // namespace gdi::text
