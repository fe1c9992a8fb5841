#include "platform/gdi/text/line_layout.h"

#include <algorithm>

#include "platform/gdi/text/character_classes.h"
#include "platform/gdi/text/text_libraries.h"

namespace gdi::text {

namespace {

// A stretch of the text in one face at one embedding level, shaped on its own.
struct Run {
    size_t start = 0;
    size_t end = 0;
    int level = 0;
    const Face* face = nullptr;
    struct Shaped {
        const Glyph* glyph;
        int x;  // where it is drawn, from the run's left end
        int rise;
        int left;   // the pen before and after it: its character's share of
        int right;  // the line, offsets aside
        size_t character;  // the first of its cluster
    };
    std::vector<Shaped> glyphs;  // left to right
    int width = 0;
};

// Embedding levels by the bidirectional algorithm (even: left to right), or
// all 0 when the text has nothing that changes direction.
std::vector<int> embeddingLevels(std::u32string_view text, bool& rightToLeft) {
    std::vector<int> levels(text.size(), 0);
    rightToLeft = false;
    const Bidi* fribidi = bidi();
    if (!fribidi || std::none_of(text.begin(), text.end(), changesDirection)) return levels;
    auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> characters(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> resolved(text.size());
    fribidi->types(characters.data(), length, types.data());
    fribidi->bracketTypes(characters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi->levels(types.data(), brackets.data(), length, &direction, resolved.data()) == 0)
        return levels;
    rightToLeft = FRIBIDI_IS_RTL(direction);
    for (size_t i = 0; i < text.size(); ++i) levels[i] = resolved[i];
    return levels;
}

// Marks, joiners and variation selectors stay in their base character's face,
// so that the shaper sees them together.
bool belongsToPrevious(char32_t character) {
    if (character == 0x200C || character == 0x200D) return true;
    if ((character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0100 && character <= 0xE01EF))
        return true;
    if (character >= 0x1F3FB && character <= 0x1F3FF) return true;  // skin tones
    const Shaping* harfbuzz = shaping();
    if (!harfbuzz) return false;
    auto category = harfbuzz->generalCategory(harfbuzz->unicodeFunctions(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

std::vector<Run> splitIntoRuns(std::u32string_view text, const std::vector<int>& levels,
                               const std::function<const Face&(char32_t)>& faceFor) {
    std::vector<Run> runs;
    const Face* previous = nullptr;
    for (size_t i = 0; i < text.size(); ++i) {
        const Face* face = nullptr;
        if (previous && belongsToPrevious(text[i]) &&
            (text[i] < 0x300 || text[i] > 0x36F || previous->glyphIndex(text[i]) != 0 ||
             faceFor(text[i]).glyphIndex(text[i]) == 0))
            face = previous;
        if (!face) face = &faceFor(text[i]);
        previous = face;
        if (runs.empty() || runs.back().face != face || runs.back().level != levels[i])
            runs.push_back({i, i, levels[i], face, {}, 0});
        runs.back().end = i + 1;
    }
    return runs;
}

// HarfBuzz's positions are in 64ths of a pixel; glyphs land on whole pixels.
int pixels(hb_position_t position) { return static_cast<int>((position + 32) >> 6); }

void shapeRun(std::u32string_view text, Run& run, hb_buffer_t* buffer) {
    bool rightToLeft = run.level % 2 == 1;
    const Shaping* harfbuzz = shaping();
    hb_font_t* font = run.face->shaper();
    if (!harfbuzz || !font || !buffer) {
        // Without a shaper, one glyph a character, in the run's direction.
        int x = 0;
        for (size_t k = 0; k < run.end - run.start; ++k) {
            size_t i = rightToLeft ? run.end - 1 - k : run.start + k;
            const Glyph& glyph = run.face->glyph(run.face->glyphIndex(text[i]));
            run.glyphs.push_back({&glyph, x, 0, x, x + glyph.advance, i});
            x += glyph.advance;
        }
        run.width = x;
        return;
    }
    harfbuzz->bufferClear(buffer);
    // The whole line goes in as context, so that letters join across runs.
    harfbuzz->bufferAdd(buffer, reinterpret_cast<const uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(run.start),
                        static_cast<int>(run.end - run.start));
    harfbuzz->bufferSetDirection(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    harfbuzz->bufferGuessProperties(buffer);
    // No kerning: Latin in a shaped line is spaced as everywhere else, as the
    // System font, which had none, spaced it.
    hb_feature_t noKerning{HB_TAG('k', 'e', 'r', 'n'), 0, 0, static_cast<unsigned>(-1)};
    harfbuzz->shape(font, buffer, &noKerning, 1);
    unsigned count = 0;
    hb_glyph_info_t* infos = harfbuzz->glyphInfos(buffer, &count);
    hb_glyph_position_t* positions = harfbuzz->glyphPositions(buffer, &count);
    hb_position_t pen = 0;
    for (unsigned k = 0; k < count; ++k) {
        const Glyph& glyph = run.face->glyph(infos[k].codepoint);
        int x = pixels(pen + positions[k].x_offset);
        int left = pixels(pen), right = pixels(pen + positions[k].x_advance);
        run.glyphs.push_back({&glyph, x, pixels(positions[k].y_offset), std::min(left, right),
                              std::max(left, right),
                              std::min<size_t>(infos[k].cluster, text.size() - 1)});
        pen += positions[k].x_advance;
    }
    run.width = std::max(pixels(pen), 0);
}

// Runs from left to right as they show: each stretch at a level or above,
// from the highest level down to the lowest odd one, is reversed.
std::vector<const Run*> visualOrder(const std::vector<Run>& runs) {
    std::vector<const Run*> order;
    int highest = 0, lowestOdd = 1 << 8;
    for (const Run& run : runs) {
        order.push_back(&run);
        highest = std::max(highest, run.level);
        if (run.level % 2 == 1) lowestOdd = std::min(lowestOdd, run.level);
    }
    for (int level = highest; level >= lowestOdd; --level)
        for (size_t i = 0; i < order.size();) {
            if (order[i]->level < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && order[end]->level >= level) ++end;
            std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(end));
            i = end;
        }
    return order;
}

// Characters that got no glyph of their own (a ligature's, a conjunct's)
// share their cluster's span evenly, in the run's direction.
void shareClusters(std::vector<Place>& places, std::vector<bool>& placed, const Run& run) {
    for (size_t i = run.start; i < run.end;) {
        size_t end = i + 1;
        while (end < run.end && !placed[end]) ++end;
        if (!placed[i]) {  // nothing of this stretch was drawn: empty spans at the pen
            i = end;
            continue;
        }
        Place whole = places[i];
        auto parts = static_cast<long long>(end - i);
        long long width = whole.right - whole.left;
        for (long long k = 0; k < parts; ++k) {
            size_t c = i + static_cast<size_t>(k);
            auto share = [&](long long n) { return static_cast<int>(width * n / parts); };
            int from = whole.left + share(k);
            int to = whole.left + share(k + 1);
            if (whole.rightToLeft) {
                from = whole.right - share(k + 1);
                to = whole.right - share(k);
            }
            places[c] = {from, to, whole.rightToLeft};
        }
        i = end;
    }
}

}  // namespace

LineLayout layOutLine(std::u32string_view text,
                      const std::function<const Face&(char32_t)>& faceFor) {
    LineLayout line;
    if (text.empty()) return line;
    std::vector<int> levels = embeddingLevels(text, line.rightToLeft);
    std::vector<Run> runs = splitIntoRuns(text, levels, faceFor);
    const Shaping* harfbuzz = shaping();
    hb_buffer_t* buffer = harfbuzz ? harfbuzz->bufferCreate() : nullptr;
    for (Run& run : runs) shapeRun(text, run, buffer);
    if (buffer) harfbuzz->bufferDestroy(buffer);

    line.places.assign(text.size(), Place{});
    std::vector<bool> placed(text.size(), false);
    int x = 0;
    for (const Run* run : visualOrder(runs)) {
        bool rightToLeft = run->level % 2 == 1;
        for (size_t i = run->start; i < run->end; ++i) line.places[i] = {x, x, rightToLeft};
        for (const Run::Shaped& shaped : run->glyphs) {
            line.glyphs.push_back({shaped.glyph, x + shaped.x, shaped.rise});
            Place& place = line.places[shaped.character];
            int left = x + shaped.left, right = x + shaped.right;
            if (!placed[shaped.character]) place = {left, right, rightToLeft};
            place.left = std::min(place.left, left);
            place.right = std::max(place.right, right);
            placed[shaped.character] = true;
        }
        x += run->width;
    }
    for (const Run& run : runs) shareClusters(line.places, placed, run);
    line.width = x;
    // A font may step backwards; the caret and selections stay on the line.
    for (Place& place : line.places) {
        place.left = std::clamp(place.left, 0, x);
        place.right = std::clamp(place.right, place.left, x);
    }
    return line;
}

}  // namespace gdi::text
