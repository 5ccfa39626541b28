#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Enum.h"
#include "engine/render/GlyphMemo.h"
#include "engine/ui/Graphic.h"

namespace gf {

struct TextBlock;

enum class FontFace { Body, Title };
GF_ENUM(FontFace, Body, Title);
enum class TextAlign { Left, Center, Right };
GF_ENUM(TextAlign, Left, Center, Right);
enum class VerticalAlign { Top, Middle, Bottom };
GF_ENUM(VerticalAlign, Top, Middle, Bottom);

// Text with <color=#rrggbb> or <color=red> tags. It wraps at the node's width and shrinks, down to half, until it fits
// the height. A width or height of 0 sets no limit; the text is then aligned on the pivot.
// Layout fields: text, font (body, title), fontSize, outline (pixels), outlineColor, align, valign, lineSpacing,
// rich (false shows tags as they are: for anything that a player typed).
class Text : public Graphic {
public:
    Text();
    ~Text() override;
    void Describe(Fields& fields) override;

    // Makes outside text safe to put into a rich one: its tags then show as written.
    static std::string Plain(std::string_view text);

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    template <std::integral Integer>
    void SetText(Integer number) {
        SetText(std::to_string(number));
    }
    void SetFontSize(float size);

    // What the letters cover, in the node's space.
    Rect Bounds() const;
    // Whether it is still too big for the node at the smallest size.
    bool Overflows() const;
    // The line-high place, without width, in front of that character.
    Rect CaretRect(size_t characterIndex) const;

private:
    void Draw(Painter& painter) override;
    const TextBlock& Block(Vec2 boxSize) const;
    Vec2 TopLeft(const Rect& box) const;

    std::string mText;
    FontFace mFont = FontFace::Body;
    float mFontSize = 36, mOutline = 0, mLineSpacing = 1;
    Color mOutlineColor = Color::FromRgb(0x3b2314);
    TextAlign mAlign = TextAlign::Center;
    VerticalAlign mVerticalAlign = VerticalAlign::Middle;
    bool mRich = true;

    // The lines as last broken, and the size that they were broken for.
    mutable std::unique_ptr<TextBlock> mBlock;
    mutable Vec2 mBlockBox;
    // The letters as last drawn: their outlines, then the letters themselves.
    std::vector<GlyphMemo> mGlyphMemos;
};

}  // namespace gf
