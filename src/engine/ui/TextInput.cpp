/*
 * Keeps an edited string, a caret index into it and the input method's unfinished composition, and
 * pushes all three to a label. Typing, paste and SetText go through Insert, which filters, limits
 * and reports the change. At most one input has the keyboard: OnClick takes gFocused and Blur
 * gives it up. The label is required, while the placeholder may be missing.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace gf {
namespace {

Ref<TextInput> gFocused;

}  // namespace

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.AddAll("inputText, placeholder, change, maxLength, multiline", mLabel, mPlaceholder, mChanged, mMaxLength,
                  mMultiline);
}

Ref<TextInput> TextInput::Focused() {
    return gFocused;
}

std::string TextInput::GetText() const {
    return Strings::Encode(mValue);
}

void TextInput::SetText(std::string_view text) {
    mValue.clear();
    mCaret = 0;
    Insert(text);
}

void TextInput::Insert(std::string_view text) {
    for (const char32_t code : Strings::Decode(text)) {
        const bool isControl = code < ' ' || (code >= 0x7f && code < 0xa0);
        if (isControl && !(mMultiline && code == '\n')) continue;
        // Characters beyond the limit are dropped one by one, so a long paste keeps its beginning.
        if (std::ssize(mValue) < mMaxLength) mValue.insert(mCaret++, 1, code);
    }
    // Redraws through Show before the event goes out, so a listener finds the label up to date.
    SetComposition({});
    mChanged.Raise();
}

void TextInput::SetComposition(std::string_view text) {
    mComposition = Strings::Decode(text);
    Show();
}

// With "abc" and the caret at 2, direction -1 removes b and leaves the caret at 1; direction 1
// removes c and leaves it at 2.
void TextInput::Erase(int direction) {
    // While composing, the keys belong to the input method.
    if (!mComposition.empty() || mCaret == (direction < 0 ? 0 : mValue.size())) return;
    if (direction < 0) --mCaret;
    mValue.erase(mCaret, 1);
    Show();
    mChanged.Raise();
}

// Needs no Show: without a composition the label's text does not depend on the caret.
void TextInput::MoveCaret(int characters) {
    if (mComposition.empty())
        mCaret = std::clamp<ptrdiff_t>(static_cast<ptrdiff_t>(mCaret) + characters, 0, std::ssize(mValue));
}

void TextInput::Awake() {
    Control::Awake();
    Listen(UiEvent::Deselect, [this](const Pointer&) { Blur(); });
    Listen(UiEvent::Cancel, [this](const Pointer&) { Blur(); });
    Show();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    Blur();
}

void TextInput::OnClick() {
    gFocused = this;
    mCaret = mValue.size();
    Platform::BeginTextEntry(GetNode().ScreenRect());
}

void TextInput::Blur() {
    // Keeps an input that is disabled or deselected from closing the keyboard of another one.
    if (gFocused != this) return;
    gFocused = nullptr;
    Platform::EndTextEntry();
    SetComposition({});
}

void TextInput::Show() {
    // The composition goes into a copy, so GetText leaves it out until Insert commits it.
    const std::u32string shown = std::u32string(mValue).insert(mCaret, mComposition);
    mLabel->SetText(Strings::Encode(shown));
    if (mPlaceholder) mPlaceholder->SetActive(shown.empty());
}

void TextInput::Draw(Painter& painter) {
    constexpr float kCaretWidth = 4;
    // Lit for the first 0.6 of each second.
    if (gFocused != this || std::fmod(Time::RealElapsed(), 1.0) > 0.6) return;
    const Affine labelToOwn = GetNode().ToWorld().Inverse() * mLabel->GetNode().ToWorld();
    // CaretRect answers in the label's space, but the painter here draws in this node's.
    Rect caret = labelToOwn.Apply(mLabel->CaretRect(mCaret + mComposition.size()));
    caret.max.x += kCaretWidth;
    painter.DrawSprite({}, caret, {mLabel->GetColor()});
}

}  // namespace gf
