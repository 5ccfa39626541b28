/*
 * Plays the transitions around a fight as tween sequences and reports back through callbacks. A
 * campaign fight uses InitAnim and then StartMatch, or InitBattleAnim when the choice of a rooster
 * is skipped. A PvP match uses StartReadyFight1, StartReadyFight2 and then StartRoundFight for
 * each round. Within a sequence an appended tween waits for what precedes it and a joined one runs
 * beside it, so the order of the calls is the timing.
 */
#include "battle/hud/BattleAnim.h"

#include "battle/BattleManager.h"
#include "battle/FightPreparation.h"
#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"

namespace gf {

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kListDrop = 700;
constexpr float kBannerOffset = 1050, kBannerSlideTime = 1;
constexpr float kTeamOffset = 1500;
constexpr float kIconGrowTime = 0.7f, kIconBurstTime = 0.3f;
constexpr float kReadyScreenTime = 2;
constexpr float kButtonsDelay = 1.5f;

// What cannot be seen must not be tapped either.
void Conceal(OpacityGroup& group) {
    group.SetAlpha(0);
    group.SetPassPointer(true);
}

Tween Reveal(OpacityGroup* group) {
    // Taps are let through to what lies behind until the fade is complete, so a half-visible
    // button does not react.
    return Tween::Fade(group, 1, kFadeTime).OnComplete([group] { group->SetPassPointer(false); });
}

Tween Dismiss(OpacityGroup* group) {
    // Deactivated only after the fade, as it would otherwise vanish at once.
    return Tween::Fade(group, 0, kFadeTime).OnComplete([group] { group->SetActive(false); });
}

void PlaceAtX(Node& node, float x) {
    node.SetLocalPosition(Vec2(x, node.LocalPosition().y));
}

}  // namespace

void BattleAnim::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mReadyRound, mReadyRoundSprite, mStartIcon, mBattleRoot, mMatchRoot, mCockListRoot,
              mReadyUICanvas, mFightUICanvas, mBattleButtonCanvas, mMyReayCockRoot, mEnemyReayCockRoot, mReayStartBg,
              mReayStartTittle, mClockCanvas);
}

// Opaque white, and too small to be seen.
void BattleAnim::ResetStartIcon() {
    mStartIcon->SetActive(true);
    mStartIcon->SetColor(kWhite);
    mStartIcon->GetNode().SetLocalScale(0);
}

void BattleAnim::InitAnim() {
    Conceal(*mBattleRoot);
    ResetStartIcon();
    Node& banner = mReadyRound->GetNode();
    banner.SetLocalPosition(Vec3(kBannerOffset, 0, 0));
    banner.SetActive(false);
}

// Shows the battle at once, without the panel for choosing a rooster or the start icon.
void BattleAnim::InitBattleAnim() {
    mBattleRoot->SetActive(true);
    mBattleRoot->SetAlpha(1);
    mBattleRoot->SetPassPointer(false);
    mStartIcon->SetActive(false);
    mMatchRoot->SetActive(false);
    mCockListRoot->SetActive(false);
}

void BattleAnim::StartMatch(Callback startBattle) {
    PrepareFight();
    mMatchRoot->SetAlpha(1);
    Node* icon = &mStartIcon->GetNode();
    icon->SetLocalScale(0);
    // The steps take 0.5 + 0.5 + 0.7 + 0.3, so startBattle runs 2.0 after the beginning. The
    // list's drop is relative to where it stands.
    Tween::Sequence(this)
        .Append(Dismiss(mMatchRoot))
        .Join(Tween::LocalMoveY(mCockListRoot, -kListDrop, kFadeTime).SetRelative())
        .Append(Reveal(mBattleRoot))
        .Append(Tween::Scale(icon, 1.2f, kIconGrowTime))
        .Append(Tween::Scale(icon, 2.0f, kIconBurstTime))
        .Join(Tween::Fade(mStartIcon, 0, kIconBurstTime))
        .AppendCallback(std::move(startBattle));
}

