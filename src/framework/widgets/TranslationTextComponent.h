#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/CustomBehaviour.h"

namespace gf {

// Marks a text that follows the language.
class TranslationTextComponent : public CustomBehaviour {
public:
    void Describe(Fields& fields) override {
        CustomBehaviour::Describe(fields);
        GF_FIELDS(fields, TextID);
    }

    // The game has one language, so the layout's text stands.
    void UpdateText() {}

protected:
    void Start() override {
        UpdateText();
        Subscribe(Constant::MSG_CHANGE_LANGUAGE, [this] { UpdateText(); });
    }

private:
    std::string TextID;
};

}  // namespace gf
