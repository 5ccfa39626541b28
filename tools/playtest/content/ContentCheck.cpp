/*
 * Runs the checks of all topics on one Report, so the problems come in the order of these calls,
 * and none means an empty answer.
 */
#include "playtest/content/ContentCheck.h"

#include "playtest/content/Report.h"
#include "playtest/content/Topics.h"

namespace gf {

std::vector<std::string> CheckContent() {
    Content::Report report;
    Content::CheckFiles(report);
    Content::CheckSettings(report);
    Content::CheckRoosters(report);
    Content::CheckCampaign(report);
    Content::CheckBuildings(report);
    Content::CheckEconomy(report);
    Content::CheckTasks(report);
    Content::CheckCompetitions(report);
    return report.Problems();
}

}  // namespace gf
