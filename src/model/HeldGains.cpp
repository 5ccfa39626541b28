/*
 * Separates paying a prize from showing it. Hold makes a recorder the current presenter while the
 * payment runs, and the recorder stores each gold, diamond and item display as a closure. Show
 * replays the closures in the order they were recorded.
 */
#include "model/HeldGains.h"

#include "model/Presenter.h"

namespace gf {
namespace {

// Stands in for the presenter: notes the gain displays and hands on everything else.
class GainRecorder final : public Presenter {
public:
    GainRecorder(Presenter& next, HeldGains::Shows& shows) : mNext(next), mShows(shows) {}

    void ShowTip(const std::string& text) override { mNext.ShowTip(text); }
    void ShowNotice(const std::string& text, std::function<void()> onConfirm) override {
        mNext.ShowNotice(text, std::move(onConfirm));
    }
    void WithdrawNotice(const std::string& text) override { mNext.WithdrawNotice(text); }
    void AskToConfirm(const std::string& text, std::function<void()> onConfirm) override {
        mNext.AskToConfirm(text, std::move(onConfirm));
    }
    void ShowShortage(PropsType propsType) override { mNext.ShowShortage(propsType); }
    void ShowAdOffer(const std::string& tittleName, const std::string& adPosition, std::function<void()> confirm,
                     std::function<void()> cancel) override {
        mNext.ShowAdOffer(tittleName, adPosition, std::move(confirm), std::move(cancel));
    }
    void ShowQuestFinished(const std::string& description) override { mNext.ShowQuestFinished(description); }

    // The starting point given by the payment is dropped, because Show supplies its own. The
    // closure takes the presenter as an argument instead of keeping mNext, which may no longer be
    // the installed one at replay.
    void ShowGoldGet(int64_t gold, std::optional<Vec2> /*from*/) override {
        mShows.push_back([gold](Presenter& presenter, std::optional<Vec2> from) { presenter.ShowGoldGet(gold, from); });
    }
    void ShowDiamondGet(int64_t diamond, std::optional<Vec2> /*from*/) override {
        mShows.push_back(
            [diamond](Presenter& presenter, std::optional<Vec2> from) { presenter.ShowDiamondGet(diamond, from); });
    }
    void ShowGetPropNumber(int propsID, int count, std::optional<Vec2> /*from*/) override {
        mShows.push_back([propsID, count](Presenter& presenter, std::optional<Vec2> from) {
            presenter.ShowGetPropNumber(propsID, count, from);
        });
    }

private:
    Presenter& mNext;
    HeldGains::Shows& mShows;
};

}  // namespace

// Calls can nest: an inner Hold finds the outer recorder as current, keeps its own gains and then
// puts that recorder back.
HeldGains HeldGains::Hold(const std::function<void()>& pay) {
    HeldGains held;
    Presenter& current = Presenter::Current();
    GainRecorder recorder(current, held.mShows);
    Presenter::Install(&recorder);
    // Its destructor reinstalls the previous presenter even if `pay` throws; otherwise the global
    // pointer would be left on a recorder that died with this stack frame.
    struct Restore {
        Presenter& presenter;
        ~Restore() { Presenter::Install(&presenter); }
    } restore{current};
    pay();
    return held;
}

// The list is not emptied, so a second call shows the same gains again.
void HeldGains::Show(std::optional<Vec2> from) const {
    for (const auto& show : mShows) show(Presenter::Current(), from);
}

}  // namespace gf
