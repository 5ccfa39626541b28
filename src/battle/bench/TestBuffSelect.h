#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gf {

class TestSkillItem;

namespace Brav::Combat {
class UnitEntity;
}

// The skill bench's buff panel: a tap on a talent gives it to one side's rooster, and a tap on one that the rooster
// has takes it away.
class TestBuffSelect : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows the player's side, or the enemy's.
    void Init(bool self);
    // Does nothing for a buff that the rooster has, or that is no talent record.
    void AddBuff(const std::string& buffId);
    void RemoveBuff(const std::string& buffId);

private:
    // Null while that side is empty.
    Brav::Combat::UnitEntity* Rooster() const;
    void ListUnitBuff(const std::string& buffId);
    std::vector<Ref<TestSkillItem>>::iterator FindEntry(const std::string& buffId);

    Ref<Node> mAllListRoot;
    Ref<Node> mUnitListRoot;
    Ref<Node> mBuffItem;
    std::vector<Ref<TestSkillItem>> mUnitBuffItems;
    bool mIsSelf = true;
};

}  // namespace gf
