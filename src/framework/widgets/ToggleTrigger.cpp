/*
 * Polls the toggle every frame and sets the matching sprite, so no change event is needed.
 */
#include "framework/widgets/ToggleTrigger.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace gf {

void ToggleTrigger::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, sprite_bian);
}

void ToggleTrigger::Start() {
    // Read before Update first sets a sprite. Later the image might already hold sprite_bian, and
    // the off picture would be lost.
    sprite_yuan = GetNode().Child(0)->GetComponent<Image>()->GetSprite();
}

void ToggleTrigger::Update() {
    const bool on = GetComponent<Toggle>()->IsOn();
    GetNode().Child(0)->GetComponent<Image>()->SetSprite(on ? sprite_bian : sprite_yuan);
    const std::string& tag = GetNode().Tag();
    if (tag == "Skill" || tag == "Obtain" || tag == "Attribute") GetNode().Child(2)->SetActive(on);
}

}  // namespace gf
