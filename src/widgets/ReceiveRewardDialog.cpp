/*
 * Lays a reward out as a centred grid of icons, items first and roosters after them. Start reads
 * the dialog's parameters, fills icons one by one through ShowIcon, and passes the number used to
 * ArrangeIcons. The gain displays run beside this in a routine that waits for the opening
 * animation.
 */
#include "widgets/ReceiveRewardDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogActionComponent.h"
#include "framework/dialogs/DialogManager.h"
#include "model/records/RewardInfo.h"
#include "widgets/PropsWidget.h"

namespace gf {

namespace {

constexpr size_t kFewestColumns = 4;
constexpr float kPitch = 1.2f;  // From one icon to the next, in icon widths.

}  // namespace

void ReceiveRewardDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mPropsWidget, mGainsFrom);
    GF_HANDLER(fields, ButtonClick);
}

void ReceiveRewardDialog::Open(const RewardInfo& reward, const HeldGains& gains) {
    DialogManager::Instance->CreateDialog(Constant::ReceiveRewardDialog, {{"rewardInfo", reward}, {"gains", gains}});
}

void ReceiveRewardDialog::Start() {
    if (GetParameter().Has("gains")) StartRoutine(ShowGains(GetParameter<HeldGains>("gains")));
    if (!GetParameter().Has("rewardInfo")) return;
    const auto reward = GetParameter<RewardInfo>("rewardInfo");
    for (const auto& icon : mPropsWidget) icon->SetActive(false);

    size_t shown = 0;
    // The two lists run in parallel, so propsCounts needs an entry for each item id.
    for (; shown < reward.propsIDs.size(); ++shown)
        ShowIcon(shown).ShowPropNumber(reward.propsIDs[shown], reward.propsCounts.at(shown));
    for (const int cockID : reward.cockIDs) {
        // Ids of 0 or below take no place: after two items, the list {0, 7} puts rooster 7 at
        // index 2.
        if (cockID > 0) ShowIcon(shown++).ShowCock(cockID);
    }
    ArrangeIcons(shown);
}

PropsWidget& ReceiveRewardDialog::ShowIcon(size_t index) {
    // Grows the list by one copy of the first icon, so the layout must supply at least one and
    // indices must arrive without gaps.
    if (index == mPropsWidget.size())
        mPropsWidget.push_back(Instantiate(mPropsWidget.front(), mPropsWidget.front()->GetNode().Parent()));
    mPropsWidget[index]->SetActive(true);
    return *mPropsWidget[index];
}

// Centred rows, shrunk until they fit the icons' parent.
void ReceiveRewardDialog::ArrangeIcons(size_t count) {
    if (count == 0) return;
    const Node& first = mPropsWidget.front()->GetNode();
    const Vec2 room = first.Parent()->Size();
    // Five icons give min(5, max(4, 3)) = 4 columns and 2 rows; 18 give 6 columns and 3 rows.
    const size_t columns = std::min(count, std::max(kFewestColumns, static_cast<size_t>(std::sqrt(2 * count))));
    const size_t rows = (count + columns - 1) / columns;
    const float pitch = first.Size().x * kPitch;
    // The first icon's own scale is the upper limit, so a small reward is never enlarged.
    const float scale = std::min({first.LocalScale().x, room.x / (pitch * columns), room.y / (pitch * rows)});
    for (size_t i = 0; i < count; ++i) {
        const size_t row = i / columns, inRow = std::min(columns, count - row * columns);
        Node& icon = mPropsWidget[i]->GetNode();
        icon.SetLocalScale(scale);
        // Offsets are measured from the middle of each row. With five icons the last row holds
        // one, whose x is 0, and the two rows stand half a pitch above and below the centre.
        icon.SetAnchoredPosition(Vec2(i % columns - (inRow - 1) / 2.0f, (rows - 1) / 2.0f - row) * pitch * scale);
    }
}

// The start point stands where it belongs only once the panel has popped in.
Routine ReceiveRewardDialog::ShowGains(HeldGains gains) {
    const Ref<DialogActionComponent> opening = GetComponent<DialogActionComponent>();
    while (opening && opening->IsOpening()) co_await NextFrame{};
    gains.Show(Vec2(mGainsFrom->WorldPosition()));
}

void ReceiveRewardDialog::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (const auto callback = GetParameter<std::function<void()>>("callBack")) callback();
    Close();
}

}  // namespace gf
