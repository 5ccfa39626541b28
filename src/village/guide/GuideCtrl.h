#pragma once

#include <vector>

#include "framework/core/CustomBehaviour.h"
#include "village/guide/GuideItem.h"

namespace gf {

// A layout's tutorial steps. It offers them to the director in every frame in which its node is showing.
class GuideCtrl : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;
    // A step must be able to hold back what the other components would do in the same frame.
    int UpdateOrder() const override { return -1; }

private:
    std::vector<GuideItem> mGuideList;
};

// A layout's optional hints. Every two seconds the first whose conditions hold is shown.
class UnforceGuideCtrl : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void Offer() const;

    std::vector<UnforceGuideItem> mList;
};

}  // namespace gf
