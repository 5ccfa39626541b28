#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace gf {

class DialogActionComponent;
class Text;

// The confirmation pop-up. Shown through DialogManager::AddPopDialog.
class PopComponent : public Component {
public:
    static inline Ref<PopComponent> gManager;

    void Describe(Fields& fields) override;

    // Given only `onCancel`, OK runs it and the cancel button merely closes. With `video`, OK is the video button.
    void AddPopDialog(const std::string& text, std::function<void()> onOK, std::function<void()> onCancel, bool video);
    // Closes the pop-up, without a callback, if it still shows `text`.
    void Withdraw(const std::string& text);
    // "ok" or "cancel".
    void ButtonEvent(const std::string& button);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    static Ref<PopComponent> GetInstance() { return gManager; }

protected:
    void Awake() override { gManager = this; }

private:
    Ref<Node> rootNode;
    Ref<Node> cancelBtn;
    Ref<Node> okBtn;
    Ref<Node> videoBtn;
    Ref<Text> content;
    Ref<DialogActionComponent> mDialogAction;
    std::function<void()> cbOK, cbCancel;
};

}  // namespace gf
