/*
 * Loads HarfBuzz, FriBidi and fontconfig with dlopen the first time each is asked for, and fills a
 * table of their function pointers. Each accessor keeps its result in a function-local static, so
 * it loads only once and every later call returns the same table. The result is null when the
 * library or any one of its listed functions is missing, and callers treat null as the library
 * being absent. fontconfig must also pass FcInit. Builds with AddressSanitizer suppress leak
 * reports from libfontconfig.
 */
#include "platform/gdi/text/text_libraries.h"

#include <dlfcn.h>

namespace gdi::text {

namespace {

// Fills each pointer with the library's function of that name; false when the
// library or any one of them is missing.
class Library {
public:
    // RTLD_NOW resolves every symbol at load, so a library with unresolved dependencies fails here
    // rather than at a later call. RTLD_LOCAL keeps its symbols out of the global namespace.
    // handle_ is null when dlopen fails.
    explicit Library(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}

    template <typename Function>
    void find(Function& pointer, const char* name) {
        // Without a handle every lookup fails, so the pointer is set to null and the table is
        // marked incomplete.
        void* found = handle_ ? dlsym(handle_, name) : nullptr;
        if (!found) complete_ = false;
        pointer = reinterpret_cast<Function>(found);
    }
    bool complete() const { return handle_ && complete_; }

private:
    void* handle_;  // kept open for the life of the program
    bool complete_ = true;
};

}  // namespace

const Shaping* shaping() {
    // The lambda runs once. A null result is cached as well, so a missing library is never looked
    // for again.
    static const Shaping* loaded = [] () -> const Shaping* {
        static Shaping functions;
        Library library("libharfbuzz.so.0");
        library.find(functions.fontCreate, "hb_ft_font_create_referenced");
        library.find(functions.fontSetLoadFlags, "hb_ft_font_set_load_flags");
        library.find(functions.fontDestroy, "hb_font_destroy");
        library.find(functions.bufferCreate, "hb_buffer_create");
        library.find(functions.bufferDestroy, "hb_buffer_destroy");
        library.find(functions.bufferClear, "hb_buffer_clear_contents");
        library.find(functions.bufferAdd, "hb_buffer_add_utf32");
        library.find(functions.bufferSetDirection, "hb_buffer_set_direction");
        library.find(functions.bufferGuessProperties, "hb_buffer_guess_segment_properties");
        library.find(functions.glyphInfos, "hb_buffer_get_glyph_infos");
        library.find(functions.glyphPositions, "hb_buffer_get_glyph_positions");
        library.find(functions.shape, "hb_shape");
        library.find(functions.unicodeFunctions, "hb_unicode_funcs_get_default");
        library.find(functions.generalCategory, "hb_unicode_general_category");
        // A partial table is never handed out: one missing function makes the whole library count
        // as absent.
        return library.complete() ? &functions : nullptr;
    }();
    return loaded;
}

const Bidi* bidi() {
    static const Bidi* loaded = [] () -> const Bidi* {
        static Bidi functions;
        Library library("libfribidi.so.0");
        library.find(functions.types, "fribidi_get_bidi_types");
        library.find(functions.bracketTypes, "fribidi_get_bracket_types");
        library.find(functions.levels, "fribidi_get_par_embedding_levels_ex");
        return library.complete() ? &functions : nullptr;
    }();
    return loaded;
}

const FontConfig* fontConfig() {
    static const FontConfig* loaded = [] () -> const FontConfig* {
        static FontConfig functions;
        Library library("libfontconfig.so.1");
        library.find(functions.init, "FcInit");
        library.find(functions.patternCreate, "FcPatternCreate");
        library.find(functions.patternDestroy, "FcPatternDestroy");
        library.find(functions.addString, "FcPatternAddString");
        library.find(functions.addInteger, "FcPatternAddInteger");
        library.find(functions.addBool, "FcPatternAddBool");
        library.find(functions.addCharSet, "FcPatternAddCharSet");
        library.find(functions.getString, "FcPatternGetString");
        library.find(functions.getInteger, "FcPatternGetInteger");
        library.find(functions.getBool, "FcPatternGetBool");
        library.find(functions.getCharSet, "FcPatternGetCharSet");
        library.find(functions.charSetCreate, "FcCharSetCreate");
        library.find(functions.charSetDestroy, "FcCharSetDestroy");
        library.find(functions.charSetAdd, "FcCharSetAddChar");
        library.find(functions.charSetHas, "FcCharSetHasChar");
        library.find(functions.substitute, "FcConfigSubstitute");
        library.find(functions.defaultSubstitute, "FcDefaultSubstitute");
        library.find(functions.sort, "FcFontSort");
        library.find(functions.fontSetDestroy, "FcFontSetDestroy");
        // FcInit runs only once every symbol has been found. If it fails, fontconfig counts as
        // absent, just as a missing library does.
        if (!library.complete() || !functions.init()) return nullptr;
        return &functions;
    }();
    return loaded;
}

}  // namespace gdi::text

// fontconfig keeps some of what it parsed from its configuration for the life
// of the program and never frees it, even at FcFini: not a leak of ours.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIVOR_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TIVOR_LEAK_CHECKED)
// LeakSanitizer reads this list at startup. The pattern matches any leak whose allocation stack
// passes through libfontconfig.so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// Keeps the summary of suppressed leaks out of the report printed at exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
