/*
 * Places TagImage each frame at one of two positions fixed in Start, so changing Offset or moving
 * the tag afterwards has no lasting effect.
 */
#include "framework/widgets/CollectionsTag.h"

#include "engine/data/Fields.h"
#include "engine/ui/Toggle.h"

namespace gf {

void CollectionsTag::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, TagImage, Offset);
}

void CollectionsTag::Start() {
    PointOriginal = TagImage->LocalPosition();
    RightNow = PointOriginal + Offset;
}

void CollectionsTag::Update() {
    TagImage->SetLocalPosition(GetComponent<Toggle>()->IsOn() ? RightNow : PointOriginal);
}

}  // namespace gf