void BattleAnim::StartReadyFight1(Callback callBack) {
    PlaceAtX(*mMyReayCockRoot, kTeamOffset);
    PlaceAtX(*mEnemyReayCockRoot, -kTeamOffset);
    mReayStartBg->SetLocalScale(0);
    mReayStartTittle->GetNode().SetLocalScale(2);
    // The title is at double size and stays invisible until the teams have arrived; it then
    // appears and shrinks into place.
    mReayStartTittle->SetAlpha(0);
    Conceal(*mFightUICanvas);
    Conceal(*mBattleButtonCanvas);

    // The callback runs after 0.5 for the teams, 0.5 for the title and a wait of 2, which makes
    // 3.0.
    Tween::Sequence(this)
        .Append(Tween::LocalMoveX(mMyReayCockRoot, 0, kFadeTime))
        .Join(Tween::LocalMoveX(mEnemyReayCockRoot, 0, kFadeTime))
        .AppendCallback([this] { mReayStartTittle->SetAlpha(1); })
        .Append(Tween::Scale(mReayStartBg, 1.0f, kFadeTime))
        .Join(Tween::Scale(&mReayStartTittle->GetNode(), 1.0f, kFadeTime))
        .AppendInterval(kReadyScreenTime)
        .AppendCallback(std::move(callBack));
}

void BattleAnim::StartReadyFight2(Callback callBack) {
    // The callback runs at 0.5, when the fight screen is fully visible. The buttons begin to fade
    // in at 2.0 and can be tapped from 2.5.
    Tween::Sequence(this)
        .Append(Dismiss(mReadyUICanvas))
        .Join(Reveal(mFightUICanvas))
        .AppendCallback(std::move(callBack))
        .AppendInterval(kButtonsDelay)
        .Append(Reveal(mBattleButtonCanvas));
}

void BattleAnim::DismissFightScreen() {
    for (const auto& group : {mFightUICanvas, mClockCanvas, mBattleButtonCanvas}) Dismiss(group);
}

void BattleAnim::StartRoundFight(int roundIndex, Callback atMidpoint, Callback atEnd) {
    Node* banner = &mReadyRound->GetNode();
    // Rounds count from 0, and each needs its own sprite: two teams of n can play up to 2n - 1
    // rounds, so three a side need five.
    mReadyRound->SetSprite(mReadyRoundSprite.at(roundIndex));
    banner->SetActive(true);
    // The previous round left the banner off to the left and the icon enlarged and transparent, so
    // both are put back before they are used again.
    PlaceAtX(*banner, kBannerOffset);
    ResetStartIcon();

    // atMidpoint runs at 1.0, with the banner at the centre, and atEnd at 2.7. PrepareFight
    // follows atMidpoint because the fighters are placed there.
    Tween::Sequence(this)
        .Append(Tween::LocalMoveX(banner, 0, kBannerSlideTime).SetEase(Ease::OutExpo))
        .AppendCallback(std::move(atMidpoint))
        .AppendCallback([this] { PrepareFight(); })
        .Append(Tween::LocalMoveX(banner, -kBannerOffset, kBannerSlideTime).SetEase(Ease::InExpo))
        .Append(Tween::Scale(&mStartIcon->GetNode(), 2.0f, kIconGrowTime))
        .Join(Tween::Fade(mStartIcon, 0, kIconGrowTime))
        .AppendCallback(std::move(atEnd));
}

void BattleAnim::PrepareFight() {
    std::vector<Ref<Node>> screens{&mBattleRoot->GetNode(), &mFightUICanvas->GetNode()};
    // The campaign's countdown shows a new number every second.
    if (mClockCanvas) screens.emplace_back(&mClockCanvas->GetNode());
    FightPreparation::Start(*this, &BattleManager::Instance->GetNode(), screens);
}

}  // namespace gf
