/*
 * Stacks messages as copies of a template. A new one starts at a fixed height once the older ones
 * have been pushed up to make room, and Update lifts them together and destroys those that reach
 * the end height.
 */
#include "framework/overlays/TipComponent.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

namespace gf {

namespace {

constexpr float kStartHeight = 200;
constexpr float kEndHeight = 500;  // Above the template.
constexpr float kRiseSpeed = 350;

}  // namespace

void TipComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mTipPrefab);
}

void TipComponent::AddTip(const std::string& content) {
    if (!mTipPrefabObjects.empty()) {
        const float gap = mTipPrefabObjects.back()->LocalPosition().y - kStartHeight;
        // With a template 60 high and the newest toast risen by 20, the others move up by 40. Once
        // the gap exceeds the height, the maximum keeps them from being pulled down.
        Lift(std::max(0.0f, mTipPrefab->Size().y - gap));
    }
    const Ref<Node> toast = Instantiate(mTipPrefab, &GetNode());
    toast->SetLocalScale(1);
    toast->SetLocalPosition(Vec3(0, kStartHeight, 0));
    toast->Find("TextTip")->GetComponent<Text>()->SetText(content);
    toast->SetActive(true);
    mTipPrefabObjects.push_back(toast);
}

void TipComponent::Update() {
    Lift(kRiseSpeed * Time::Delta());
    // With the template at y 0, a toast climbs from 200 to 500 in about 0.86 seconds, or sooner
    // when newer ones push it.
    const float end = mTipPrefab->LocalPosition().y + kEndHeight;
    for (const Ref<Node>& toast : mTipPrefabObjects) {
        if (toast->LocalPosition().y >= end) toast->Destroy();
    }
    std::erase_if(mTipPrefabObjects, [](const Node* toast) { return toast->IsDying(); });
}

void TipComponent::Lift(float distance) {
    for (const Ref<Node>& toast : mTipPrefabObjects)
        toast->SetLocalPosition(toast->LocalPosition() + Vec3(0, distance, 0));
}

}  // namespace gf
