// The choreography of the contest.

#include <fmt/format.h>

#include <array>

#include "competitions/beauty/BeautyCockItem.h"
#include "competitions/beauty/BeautyDialog.h"
#include "competitions/beauty/TintGroup.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ResourceManager.h"
#include "framework/widgets/NumberComponent.h"
#include "tables/care/StaticCockBeautyContest.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/Display.h"

namespace gf {
namespace {

const std::vector<std::string> mEvaluationText{"这羽毛真漂亮~", "看起来很普通啊",     "这种鸡冠很少见",  "尾巴真漂亮",
                                               "好想养一只",    "这种鸡变异了更好看", "翅膀好像有些瑕疵"};
const std::vector<std::string> mTransformText{"这只鸡竟然是隐藏的神品~", "传说竟然是真的！", "这只鸡发生了异变",
                                              "从没见过这么漂亮的鸡",    "神品！神品！",     "快看！发生了什么？"};

// Indexed by a match's mActionType, so the order matters and only 0 to 2 are valid; Perform's at()
// throws on anything else.
constexpr std::array kMoveClips{"normal attack", "win", "jump attack"};

// From the heart root, in the crowd, up to the contestant.
constexpr int kHeartRise = 511;

std::string Exclaim(std::string_view text) {
    return fmt::format("<color=#FD1D41>{}</color>", text);
}

// A whole-numbered point within that reach of the origin.
Vec2 Scatter(int reachX, int reachY) {
    const int x = Random::Cosmetic().Range(-reachX, reachX);
    return {x, Random::Cosmetic().Range(-reachY, reachY)};
}

}  // namespace

// Each act is awaited before the next begins, so the contestants share one stage, one score
// display and one set of texts. Scoring must come before the loop, since Present reads the records
// by card.
Routine BeautyDialog::RunShow(int playerBeautyID) {
    co_await WaitSeconds{0.4f};
    mCockItems[kPlayerCard]->ShowSelfTag();
    FlashStartIcon();
    // As long as the icon's animation: 0.7 seconds of growth, then 0.3 of growth and fading
    // together.
    co_await WaitSeconds{1};
    mStartIcon->SetActive(false);

    ScoreContestants(playerBeautyID);
    for (int card = 0; card < std::ssize(mCockItems); ++card) co_await Present(card);
    OpenResult();
}

void BeautyDialog::FlashStartIcon() {
    Node& icon = mStartIcon->GetNode();
    icon.SetActive(true);
    icon.SetLocalScale(0);
    mStartIcon->SetColor(kWhite);
    Tween::Sequence(this)
        .Append(Tween::Scale(&icon, 1.2f, 0.7f))
        .Append(Tween::Scale(&icon, 2.0f, 0.3f))
        .Join(Tween::Fade(mStartIcon, 0, 0.3f));
}

Routine BeautyDialog::Present(int index) {
    const MatchCockInfo match = mMatchCockInfos[index];
    co_await WalkOn(index);

    mIntroductionText->SetText(match.mBeautyConstestInfo ? match.mBeautyConstestInfo->Tip : "它好像什么也不会...");
    Display::ShowGroupOf(*mIntroductionText, true);
    // The crowd speaks in both cases. Transform starts the remarks itself, after the new model has
    // appeared, so they must not be started here as well.
    if (match.mIsTransform) {
        co_await Transform();
    } else {
        LetCrowdSpeak(false);
    }
    co_await Perform(match);
    co_await WalkOff(index);
}

Routine BeautyDialog::WalkOn(int index) {
    mAsideText->SetText(index + 1);
    Display::ShowGroupOf(*mAsideText, true);
    co_await WaitSeconds{1};
    Display::ShowGroupOf(*mAsideText, false);
    // The picture on the card fades out as the model takes its place on stage; WalkOff brings it
    // back.
    mCockItems[index]->HideCock();
    co_await WaitSeconds{0.2f};

    PlaceModel(mCockItems[index]->Species());
    // The model first appears as a black silhouette, from transparent to opaque, and then
    // brightens to white, the tint that WalkOff starts from.
    co_await LightModel(kBlack.WithAlpha(0), kBlack, 0.2f);
    co_await WaitSeconds{0.2f};
    co_await LightModel(kBlack, kWhite, 0.5f);
}

Routine BeautyDialog::Transform() {
    mIntroductionText->SetText(Exclaim("让你们看看我真正的实力!"));
    co_await WaitSeconds{0.2f};
    mTranformAnim->SetActive(true);
    co_await WaitSeconds{0.8f};

    // Works on the player's card whatever index is being presented, so only the player's match may
    // carry mIsTransform.
    BeautyCockItem& card = *mCockItems[kPlayerCard];
    // Changes what Species answers from here on, for PlaceModel below and for the result dialog.
    // It also puts the card's score back to 0, which does no harm because WalkOff writes the final
    // score later.
    card.Init(Judging::mTranformToCockId, kPlayerCard);
    PlaceModel(card.Species());
    LetCrowdSpeak(true);
    co_await WaitSeconds{3};
}

// Takes the match by value: a coroutine keeps such a parameter in its own frame, so it stays valid
// across the waits.
Routine BeautyDialog::Perform(MatchCockInfo match) {
    Display::ShowGroupOf(*mCurScore, true);
    // The display is shared and still holds the previous contestant's result, so it has to start
    // from 0 again.
    mCurScore->ForceSetNumber(0);
    mCurScore->SetNumber(match.mFirstScore);
    // Started, not awaited, so the hearts rise while the score is on show. Twenty hearts at 0.1
    // seconds apart take 2 seconds, about the length of the wait below.
    StartRoutine(ThrowHearts(Random::Cosmetic().Range(15, 25)));
    co_await WaitSeconds{2};

    Display::ShowGroupOf(*mIntroductionText, false);
    mCurCockAnimator->Play(kMoveClips.at(match.mActionType), Repeat::Once);
    // Queued behind the single move, so that the model returns to its idle loop once the move has
    // ended.
    mCurCockAnimator->Queue("idle", Repeat::Loop);
    co_await WaitSeconds{1};

    mCurScore->SetNumber(match.mResultScore);
    StartRoutine(ThrowHearts(Random::Cosmetic().Range(3, 6)));
    Display::ShowGroupOf(*mPeopleText, false);
    co_await WaitSeconds{2};
}

Routine BeautyDialog::WalkOff(int index) {
    mCockItems[index]->ShowCock();
    co_await LightModel(kWhite, kWhite.WithAlpha(0), 0.2f);
    // Leaves mCurCockAnimator without a model on stage until the next PlaceModel, so nothing may
    // animate it in between.
    mCockRoot->GetNode().DestroyChildren();
    Display::ShowGroupOf(*mCurScore, false);
    mCockItems[index]->ShowScore(mMatchCockInfos[index].mResultScore);
}

void BeautyDialog::PlaceModel(const Static_Cock_t& species) {
    Node& root = mCockRoot->GetNode();
    // Clears the stage first, because Transform calls this while the old model is still standing
    // there. The animator is then taken from the new copy, which is the one Perform must move.
    root.DestroyChildren();
    const Ref<Node> model = ResourceManager::Instance().LoadResource<Node>("Prefab/CockUI/" + species.Model);
    mCurCockAnimator = Instantiate(model, &root)->GetComponent<Animator>();
}

// The loop ends before the fraction reaches 1, so the last SetColor is what lands exactly on the
// target. Over 0.5 seconds with frames of 0.125, the fractions are 0, 0.25, 0.5 and 0.75, then the
// target itself. A duration of 0 skips the loop and its division.
Routine BeautyDialog::LightModel(Color from, Color to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        mCockRoot->SetColor(Lerp(from, to, elapsed / seconds));
        co_await NextFrame{};
    }
    mCockRoot->SetColor(to);
}

