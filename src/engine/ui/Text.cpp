/*
 * Lays out and draws a string in its node's rectangle. Block makes the layout when first needed
 * and keeps it until the text, the font size or the box changes; measuring, caret placement and
 * drawing all read that one layout. TopLeft then aligns the block within the box.
 */
#include "engine/ui/Text.h"

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextBlock.h"

namespace gf {

Text::Text() = default;
// Defined where TextBlock is complete, since destroying mBlock destroys the block it holds.
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.AddAll("text, font, fontSize, outline, outlineColor, align, valign, lineSpacing, rich", mText, mFont,
                  mFontSize, mOutline, mOutlineColor, mAlign, mVerticalAlign, mLineSpacing, mRich);
}

// A zero-width space spoils the tag and draws nothing.
std::string Text::Plain(std::string_view text) {
    return Strings::ReplaceAll(text, "<", "<\u200b");
}

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    mBlock.reset();
}

void Text::SetFontSize(float size) {
    if (std::exchange(mFontSize, size) != size) mBlock.reset();
}

const TextBlock& Text::Block(Vec2 boxSize) const {
    // The reference answered holds only until a setter drops the block or a call with another box
    // size replaces it.
    if (!mBlock || mBlockBox != boxSize) {
        mBlock = std::make_unique<TextBlock>(
            TextBlock::Fit(mText, {mFont, mFontSize, mLineSpacing, mAlign, mRich}, boxSize));
        mBlockBox = boxSize;
    }
    return *mBlock;
}

Vec2 Text::TopLeft(const Rect& box) const {
    // The spare is negative when the text is larger than its box; centred text then sticks out
    // equally on both sides.
    const Vec2 spare = box.Size() - Block(box.Size()).size;
    return {box.min.x + spare.x * static_cast<float>(mAlign) / 2,
            box.max.y - spare.y * static_cast<float>(mVerticalAlign) / 2};
}

Rect Text::Bounds() const {
    const Rect box = GetNode().LocalRect();
    const Vec2 corner = TopLeft(box);
    const Vec2 size = Block(box.Size()).size;
    return {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
}

bool Text::Overflows() const {
    return Block(GetNode().Size()).overflows;
}

Rect Text::CaretRect(size_t characterIndex) const {
    const Rect box = GetNode().LocalRect();
    const TextBlock& block = Block(box.Size());
    float x = 0;
    int line = 0;
    // The caret stands after the letter before it, and an index past the end counts as the end.
    // After a line break it goes to the start of the next line; index 0 is the start of the first.
    if (const size_t count = std::min(characterIndex, block.letters.size()); count > 0) {
        const TextBlock::Letter& before = block.letters[count - 1];
        x = before.code == '\n' ? 0 : before.x + before.advance;
        line = before.line + (before.code == '\n');
    }
    const Vec2 top = TopLeft(box) + Vec2(x, -block.lineHeight * static_cast<float>(line));
    return {top - Vec2(0, block.lineHeight), top};
}

void Text::Draw(Painter& painter) {
    if (mText.empty()) return;
    const TextBlock& block = Block(painter.NodeRect().Size());
    // Asks for the same box size as above, so the block reference stays good.
    const Vec2 corner = TopLeft(painter.NodeRect());
    const size_t count = block.letters.size();
    // Two memos for each letter: the first half serves the outlines, the second the letters
    // themselves.
    if (mGlyphMemos.size() != 2 * count) mGlyphMemos.assign(2 * count, {});
    const auto drawLetters = [&](float outline, GlyphMemo* memos, auto colorOf) {
        for (size_t i = 0; i < count; ++i) {
            const TextBlock::Letter& letter = block.letters[i];
            const Vec2 pen{corner.x + letter.x, corner.y - block.Baseline(letter.line)};
            painter.DrawGlyph({mFont, letter.code, block.fontSize, outline}, pen,
                              colorOf(letter) * kWhite.WithAlpha(Alpha()), &memos[i]);
        }
    };
    // All outlines first, so that none cuts into a neighbouring letter.
    if (mOutline > 0) {
        // The outline is meant for the set font size and scales with the fitted one: 4 at size 40
        // becomes 2 at size 20.
        drawLetters(mOutline * block.fontSize / mFontSize, mGlyphMemos.data(), [this](auto&) { return mOutlineColor; });
    }
    // The colour's own alpha is left out because drawLetters applies it: otherwise 0.5 would count
    // twice and give 0.25.
    drawLetters(0, mGlyphMemos.data() + count,
                [this](const TextBlock::Letter& letter) { return letter.color.value_or(GetColor().WithAlpha(1)); });
}

}  // namespace gf
