#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "model/HeldGains.h"

namespace gf {

class Image;
class PropsWidget;
struct Static_SignIn_t;

// One day of the sign-in page.
class SignInDayItem : public Component {
public:
    void Describe(Fields& fields) override;

    // `signIndex` counts the player's days from 1, through all cycles.
    void InitItem(int signIndex);
    // Claims today's reward.
    void ButtonClick();
    // Shows what the rule book has paid, with the gains of the claim.
    void ShowReward() const;
    // Leaves for the atlas page of the day's rooster.
    void ShowCockInfo();

private:
    void ShowContents();
    void Blink();
    void Burst();

    Ref<Image> mLight;
    Ref<Node> mReceiveRoot;  // The mark of a day received.
    Ref<PropsWidget> mRewardWidget;
    Ref<Image> mCockIcon, mCockQuality;
    Ref<Node> mCockType1, mCockType2;  // The variant and myth marks.
    Ref<Node> mButtonReceive;
    Tween mSeq;
    const Static_SignIn_t* mSignInData = nullptr;
    int mCockID = 0;
    // The claim's gain displays, kept for the reward pop-up.
    HeldGains mGains;
};

}  // namespace gf
