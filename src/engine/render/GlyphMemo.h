#pragma once

#include <cstdint>

namespace gf {

// What a drawing component keeps of a letter that the glyph atlas found for it last. Asked for the same letter again
// while the atlas has not started afresh, the atlas answers with it without searching. Only GlyphAtlas reads or
// writes it.
class GlyphMemo {
    friend class GlyphAtlas;

    uint64_t mKey = 0;
    // The atlas's own record, as it was found.
    const void* mGlyph = nullptr;
    unsigned mVersion = 0;
};

}  // namespace gf
