#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Text;

// Offers for ten seconds to revive the player's rooster for a video.
// Parameter: "Callback", which takes a bool (revive) and runs exactly once.
class BattleRebornDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ButtonEvent(const std::string& button);
    void CountDown();
    void Result(bool isReborn);

    Ref<Text> mColddown;
    Ref<Node> mCancel;

    int mCurTime = 10;
    std::function<void(bool)> mCallback;
};

}  // namespace gf
