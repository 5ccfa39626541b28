#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace gf {

class Text;

// The number of the players' community group, and a button that joins it. The number and the join key come from the
// server or else from the settings; while neither names a group, the panel hides, since its button would empty the
// clipboard and say that the number was copied.
class QQGroupWidget : public Component {
public:
    void Describe(Fields& fields) override;

    // Copies the number and opens the messenger.
    void AddGroup();

protected:
    void Start() override;

private:
    Ref<Text> mQQNum;
    std::string mQQRealNum, mQQRealKey;
};

}  // namespace gf
