#include "engine/ui/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Strings.h"
#include "engine/render/Fonts.h"

namespace gf {
namespace {

using Letter = TextBlock::Letter;

// As shares of the font size.
constexpr float kLineHeight = 1.25f;
constexpr float kMiddleToBaseline = 0.36f;
constexpr float kShrinkStep = 0.05f;
constexpr float kSmallestShare = 0.5f;

// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors) {
    constexpr std::u32string_view kOpening = U"<color=", kClosing = U"</color>";
    if (text.starts_with(kClosing)) {
        if (!colors.empty()) colors.pop_back();
        text.remove_prefix(kClosing.size());
        return true;
    }
    const size_t end = text.starts_with(kOpening) ? text.find(U'>') : text.npos;
    if (end == text.npos) return false;
    const std::optional<Color> color =
        Color::Parse(Strings::Encode(text.substr(kOpening.size(), end - kOpening.size())));
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Letter> ReadLetters(std::string_view utf8, bool rich) {
    const std::u32string decoded = Strings::Decode(utf8);
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::u32string_view text = decoded; !text.empty();) {
        if (rich && TakeTag(text, colors)) continue;
        letters.push_back({text.front(), colors.empty() ? std::nullopt : std::optional(colors.back())});
        text.remove_prefix(1);
    }
    return letters;
}

// Chinese breaks anywhere, but not inside a word or number, before closing punctuation or after an opening one.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U"，。、！？：；）》」』”’…～,.!?:;)%";
    constexpr std::u32string_view kOpening = U"（《「『“‘(";
    const auto isWordPart = [](char32_t code) { return code > ' ' && code < 0x7f; };
    return !(isWordPart(before) && isWordPart(after)) && kClosing.find(after) == kClosing.npos &&
           kOpening.find(before) == kOpening.npos;
}

// How many of the letters go on the first line: at least one.
size_t LineLength(std::span<const Letter> letters, float maxWidth) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == '\n') return i + 1;
        if (i > 0 && MayBreakBetween(letters[i - 1].code, letters[i].code)) lastBreak = i;
        width += letters[i].advance;
        if (i > 0 && maxWidth > 0 && width > maxWidth) return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

// Shares two lines' worth of letters between them, so that the second is no stray letter or two: at the end of a
// clause where both halves fit, or else nearest the middle. `longest` is the most that the first line takes.
size_t BalancedLength(std::span<const Letter> letters, size_t longest, float maxWidth) {
    constexpr std::u32string_view kClauseEnds = U"，。！？：；,";
    const auto paragraphEnd = std::ranges::find(letters, U'\n', &Letter::code);
    float total = 0;
    for (const Letter& letter : std::span(letters.begin(), paragraphEnd)) total += letter.advance;
    if (total <= maxWidth) return longest;

    size_t best = longest;
    float first = 0, leastCost = INFINITY;
    for (size_t i = 1; i <= longest && i < letters.size(); ++i) {
        first += letters[i - 1].advance;
        const float second = total - first;
        if (second > maxWidth || !MayBreakBetween(letters[i - 1].code, letters[i].code)) continue;
        const bool endsClause = kClauseEnds.find(letters[i - 1].code) != kClauseEnds.npos;
        const float cost = std::abs(first - second) + (endsClause ? 0 : total / 2);
        if (cost <= leastCost) best = i;
        leastCost = std::min(leastCost, cost);
    }
    return best;
}

void BreakLines(TextBlock& block, const TextBlock::Style& style, float maxWidth) {
    for (Letter& letter : block.letters) letter.advance = Fonts::Advance(style.font, letter.code) * block.fontSize;
    std::vector<float> widths;
    for (std::span<Letter> rest = block.letters; !rest.empty();) {
        size_t length = LineLength(rest, maxWidth);
        if (style.align == TextAlign::Center && maxWidth > 0) length = BalancedLength(rest, length, maxWidth);
        float x = 0;
        for (Letter& letter : rest.first(length)) {
            letter.line = static_cast<int>(widths.size());
            letter.x = std::exchange(x, x + letter.advance);
        }
        widths.push_back(x);
        rest = rest.subspan(length);
    }
    if (widths.empty() || block.letters.back().code == '\n') widths.push_back(0);

    block.lineCount = static_cast<int>(widths.size());
    block.lineHeight = block.fontSize * kLineHeight * style.lineSpacing;
    block.size = {std::ranges::max(widths), block.lineHeight * static_cast<float>(block.lineCount)};
    const float alignment = static_cast<float>(style.align) / 2;
    for (Letter& letter : block.letters) letter.x += (block.size.x - widths[letter.line]) * alignment;
}

}  // namespace

TextBlock TextBlock::Fit(std::string_view text, const Style& style, Vec2 box) {
    TextBlock block{ReadLetters(text, style.rich)};
    for (float share = 1; share > kSmallestShare - kShrinkStep / 2; share -= kShrinkStep) {
        block.fontSize = style.fontSize * share;
        BreakLines(block, style, box.x);
        // The air above the first line and below the last may stick out.
        const float inkHeight = block.size.y - (block.lineHeight - block.fontSize);
        block.overflows = block.lineCount > 1 && box.y > 0 && inkHeight > box.y;
        if (!block.overflows) break;
    }
    return block;
}

float TextBlock::Baseline(int line) const {
    return (static_cast<float>(line) + 0.5f) * lineHeight + fontSize * kMiddleToBaseline;
}

}  // namespace gf
