/*
 * Shows gains as flying pictures or as rising labels. For pictures, ShowGet starts one CreateOne
 * routine per copy, and that routine owns its copy from Instantiate to Destroy. For labels,
 * ShowGetNumber adds a copy of the prefab to mRewardNumberPrefabObjects, SetOffPosition makes room
 * for it, and Update raises the stored labels and removes those that reach their top. The gold and
 * diamond methods choose the picture and counter, or the item id, and pass the rest on.
 */
#include "widgets/ShowRewardComponent.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "tables/economy/StaticProps.h"

namespace gf {

namespace {

constexpr int kScatter = 100;
// The last of 15 copies has index 14 and so appears 14 * 0.03 = 0.42 seconds after the first.
constexpr float kStaggerSeconds = 0.03f, kHoverSeconds = 0.5f, kFlightSpeed = 2000, kLandingDistance = 1;
// A label rises at full strength and is gone once it stands this high above where it was put.
constexpr float kRiseSpeed = 350, kRiseHeight = 500;

void Raise(Node& label, float height) {
    label.SetLocalPosition(label.LocalPosition() + Vec3(0, height, 0));
}

}  // namespace

void ShowRewardComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mGoldImage, mDiamondImage, mGoldDefaultEndPosition, mDiamondDefaultEndPosition,
              mRewardNumberPrefab);
}

void ShowRewardComponent::ShowGoldGet(int64_t count, std::optional<Vec2> startPosition) {
    ShowGet(mGoldImage, *mGoldDefaultEndPosition, count, startPosition);
}

void ShowRewardComponent::ShowDiamondGet(int64_t count, std::optional<Vec2> startPosition) {
    ShowGet(mDiamondImage, *mDiamondDefaultEndPosition, count, startPosition);
}

// The limits belong to the higher step: 99 gives 4, 100 gives 7, 500 gives 10 and 2000 gives 15.
// Zero and negative amounts still give 4.
int ShowRewardComponent::GetShowCount(int64_t count) {
    if (count < 100) return 4;
    if (count < 500) return 7;
    return count < 2000 ? 10 : 15;
}

void ShowRewardComponent::ShowGet(Ref<Node> picture, const Node& counter, int64_t count,
                                  std::optional<Vec2> startPosition) {
    for (int index = 0; index < GetShowCount(count); ++index) {
        // Taken afresh on each turn, so that the scatter of one picture does not add to that of
        // the one before.
        Vec2 start = startPosition.value_or(Vec2(picture->WorldPosition()));
        start.x += static_cast<float>(Random::Cosmetic().Range(-kScatter, kScatter));
        start.y += static_cast<float>(Random::Cosmetic().Range(-kScatter, kScatter));
        // The counter's position is read here, once per picture. A counter that moves afterwards
        // is not followed.
        StartRoutine(CreateOne(picture, start, Vec2(counter.WorldPosition()), index));
    }
    AudioManager::PlaySound("Sound/GetGold");
}

Routine ShowRewardComponent::CreateOne(Ref<Node> picture, Vec2 start, Vec2 end, int index) {
    co_await WaitSeconds{static_cast<float>(index) * kStaggerSeconds};
    // The original is hidden, so its copy has to be switched on. It is made after the wait, so
    // nothing shows before its turn.
    const Ref<Node> copy = Instantiate(picture, picture->Parent());
    copy->SetActive(true);
    copy->SetWorldPosition(start);
    co_await WaitSeconds{kHoverSeconds};

    for (Vec2 place = start;;) {
        const Vec2 way = end - place;
        const float distance = std::hypot(way.x, way.y), step = kFlightSpeed * Time::Delta();
        if (distance < kLandingDistance) break;
        // The factor step / distance cuts the way down to one frame's step. With 100 to go and a
        // step of 40, 60 and then 20 remain, and the third step lands exactly on the end. Without
        // that last case the picture could shoot past the end and swing about it for good.
        place = distance > step ? place + way * (step / distance) : end;
        copy->SetWorldPosition(place);
        co_await NextFrame{};
    }
    copy->Destroy();
}

void ShowRewardComponent::ShowGetPropNumber(int propId, int64_t count, std::optional<Vec2> startPosition) {
    if (const Static_Props_t* props = StaticDataInterface::Props.GetProps(propId))
        ShowGetNumber("Props/" + props->Icon, startPosition.value_or(Vec2(GetNode().WorldPosition())), count);
}

void ShowRewardComponent::ShowGoldGetNumber(int64_t count, std::optional<Vec2> startPosition) {
    ShowGetPropNumber(Constant::Gold_ID, count, startPosition);
}

void ShowRewardComponent::ShowDiamondGetNumber(int64_t count, std::optional<Vec2> startPosition) {
    ShowGetPropNumber(Constant::Diamond_ID, count, startPosition);
}

void ShowRewardComponent::ShowGetNumber(const std::string& iconPath, Vec2 start, int64_t count) {
    const Ref<Node> label = Instantiate(mRewardNumberPrefab, &GetNode());
    label->SetActive(true);
    label->SetWorldPosition(start);
    EngineHelper::UpdateSprite(iconPath, label->Find("PropsIcon")->GetComponent<Image>());
    label->Find("PropsIcon/Count")->GetComponent<Text>()->SetText(count);
    // The top is measured from the local height, so the world position must be set first.
    // SetOffPosition in turn expects the new label at the back of the list.
    mRewardNumberPrefabObjects.push_back({label, label->LocalPosition().y + kRiseHeight});
    SetOffPosition();
}

void ShowRewardComponent::SetOffPosition() {
    const auto& labels = mRewardNumberPrefabObjects;
    if (labels.size() < 2) return;
    // The labels share this node as parent, so their local heights compare directly. With a prefab
    // 60 high and the previous label 35 above the newest, 25 is missing and the older ones go up
    // by 25. They all move by the same amount, which keeps the gaps between them.
    const float gap = labels[labels.size() - 2].node->LocalPosition().y - labels.back().node->LocalPosition().y;
    const float missing = mRewardNumberPrefab->Size().y - gap;
    if (missing <= 0) return;
    for (size_t i = 0; i + 1 < labels.size(); ++i) Raise(*labels[i].node, missing);
}

void ShowRewardComponent::Update() {
    for (const Label& label : mRewardNumberPrefabObjects) {
        // Left alone, a label takes 500 / 350, or about 1.4 seconds. One that SetOffPosition has
        // pushed up reaches its top sooner.
        Raise(*label.node, kRiseSpeed * Time::Delta());
        if (label.node->LocalPosition().y >= label.top) label.node->Destroy();
    }
    // Entries are removed after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(mRewardNumberPrefabObjects, [](const Label& label) { return label.node->IsDying(); });
}

}  // namespace gf
