#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace gf {

// A text broken into lines. Places are measured from the block's top left corner, y down.
struct TextBlock {
    struct Style {
        FontFace font;
        float fontSize, lineSpacing;
        TextAlign align;
        bool rich;
    };
    struct Letter {
        char32_t code;
        std::optional<Color> color;
        float x = 0, advance = 0;
        int line = 0;
    };

    // Wraps and shrinks the text to fit `box`; a side of 0 sets no limit.
    static TextBlock Fit(std::string_view text, const Style& style, Vec2 box);

    float Baseline(int line) const;

    std::vector<Letter> letters;
    Vec2 size;
    float fontSize = 0, lineHeight = 0;
    int lineCount = 1;
    bool overflows = false;
};

}  // namespace gf
