/*
 * Cuts a drawing into horizontal bands, so that a band can be rendered from only the shapes that
 * may touch it. The constructor parses the shapes into a tree, in which each element has the text
 * of its tags and the range of heights that it may paint, in the drawing's units. That range comes
 * from a rough box round the outline, widened for the stroke and carried through the transforms.
 * Whatever cannot be read gets an endless range and is thus written for every band. Within and
 * ForRows then only compare ranges and join text.
 */
#include "engine/render/SvgBands.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace gf {
namespace {

// As a range, minus to plus infinity means kept for every band; the other way round it means that
// nothing is painted.
constexpr float kEverywhere = std::numeric_limits<float>::infinity();
// In rows of the drawing: how far the smoothing of an edge may reach.
constexpr float kSmoothing = 2;
// Beyond its outline a stroke reaches half its width, a mitred corner at most half the miter limit's widths.
constexpr float kDefaultMiterLimit = 4;

// Numbers as SVG writes them in lists and path data: separated by spaces or commas, or by nothing where a sign or a
// second point starts the next one.
class Scanner {
public:
    // Holds only a view, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : mText(text) {}

    // Skips separators first, so that trailing spaces or commas do not make a loop try for one
    // more number.
    bool AtEnd() {
        SkipSeparators();
        return mAt == mText.size();
    }
    // The next character, if it is a letter: a path's command.
    std::optional<char> Command() {
        SkipSeparators();
        if (mAt < mText.size() && std::isalpha(static_cast<unsigned char>(mText[mAt]))) return mText[mAt++];
        return std::nullopt;
    }
    // from_chars stops where the number can go no further, which splits unseparated ones: "10-5"
    // gives 10 and -5, and "1.5.5" gives 1.5 and .5. It does not take a leading plus, so that is
    // stepped over.
    std::optional<float> Number() {
        SkipSeparators();
        if (mAt < mText.size() && mText[mAt] == '+') ++mAt;
        float value = 0;
        const auto [end, error] = std::from_chars(mText.data() + mAt, mText.data() + mText.size(), value);
        if (error != std::errc()) return std::nullopt;
        mAt = end - mText.data();
        return value;
    }
    // An arc's flag, which may stand against the next number.
    std::optional<float> Flag() {
        // Takes exactly one digit. In "0110" two calls read the flags 0 and 1 and leave 10 for the
        // next number, where Number would have swallowed all four digits.
        SkipSeparators();
        if (mAt < mText.size() && (mText[mAt] == '0' || mText[mAt] == '1'))
            return static_cast<float>(mText[mAt++] - '0');
        return std::nullopt;
    }
    // Half a point counts as none.
    std::optional<Vec2> Point() {
        const std::optional<float> x = Number();
        const std::optional<float> y = x ? Number() : std::nullopt;
        return y ? std::optional(Vec2(*x, *y)) : std::nullopt;
    }

private:
    void SkipSeparators() {
        while (mAt < mText.size() && (std::isspace(static_cast<unsigned char>(mText[mAt])) || mText[mAt] == ',')) ++mAt;
    }

    std::string_view mText;
    size_t mAt = 0;
};

// Starts inside out, so that the first point sets both corners. A box that got no point keeps min
// above max, which Build takes as a shape that paints nothing.
struct Box {
    Vec2 min{kEverywhere}, max{-kEverywhere};

    void Add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

// Where the outline of a path may go: within the hull of its points, its curves' control points and, for an arc, a
// circle about its ends as wide as the arc's own.
class PathReach {
public:
    explicit PathReach(std::string_view data) : mScanner(data) {}

