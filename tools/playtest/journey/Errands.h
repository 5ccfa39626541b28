#pragma once

namespace gf {

class Visitor;

// What the journey's player does with each feature. An errand starts in the village, may end anywhere, and costs no
// time when there is nothing to do. See Visitor::Run.
namespace Errands {

void SignIn(Visitor& visitor);
void ClaimQuests(Visitor& visitor);
void ClaimDailyChests(Visitor& visitor);
void Shop(Visitor& visitor);

void CollectSlingshots(Visitor& visitor);
void OrderSlingshots(Visitor& visitor);
void UpgradeEggHill(Visitor& visitor);
void HuntInTheWild(Visitor& visitor);
void HuntInForbiddenArea(Visitor& visitor);

void MakeRoom(Visitor& visitor);
void Feed(Visitor& visitor);
void Hatch(Visitor& visitor);
void Breed(Visitor& visitor);
void Train(Visitor& visitor);
void WelcomeExpeditions(Visitor& visitor);
void SendExpeditions(Visitor& visitor);
void BuildMecha(Visitor& visitor);

// One fight, if one is worth trying.
void FightCampaign(Visitor& visitor);
void FightInArena(Visitor& visitor);
void AttendAuction(Visitor& visitor);
void EnterBeautyContest(Visitor& visitor);
void PlayTileGame(Visitor& visitor);

}  // namespace Errands
}  // namespace gf
