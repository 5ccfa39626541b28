#pragma once

#include "combat/engine/data/SkillDataObject.h"

namespace gf::Brav::Combat {

// Base of the settings of the eighteen skill templates. Throughout, a rate is a factor on the caster's AttackPower,
// taken when the hit is built; offsets and lengths count forward from the caster; times are seconds of battle time.
struct SkillTemplate : SkillConfigBase {
    void Describe(Fields& fields) override { GF_FIELDS(fields, InfoLabel); }
    // The name that authors know the template by.
    virtual std::string Label() const = 0;

    // A note for the author.
    std::string InfoLabel = "模版说明";
};

}  // namespace gf::Brav::Combat