    // Reads segment after segment and answers with nothing as soon as one cannot be read, as a box
    // of only the part before it would be too small. Empty data gives an empty box.
    std::optional<Box> Bounds() {
        char command = 0;
        while (!mScanner.AtEnd()) {
            // Without a new letter the last command holds for further numbers: "L1 1 2 2" is two
            // lines. Numbers before any command make the path unreadable.
            if (const std::optional<char> letter = mScanner.Command()) command = *letter;
            if (command == 0) return std::nullopt;
            // Fixed before the segment is read: all points of a relative curve count from where
            // the curve starts, not from one another.
            mOrigin = std::islower(static_cast<unsigned char>(command)) ? mCurrent : Vec2();
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
            if (!Segment(upper)) return std::nullopt;
            // Points after a move are lines.
            if (upper == 'M') command = command == 'm' ? 'l' : 'L';
            mPrevious = upper;
        }
        return mBox;
    }

private:
    bool Segment(char upper) {
        switch (upper) {
            case 'M':
            case 'L':
            case 'T': return Line(upper);
            case 'H':
            case 'V': return Along(upper);
            case 'C':
            case 'S':
            case 'Q': return Curve(upper);
            case 'A': return Arc();
            // Closing returns to the start of the subpath, from which a relative command after it
            // counts.
            case 'Z': mCurrent = mStart; return true;
            default: return false;
        }
    }

    std::optional<Vec2> Point() {
        const std::optional<Vec2> read = mScanner.Point();
        return read ? std::optional(*read + mOrigin) : std::nullopt;
    }

    // A reflected control point mirrors the last one only after a curve of the same kind.
    Vec2 Reflected(char upper) const {
        // With the current point at (10, 0) and the last control point at (8, 3), the mirrored one
        // is (12, -3). Otherwise the current point itself serves as control point.
        const bool follows = (upper == 'S' && (mPrevious == 'C' || mPrevious == 'S')) ||
                             (upper == 'T' && (mPrevious == 'Q' || mPrevious == 'T'));
        return follows ? 2.0f * mCurrent - mLastControl : mCurrent;
    }

    bool Line(char upper) {
        const std::optional<Vec2> to = Point();
        if (!to) return false;
        // Must come before mCurrent moves, since the mirroring is about the segment's start. The
        // result is kept as the last control point, so that a chain of T commands mirrors each
        // from the one before.
        if (upper == 'T') mBox.Add(mLastControl = Reflected(upper));
        mBox.Add(mCurrent = *to);
        if (upper == 'M') mStart = mCurrent;
        return true;
    }

    // Changes one coordinate and leaves the other. From x = 10, "h5" leads to 15 and "H5" to 5,
    // the origin being zero for capitals.
    bool Along(char upper) {
        const std::optional<float> to = mScanner.Number();
        if (!to) return false;
        (upper == 'H' ? mCurrent.x : mCurrent.y) = *to + (upper == 'H' ? mOrigin.x : mOrigin.y);
        mBox.Add(mCurrent);
        return true;
    }

    // C reads three points, S two after a mirrored one, and Q two, of which the second is already
    // its end. A curve stays within the hull of its control points and ends, so boxing these is
    // enough and the curve need not be worked out.
    bool Curve(char upper) {
        const std::optional<Vec2> first = upper == 'S' ? std::optional(Reflected(upper)) : Point();
        const std::optional<Vec2> second = first ? Point() : std::nullopt;
        const std::optional<Vec2> end = second && upper != 'Q' ? Point() : second;
        if (!end) return false;
        mBox.Add(*first);
        mBox.Add(*second);
        // A cubic's last control point is its second; a quadratic's only one is its first.
        mLastControl = upper == 'Q' ? *first : *second;
        mBox.Add(mCurrent = *end);
        return true;
    }

    bool Arc() {
        // Each value is read only if the one before it was there. The turn and the two flags are
        // read just to get past them; they do not narrow the box.
        const std::optional<float> rx = mScanner.Number(), ry = rx ? mScanner.Number() : std::nullopt,
                                   turn = ry ? mScanner.Number() : std::nullopt;
        const std::optional<float> large = turn ? mScanner.Flag() : std::nullopt,
                                   sweep = large ? mScanner.Flag() : std::nullopt;
        const std::optional<Vec2> to = sweep ? Point() : std::nullopt;
        if (!to) return false;
        // Radii too small for the ends are scaled up until the ellipse just spans them.
        const float reach = std::max(2 * std::max(std::abs(*rx), std::abs(*ry)), glm::length(*to - mCurrent));
        mBox.Add(glm::min(mCurrent, *to) - reach);
        mBox.Add(glm::max(mCurrent, *to) + reach);
        mCurrent = *to;
        return true;
    }

