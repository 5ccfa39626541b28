#pragma once

#include <cstdint>

#include "model/ResultCode.h"
#include "model/records/CockInfo.h"

namespace gf {

// The rule book's breeding operations.
namespace ApiHelper {

// Does not test the pair: ask GameFunction::IsCockCanMating first. Answers the job id.
void StartMating(int64_t cockUID1, int64_t cockUID2, int index, bool isHasGuide,
                 const ResultCallback<int64_t>& callback = {});
void CancleMating(int64_t matingID, const ResultCallback<>& callback = {});
void SkipMatingTime(int64_t matingID, const ResultCallback<>& callback = {});
void StartAddSpeed(const ResultCallback<>& callback = {});
// Replaces both parents by their child. Answers its UID and whether its species is new to the atlas.
void CompleteMating(int64_t matingID, const ResultCallback<int64_t, bool>& callback = {});
// The tutorial's breeding pair: a fixed rooster, then a twin of it. Each returns the new UID, or 0.
int64_t ReceiveFirstMatingCock();
int64_t ReceiveSecondMatingCock(const MyCockInfo& myCock);

}  // namespace ApiHelper

}  // namespace gf
