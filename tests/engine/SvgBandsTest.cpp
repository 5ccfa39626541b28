#include "engine/render/SvgBands.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"

namespace gf {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each shape stands alone below a group that moves it, and the band is rows 100 to 120.
TEST(SvgBandsTest, ABandIsGivenWhatReachesItsRowsAndNothingElse) {
    struct Case {
        const char* shape;
        bool isGiven;
    };
    const Case cases[] = {
        {R"s(<rect x="0" y="90" width="10" height="5"/>)s", false},
        {R"s(<rect x="0" y="90" width="10" height="9"/>)s",
         true},  // within the reach of its stroke, one wide by default
        {R"s(<circle cx="50" cy="130" r="7"/>)s", false},
        {R"s(<circle cx="50" cy="130" r="12"/>)s", true},
        {R"s(<ellipse cx="0" cy="80" rx="400" ry="17"/>)s", false},
        {R"s(<ellipse cx="0" cy="80" rx="4" ry="21"/>)s", true},
        {R"s(<line x1="0" y1="0" x2="500" y2="99"/>)s", true},
        {R"s(<polygon points="0,0 10,10 5,60"/>)s", false},
        {R"s(<polyline points="0 0,10 10 5 105"/>)s", true},
        // Paths: absolute and relative, curves with their control points, and arcs as wide as their radii.
        {R"s(<path d="M0 0 L10 10 H50 V60 Z"/>)s", false},
        {R"s(<path d="m0 0 l10 10 h50 v60 l0 40z"/>)s", true},
        {R"s(<path d="M0 0 C0 110 10 0 20 0"/>)s", true},
        {R"s(<path d="M0 0 Q5 50 10 0 T20 0 T30 0"/>)s", false},
        {R"s(<path d="M0 0 Q5 -110 10 0 T20 0"/>)s", true},  // the reflected control point comes down to 110
        {R"s(<path d="M0 0 C0 0 5 -110 10 0 S20 0 30 0"/>)s", true},
        {R"s(<path d="M0 50 A30 30 0 0 1 10 50"/>)s", true},
        {R"s(<path d="M0 50 a10 10 0 1020 0"/>)s", false},
        // Moved by the shape's own transform, and by its group's.
        {R"s(<rect transform="translate(0 100)" width="5" height="5"/>)s", true},
        {R"s(<rect transform="scale(2)" y="45" width="5" height="2"/>)s", false},
        {R"s(<rect transform="scale(3)" y="35" width="5" height="3"/>)s", true},
        {R"s(<rect transform="rotate(90)" x="110" width="5" height="5"/>)s", true},
        {R"s(<rect transform="rotate(90 0 0) translate(110 0)" width="5" height="5"/>)s", true},
        {R"s(<rect transform="matrix(1 0 0 1 0 200)" width="5" height="5"/>)s", false},
        {R"s(<g transform="translate(0 50)"><g transform="translate(0 50)"><rect width="5" height="5"/></g></g>)s",
         true},
        {R"s(<g transform="translate(0 300)"><rect width="5" height="5"/><rect y="5" width="5" height="5"/></g>)s",
         false},
        // A stroke reaches half its width beyond the outline, and a mitred corner further.
        {R"s(<rect y="80" width="5" height="5" stroke-width="5"/>)s", false},
        {R"s(<rect y="80" width="5" height="5" stroke-width="30"/>)s", true},
        {R"s(<g style="stroke-width:30"><rect y="80" width="5" height="5"/></g>)s", true},
        // What cannot be worked out is always given.
        {R"s(<text y="500">金</text>)s", true},
        {R"s(<rect y="80%" width="5" height="5"/>)s", true},
        {R"s(<path d="M0 500 X"/>)s", true},
        {R"s(<rect transform="perspective(2)" y="500" width="5" height="5"/>)s", true},
        {R"s(<g transform="perspective(2)"><g><rect y="500" width="5" height="5"/></g></g>)s", true},
    };
    for (const Case& test : cases) {
        const std::string shapes = std::string(R"s(<g transform="translate(0 0)">)s") + test.shape + "</g>";
        const std::string given = SvgBands(shapes).Within(100, 120);
        EXPECT_EQ(given.find('<' + std::string(test.shape).substr(1, 3)) != std::string::npos, test.isGiven)
            << test.shape << " gave " << given;
    }
}

// Rows 50 to 60 of a picture drawn twice its size are its native rows 25 to 30, and an edge's smoothing reaches two
// rows further.
TEST(SvgBandsTest, RowsOfTheDrawingReachAsFarAsTheSmoothingOfAnEdge) {
    for (const auto& [y, isGiven] : {std::pair{30.9f, true}, {31.1f, false}, {20, true}, {19, false}}) {
        const SvgBands bands(fmt::format(R"s(<rect y="{}" width="5" height="4" stroke-width="0"/>)s", y));
        EXPECT_EQ(bands.ForRows(50, 10, 2).empty(), !isGiven) << y;
    }
}

TEST(SvgBandsTest, DefinitionsAndTheShapesOrderAndAttributesStay) {
    const SvgBands bands(
        R"s(<defs><linearGradient id="g1"><stop offset="0" stop-color="#fff"/></linearGradient></defs>)s"
        R"s(<g fill-opacity="0.5"><rect id="a" y="0" width="9" height="9" fill="url(#g1)"/>)s"
        R"s(<rect id="b" y="500" width="9" height="9" title="&lt;&amp;&quot;"/>)s"
        R"s(<rect id="c" y="2" width="9" height="9"/></g>)s");
    EXPECT_EQ(bands.Within(0, 20), R"s(<defs><linearGradient id="g1"><stop offset="0" stop-color="#fff"></stop>)s"
                                   R"s(</linearGradient></defs><g fill-opacity="0.5">)s"
                                   R"s(<rect id="a" y="0" width="9" height="9" fill="url(#g1)"></rect>)s"
                                   R"s(<rect id="c" y="2" width="9" height="9"></rect></g>)s");
    EXPECT_THAT(bands.Within(490, 520), HasSubstr(R"s(title="&lt;&amp;&quot;")s"));
    EXPECT_THAT(bands.Within(490, 520), Not(HasSubstr(R"s(id="a")s")));
    EXPECT_THROW(SvgBands("<g>"), AssetError);
}

}  // namespace
}  // namespace gf