    Scanner mScanner;
    Box mBox;
    // mStart is where Z returns to. mLastControl has a meaning only after a curve, which is why
    // Reflected asks mPrevious first.
    Vec2 mCurrent, mStart, mLastControl, mOrigin;
    char mPrevious = 0;
};

// A number alone, or `otherwise` where there is no text; nothing where the text is not a plain number.
std::optional<float> ReadNumber(std::optional<std::string_view> text, std::optional<float> otherwise) {
    // Text left over after the number makes it unreadable: "2" gives 2, while "2px" and "50%" give
    // nothing. What is passed as `otherwise` may itself be nothing, and is then handed on as such.
    if (!text) return otherwise;
    Scanner scanner(*text);
    const std::optional<float> value = scanner.Number();
    return value && scanner.AtEnd() ? value : std::nullopt;
}

// A missing attribute counts as 0, but one that is there and cannot be read gives nothing, so the
// two cases stay apart.
std::optional<float> Length(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return ReadNumber(attribute ? std::optional<std::string_view>(attribute.value()) : std::nullopt, 0.0f);
}

// The shape's own outline in its own units; nothing for a shape that this does not know.
std::optional<Box> OutlineBounds(pugi::xml_node element) {
    const std::string_view name = element.name();
    // Takes two opposite corners in any order, as Add sorts them, and gives nothing if any of the
    // four numbers is missing.
    const auto box = [](std::initializer_list<std::optional<float>> numbers) -> std::optional<Box> {
        if (std::ranges::any_of(numbers, [](const auto& number) { return !number; })) return std::nullopt;
        const auto* n = numbers.begin();
        Box bounds;
        bounds.Add({**n, **(n + 1)});
        bounds.Add({**(n + 2), **(n + 3)});
        return bounds;
    };
    if (name == "path") return PathReach(element.attribute("d").value()).Bounds();
    if (name == "rect") {
        const std::optional<float> x = Length(element, "x"), y = Length(element, "y"), width = Length(element, "width"),
                                   height = Length(element, "height");
        if (!x || !y || !width || !height) return std::nullopt;
        return box({x, y, *x + *width, *y + *height});
    }
    if (name == "circle" || name == "ellipse") {
        const std::optional<float> cx = Length(element, "cx"), cy = Length(element, "cy");
        const std::optional<float> rx = Length(element, name == "circle" ? "r" : "rx"),
                                   ry = Length(element, name == "circle" ? "r" : "ry");
        if (!cx || !cy || !rx || !ry) return std::nullopt;
        return box({*cx - std::abs(*rx), *cy - std::abs(*ry), *cx + std::abs(*rx), *cy + std::abs(*ry)});
    }
    if (name == "line")
        return box({Length(element, "x1"), Length(element, "y1"), Length(element, "x2"), Length(element, "y2")});
    if (name == "polyline" || name == "polygon") {
        // An odd number of coordinates leaves half a point at the end, which makes the whole shape
        // unreadable.
        Scanner scanner(element.attribute("points").value());
        Box bounds;
        while (!scanner.AtEnd()) {
            const std::optional<Vec2> point = scanner.Point();
            if (!point) return std::nullopt;
            bounds.Add(*point);
        }
        return bounds;
    }
    // Other elements end here, and Build then keeps them for every band.
    return std::nullopt;
}

// The transform attribute's list, applied from the last to the first.
std::optional<Affine> ParseTransform(std::string_view text) {
    Affine whole;
    while (true) {
        const size_t open = text.find('(');
        if (open == text.npos) break;
        const size_t close = text.find(')', open);
        if (close == text.npos) return std::nullopt;
        std::string_view name = Strings::Trim(text.substr(0, open));
        // List items may be separated by a comma, which the search for the next bracket leaves in
        // front of the name.
        if (name.starts_with(',')) name = Strings::Trim(name.substr(1));
        std::vector<float> numbers;
        Scanner scanner(text.substr(open + 1, close - open - 1));
        while (!scanner.AtEnd()) {
            const std::optional<float> number = scanner.Number();
            if (!number) return std::nullopt;
            numbers.push_back(*number);
        }
        text.remove_prefix(close + 1);
        // Stands in for arguments that may be left out: "translate(5)" moves by 0 in y, "scale(2)"
        // scales y by 2 as well, and "rotate(90)" turns about the origin.
        const auto at = [&](size_t i, float otherwise) { return i < numbers.size() ? numbers[i] : otherwise; };
        const float radians = at(0, 0) * std::numbers::pi_v<float> / 180;
        Affine step;
        // A matrix without exactly six numbers matches no branch and ends as unreadable.
        if (name == "matrix" && numbers.size() == 6) {
            step = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}, {numbers[4], numbers[5]}};
        } else if (name == "translate") {
            step.origin = {at(0, 0), at(1, 0)};
        } else if (name == "scale") {
            step.x.x = at(0, 1);
            step.y.y = at(1, at(0, 1));
        } else if (name == "rotate") {
            const Vec2 centre(at(1, 0), at(2, 0));
            const Affine turn{{std::cos(radians), std::sin(radians)}, {-std::sin(radians), std::cos(radians)}, {}};
            // Read from right to left: the centre is moved to the origin, turned, and moved back.
            // With "rotate(90 10 0)" the point (10, 0) stays and (11, 0) goes to (10, 1).
            step = Affine{{1, 0}, {0, 1}, centre} * turn * Affine{{1, 0}, {0, 1}, -centre};
        } else if (name == "skewX") {
            step.y.x = std::tan(radians);
        } else if (name == "skewY") {
            step.x.y = std::tan(radians);
        } else {
            return std::nullopt;
        }
        // Multiplied on the right, so that the item listed last acts first. "translate(10)
        // scale(2)" takes x = 3 to 6 and then to 16.
        whole = whole * step;
    }
    return whole;
}

