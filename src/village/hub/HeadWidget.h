#pragma once

#include <string>

#include "framework/core/CustomBehaviour.h"

namespace gf {

class NumberWidget;
class Text;

// The top bar: the player's level, gold, diamonds and stamina.
class HeadWidget : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // "head" opens the account screen.
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    // Runs `draw` now and on every message of the route.
    void Follow(std::string_view route, const std::function<void()>& draw);

    Ref<NumberWidget> mLevel;
    Ref<Text> mGold, mDiamond, mPhysicalPower;
};

}  // namespace gf
