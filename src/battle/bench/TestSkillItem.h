#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace gf {

class Text;

// An entry of one of the skill bench's lists.
class TestSkillItem : public Component {
public:
    using Callback = std::function<void(const std::string& id)>;

    // Appends a copy of the template `entry` to `list`.
    static Ref<TestSkillItem> Add(const Node& entry, Node& list, const std::string& id, const std::string& name,
                                  Callback cb);

    void Describe(Fields& fields) override;
    void Init(const std::string& skillId, const std::string& skillName, Callback cb);
    void OnClick();

    // The skill, species or buff that it stands for.
    std::string mSkillId;

private:
    Ref<Text> mText;
    Callback mCB;
};

}  // namespace gf