// A presentation attribute, or the same in the element's style.
std::optional<std::string_view> Presentation(pugi::xml_node element, std::string_view name) {
    if (const pugi::xml_attribute attribute = element.attribute(std::string(name).c_str())) return attribute.value();
    for (const std::string_view declaration : Strings::Split(element.attribute("style").value(), ';')) {
        const size_t colon = declaration.find(':');
        if (colon != declaration.npos && Strings::Trim(declaration.substr(0, colon)) == name)
            return declaration.substr(colon + 1);
    }
    return std::nullopt;
}

// What an element inherits, in its own units; nothing once one of them cannot be read.
struct Context {
    // Leads from the element's units to those of the whole drawing. Being handed down by value,
    // the context lets an element change it for its children without touching its siblings.
    std::optional<Affine> transform = Affine();
    std::optional<float> strokeWidth = 1.0f, miterLimit = kDefaultMiterLimit;
};

// The parser has already turned entities into plain characters, so they have to be written as
// entities again for the text to parse. Quotes matter only in attributes, which Build puts in
// double quotes.
void Escape(std::string_view text, bool isAttribute, std::string& into) {
    for (const char c : text) {
        if (c == '&') {
            into += "&amp;";
        } else if (c == '<') {
            into += "&lt;";
        } else if (c == '"' && isAttribute) {
            into += "&quot;";
        } else {
            into += c;
        }
    }
}

}  // namespace

struct SvgBandsBuilder {
    using Element = SvgBands::Element;

    static Element Build(pugi::xml_node node, Context context) {
        // Starts with the endless range, so every early return below that sets nothing keeps the
        // element in all bands.
        Element element{.top = -kEverywhere, .bottom = kEverywhere};
        if (node.type() != pugi::node_element) {
            Escape(node.value(), false, element.open);
            return element;
        }
        element.open = fmt::format("<{}", node.name());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.open += fmt::format(" {}=\"", attribute.name());
            Escape(attribute.value(), true, element.open);
            element.open += '"';
        }
        element.open += '>';
        element.close = fmt::format("</{}>", node.name());

