#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;
struct Static_Cock_t;

// A contestant's card. Layout: UI/Beauty/Parts/Contestant.
class BeautyCockItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int cockID, int index);
    // Only after Init.
    const Static_Cock_t& Species() const { return *mCockInfo; }
    void ShowSelfTag();
    void ShowScore(int score);

    // The picture flies in from that world position.
    void Move(Vec3 startPosition);
    // The picture fades while the contestant is on stage.
    void HideCock() { FadeTo(0); }
    void ShowCock() { FadeTo(1); }

private:
    void FadeTo(float alpha);

    Ref<Image> mCockImage;
    Ref<Node> mSelfTag;
    Ref<Text> mIndex, mScore;

    const Static_Cock_t* mCockInfo = nullptr;
};

}  // namespace gf
