#pragma once

#include "framework/core/CustomBehaviour.h"

namespace gf {

class Text;

// Shows the frame rate in developer builds.
class DebugInfo : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Text> mFPS;
};

}  // namespace gf
