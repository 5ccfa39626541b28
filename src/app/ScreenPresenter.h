/*
 * Declares the Presenter that the app installs, through which model code reaches the screen
 * without including the dialog or widget headers. It has no data members, so one object can serve
 * the whole run.
 */
#pragma once

#include "model/Presenter.h"

namespace gf {

// Shows the model's tips, dialogs and displays on screen.
class ScreenPresenter final : public Presenter {
public:
    void ShowTip(const std::string& text) override;
    void ShowNotice(const std::string& text, std::function<void()> onConfirm) override;
    void WithdrawNotice(const std::string& text) override;
    // No callback reports a refusal, so the caller hears only of a confirmation.
    void AskToConfirm(const std::string& text, std::function<void()> onConfirm) override;
    void ShowShortage(PropsType propsType) override;
    void ShowAdOffer(const std::string& tittleName, const std::string& adPosition, std::function<void()> confirm,
                     std::function<void()> cancel) override;
    void ShowQuestFinished(const std::string& description) override;
    void ShowGoldGet(int64_t gold, std::optional<Vec2> from) override;
    void ShowDiamondGet(int64_t diamond, std::optional<Vec2> from) override;
    void ShowGetPropNumber(int propsID, int count, std::optional<Vec2> from) override;
};

}  // namespace gf