        const std::string_view name = node.name();
        // The container itself is written for every band, while its children have ranges of their
        // own.
        if (name == "defs") {
            for (const pugi::xml_node child : node.children()) element.children.push_back(Build(child, context));
            return element;
        }
        if (const pugi::xml_attribute transform = node.attribute("transform"); transform && context.transform) {
            const std::optional<Affine> local = ParseTransform(transform.value());
            // Once a transform cannot be read it stays unknown for everything below, as no later
            // one can make up for it.
            context.transform = local ? std::optional(*context.transform * *local) : std::nullopt;
        }
        // A width that cannot be read is passed on as unknown, but an element below that gives a
        // plain number of its own is measured again. Both values must be set before the children
        // are built, which inherit them.
        context.strokeWidth = ReadNumber(Presentation(node, "stroke-width"), context.strokeWidth);
        context.miterLimit = ReadNumber(Presentation(node, "stroke-miterlimit"), context.miterLimit);
        for (const pugi::xml_node child : node.children()) element.children.push_back(Build(child, context));

        if (name == "g") {
            // Starts inside out and grows to span the children. A group without children stays so
            // and is left out, and a child with an endless range makes the group's endless too.
            element.top = kEverywhere;
            element.bottom = -kEverywhere;
            for (const Element& child : element.children) {
                element.top = std::min(element.top, child.top);
                element.bottom = std::max(element.bottom, child.bottom);
            }
            return element;
        }
        const std::optional<Box> outline = OutlineBounds(node);
        // If any one part of the sum is unknown, so is the range. A shape with children is not
        // measured either.
        if (!outline || !context.transform || !context.strokeWidth || !context.miterLimit || !element.children.empty())
            return element;
        if (outline->min.x > outline->max.x) {
            element.top = kEverywhere;
            element.bottom = -kEverywhere;
            return element;
        }
        // The stroke is allowed for whether or not the shape has one. A width of 2 with a miter
        // limit of 4 reaches 4; for limits under 1, half the width remains the least.
        const float reach = std::abs(*context.strokeWidth) * std::max(0.5f, *context.miterLimit / 2);
        // The stroke is added before the transform, because its width is in the shape's own units
        // and is scaled along with it.
        const Rect bounds = context.transform->Apply(Rect{outline->min - reach, outline->max + reach});
        // Very large numbers can overflow to infinity on the way, and from_chars also reads "inf".
        // Such a shape keeps its endless range.
        if (!std::isfinite(bounds.min.y) || !std::isfinite(bounds.max.y)) return element;
        element.top = bounds.min.y;
        element.bottom = bounds.max.y;
        return element;
    }
};

SvgBands::SvgBands(std::string_view shapes) : mWhole(shapes) {
    pugi::xml_document document;
    // XML allows a single root element, while the shapes are usually a row of them, so they are
    // wrapped in one that is not written out again.
    const std::string wrapped = fmt::format("<shapes>{}</shapes>", shapes);
    if (!document.load_buffer(wrapped.data(), wrapped.size())) throw AssetError("the expanded shapes do not parse");
    // Build copies all the text that it needs, so the document may go when the constructor ends.
    for (const pugi::xml_node node : document.document_element().children())
        mElements.push_back(SvgBandsBuilder::Build(node, {}));
}

// Top and bottom are in the drawing's units. Elements come out in their original order, which
// decides what paints over what.
std::string SvgBands::Within(float top, float bottom) const {
    std::string text;
    text.reserve(mWhole.size());
    for (const Element& element : mElements) Write(element, top, bottom, text);
    return text;
}

std::string SvgBands::ForRows(int top, int height, float scale) const {
    // Turns rows of pixels into the drawing's units; scale is pixels per unit and must be above
    // zero. The margin is added before dividing, so it is in pixels: 50 rows from row 100 at scale
    // 2 ask for 49 to 76.
    return Within((static_cast<float>(top) - kSmoothing) / scale,
                  (static_cast<float>(top + height) + kSmoothing) / scale);
}

void SvgBands::Write(const Element& element, float top, float bottom, std::string& into) const {
    // An element that just touches the band is kept. A group that is left out takes its children
    // with it unexamined, which is right because its range spans all of theirs.
    if (element.bottom < top || element.top > bottom) return;
    into += element.open;
    for (const Element& child : element.children) Write(child, top, bottom, into);
    into += element.close;
}

}  // namespace gf
