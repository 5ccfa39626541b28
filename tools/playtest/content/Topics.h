#pragma once

// The parts of CheckContent, each in the source file of its name.
namespace gf::Content {

class Report;

void CheckFiles(Report& report);
void CheckSettings(Report& report);
void CheckRoosters(Report& report);
void CheckCampaign(Report& report);
void CheckBuildings(Report& report);
void CheckEconomy(Report& report);
void CheckTasks(Report& report);
void CheckCompetitions(Report& report);

}  // namespace gf::Content
