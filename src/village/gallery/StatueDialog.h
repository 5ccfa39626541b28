#pragma once

#include <cstdint>
#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Statue;
class Text;

// The statues of one quality at a time: twelve on the first page and all the rest on a second.
// Parameters, both optional: "tittle" (text; "Auction" lets the player choose a statue to consign) and "Auction"
// (std::function<void(const AuctionItem&)>, which receives the choice).
class StatueDialog : public BaseDialog {
public:
    static constexpr int OneStatue = 12;

    void Describe(Fields& fields) override;

    // A quality ("Epic", "Legend", "Precious", "Rarely", "Rare", "Great", "Ordinary"), "Left", "Right", "Choose" or
    // "Quit".
    void ButtonClick(const std::string& type);
    // For developers: grants the selected statue.
    void GMButtonClick();

protected:
    void Start() override;

private:
    void SetStatues(int quality, int page);
    // Deals the page's cards one by one.
    Routine SetIcon();
    void StatueClickEvent(int id) { mSelectID = id; }
    void Consign();

    Ref<gf::Statue> Statue;  // The template of a card.
    Ref<Node> Partent;
    Ref<Node> Button_Choose, Button_Left, Button_Right, GMButton1;
    Ref<Text> text;  // The page label.

    int ID = 0;   // The quality shown.
    int num = 0;  // Its statues.
    int Page = 1, Pages = 1;
    int64_t mSelectID = 0;
    RoutineId mDealing = 0;
};

}  // namespace gf
