#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace gf {

class ProgressBarComponent;
class Text;

// The start-up screen: a progress bar that gives way to the enter button.
class LoadingComponent : public Component {
public:
    static inline Ref<LoadingComponent> Instance;

    void Describe(Fields& fields) override;

    void Show(bool showLoading = true);
    // Also puts the progress back to 0.
    void Hide();
    void SetVersion();
    void SetTip(const std::string& text);
    // From 0 to 1.
    void SetProgress(float progress);
    // Replaces the bar by the enter button, which runs `callBack`.
    void LoadFinish(std::function<void()> callBack);

    // "enterGame", "ageTip" or "questionTip".
    void ButtonClickEvent(const std::string& parameter);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void AddProgress(float addProgress) { SetProgress(mCurProgress + addProgress); }

protected:
    void Awake() override;

private:
    void ShowEntry(bool ready);

    Ref<ProgressBarComponent> mProgress;
    Ref<Text> mTipText, mVersionText;
    Ref<Node> mRootNode, mEntryButton;
    std::function<void()> mClickEvent;
    float mCurProgress = 0;
};

}  // namespace gf
