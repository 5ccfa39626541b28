#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gf {

// A picture's expanded shapes, each with the rows of the picture that it may touch, so that a band of the picture is
// given only what reaches it. The rasteriser visits every row of the band for every shape that it is given, so a shape
// far above or below the band costs as much as one within it.
class SvgBands {
public:
    // `shapes` as the expansion writes them, in the picture's native pixels. Throws AssetError if they do not parse.
    explicit SvgBands(std::string_view shapes);

    // The shapes that may touch rows `top` to `bottom` (native pixels, y down), and every definition.
    std::string Within(float top, float bottom) const;
    // The same for `height` rows from `top` of the picture drawn `scale` times its native height, with a margin for
    // the smoothing of their edges.
    std::string ForRows(int top, int height, float scale) const;
    // All of them, as given.
    const std::string& Whole() const { return mWhole; }

private:
    friend struct SvgBandsBuilder;
    struct Element {
        std::string open, close;
        // Rows, in native pixels. A shape whose reach cannot be worked out reaches every row.
        float top, bottom;
        std::vector<Element> children;
    };

    void Write(const Element& element, float top, float bottom, std::string& into) const;

    std::string mWhole;
    std::vector<Element> mElements;
};

}  // namespace gf
