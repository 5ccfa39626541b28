/*
 * Copies a template entry into a list, labels it, and passes its id to the callback when it is
 * tapped.
 */
#include "battle/bench/TestSkillItem.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace gf {

Ref<TestSkillItem> TestSkillItem::Add(const Node& entry, Node& list, const std::string& id, const std::string& name,
                                      Callback cb) {
    const auto item = Instantiate(entry, &list)->GetComponent<TestSkillItem>();
    item->Init(id, name, std::move(cb));
    return item;
}

void TestSkillItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mText);
    GF_HANDLER(fields, OnClick);
}

void TestSkillItem::Init(const std::string& skillId, const std::string& skillName, Callback cb) {
    mCB = std::move(cb);
    mSkillId = skillId;
    mText->SetText(skillName);
}

void TestSkillItem::OnClick() {
    // The callback receives a reference to mSkillId, which lives no longer than this entry: a
    // callback that destroys the entry must not read the id afterwards.
    if (mCB) mCB(mSkillId);
}

}  // namespace gf
