// HarfBuzz, FriBidi and fontconfig, opened the first time a line needs them.
// Most lines never do: Latin, Greek and Cyrillic in the System face are drawn
// character by character.  Linked in, the three (and what they pull in) would
// cost every session some 2 MB of memory and its start-up the time to load
// them; opened on demand they cost nothing until a script needs them.
#pragma once

#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <hb-ft.h>
#include <hb.h>

namespace gdi::text {

struct Shaping {
    decltype(&hb_ft_font_create_referenced) fontCreate;
    decltype(&hb_ft_font_set_load_flags) fontSetLoadFlags;
    decltype(&hb_font_destroy) fontDestroy;
    decltype(&hb_buffer_create) bufferCreate;
    decltype(&hb_buffer_destroy) bufferDestroy;
    decltype(&hb_buffer_clear_contents) bufferClear;
    decltype(&hb_buffer_add_utf32) bufferAdd;
    decltype(&hb_buffer_set_direction) bufferSetDirection;
    decltype(&hb_buffer_guess_segment_properties) bufferGuessProperties;
    decltype(&hb_buffer_get_glyph_infos) glyphInfos;
    decltype(&hb_buffer_get_glyph_positions) glyphPositions;
    decltype(&hb_shape) shape;
    decltype(&hb_unicode_funcs_get_default) unicodeFunctions;
    decltype(&hb_unicode_general_category) generalCategory;
};

struct Bidi {
    decltype(&fribidi_get_bidi_types) types;
    decltype(&fribidi_get_bracket_types) bracketTypes;
    decltype(&fribidi_get_par_embedding_levels_ex) levels;
};

struct FontConfig {
    decltype(&FcInit) init;
    decltype(&FcPatternCreate) patternCreate;
    decltype(&FcPatternDestroy) patternDestroy;
    decltype(&FcPatternAddString) addString;
    decltype(&FcPatternAddInteger) addInteger;
    decltype(&FcPatternAddBool) addBool;
    decltype(&FcPatternAddCharSet) addCharSet;
    decltype(&FcPatternGetString) getString;
    decltype(&FcPatternGetInteger) getInteger;
    decltype(&FcPatternGetBool) getBool;
    decltype(&FcPatternGetCharSet) getCharSet;
    decltype(&FcCharSetCreate) charSetCreate;
    decltype(&FcCharSetDestroy) charSetDestroy;
    decltype(&FcCharSetAddChar) charSetAdd;
    decltype(&FcCharSetHasChar) charSetHas;
    decltype(&FcConfigSubstitute) substitute;
    decltype(&FcDefaultSubstitute) defaultSubstitute;
    decltype(&FcFontSort) sort;
    decltype(&FcFontSetDestroy) fontSetDestroy;
};

// Each is null when its library is not installed: text then comes out
// unshaped, left to right, or with boxes for what the System face lacks.
const Shaping* shaping();
const Bidi* bidi();
const FontConfig* fontConfig();

}  // namespace gdi::text
