#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class TextInput;

// Picks the name under which the player appears in the arena: 1 to 6 characters that pass the word check.
// Parameter: "callBack" (std::function<void()>, optional), run once the name is saved.
class NickNameDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "ok", "andomName" or "CloseBtn".
    void ButtonClick(const std::string& parameter);
    void RandomName();

protected:
    void Start() override { RandomName(); }

private:
    void Check(const std::string& name);
    void Save(const std::string& name);

    Ref<TextInput> InputName;
};

}  // namespace gf
