#pragma once

namespace engine {

/// One hand-drawn glyph: its character and its rows, top row first, '#' for ink.
struct GlyphArt {
    char character;
    const char* rows[9];
};

/// Every printable ASCII character, from ' ' to '~'.
extern const GlyphArt kGlyphArt[];
extern const int kGlyphArtCount;

}  // namespace engine
