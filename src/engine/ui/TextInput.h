#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace gf {

class Text;

// An editable text, with input-method composition and paste. A tap gives it the keyboard. Control characters are
// dropped, and line breaks too unless it is multiline.
// Layout fields: inputText (the Text that shows it; give it rich="false"), placeholder (a node shown while empty),
// maxLength (characters), multiline, change.
class TextInput : public Control {
public:
    TextInput() { mPressScale = 1; }
    void Describe(Fields& fields) override;

    // The input that has the keyboard, if any.
    static Ref<TextInput> Focused();

    std::string GetText() const;
    void SetText(std::string_view text);

    // Typing, as Input delivers it.
    void Insert(std::string_view text);
    void SetComposition(std::string_view text);
    // Direction -1 is the character before the caret and 1 the one after.
    void Erase(int direction);
    void MoveCaret(int characters);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnClick() override;
    void Draw(Painter& painter) override;
    void Blur();
    void Show();

    Ref<Text> mLabel;
    Ref<Node> mPlaceholder;
    Event mChanged;
    int mMaxLength = 500;
    bool mMultiline = false;

    std::u32string mValue, mComposition;
    size_t mCaret = 0;
};

}  // namespace gf