// The remarks run on a timer beside the routine, so they go on while Present continues with the
// performance.
void BeautyDialog::LetCrowdSpeak(bool isTransform) {
    if (isTransform) {
        StartScheduler([this] { ShowRemark(Exclaim(Random::Cosmetic().Pick(mTransformText))); }, 0.8f, 3);
    } else {
        StartScheduler([this] { ShowRemark(Random::Cosmetic().Pick(mEvaluationText)); }, 1, 2);
    }
}

void BeautyDialog::ShowRemark(const std::string& remark) {
    const Vec2 area = mPeopleTextRange->Size();
    const float x = Random::Cosmetic().Range(0.0f, area.x);
    // Local points are measured from the middle of the area, so half its size is taken off. In an
    // area of 400 by 100, a draw of (300, 20) becomes (100, -30).
    const Vec2 spot = Vec2(x, Random::Cosmetic().Range(0.0f, area.y)) - area / 2.0f;
    // The parent is moved, not the text, because the parent is the group that ShowGroupOf shows
    // and hides.
    mPeopleText->GetNode().Parent()->SetWorldPosition(mPeopleTextRange->LocalToWorld(spot));
    mPeopleText->SetText(remark);
    Display::ShowGroupOf(*mPeopleText, true);
}

// Hearts start scattered widely and draw together as they rise: up to 500 to either side at first,
// up to 50 at the top.
Routine BeautyDialog::ThrowHearts(int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Node> heart = Instantiate(mLoveObj, mLoveRoot);
        heart->SetActive(true);
        heart->SetLocalPosition(Scatter(500, 100));
        heart->SetLocalScale(3);
        // Each heart outlives its turn of the loop: it rises for 0.5 seconds, fades for 0.3 and
        // then destroys itself. The callback holds its own reference to the heart, as the local
        // one is gone by then.
        Tween::Sequence(heart)
            .Append(Tween::LocalMove(heart, Scatter(50, 50) + Vec2(0, kHeartRise), 0.5f))
            .Join(Tween::Scale(heart, 2.0f, 0.5f))
            .Append(Tween::Fade(heart->GetComponent<Image>(), 0, 0.3f))
            .AppendCallback([heart] { heart->Destroy(); });
        co_await WaitSeconds{0.1f};
    }
}

}  // namespace gf
