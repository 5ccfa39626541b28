#pragma once

#include <cstdint>
#include <string>

#include "model/ResultCode.h"

namespace gf {

// The rule book's mecha workbench; `cockID` is the mecha species.
namespace ApiHelper {

// Mecha workbench; `cockID` is the mecha species.

bool CockComboPropsIsEnough(int cockID, bool isShowTip);
void CostComboCockProps(int cockID);
void CommboCock(int64_t oldCockUID, int comboCockID, const ResultCallback<>& callback = {});
void StrengthenCock(int cockID, const ResultCallback<>& callback = {});
void StrengthenCockTalent(int64_t cockUID, const std::string& talentID, int talentStar,
                          const ResultCallback<>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
