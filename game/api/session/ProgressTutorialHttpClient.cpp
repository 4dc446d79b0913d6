/*
 * Names the tables a tutorial step's reply brings, then refreshes stamina and level and reports
 * the step as a tracking event.
 */
#include "game/tutorial/api/ProgressTutorialHttpClient.h"

#include "game/api/ClientSteps.h"
#include "game/bridges/OfferwallHelper.h"

namespace Tarvik {

const std::vector<std::string>& ProgressTutorialHttpClient::Keys() {
    static const std::vector<std::string> keys = {
        "userBasicInfo",      "userMission",        "userItem",        "userCharacter",
        "userCharacterAlbum", "userCharacterGroup", "userPartyNormal", "userPartyArena",
        "userPresentBox",     "userLoginBonus"};
    return keys;
}

void ProgressTutorialHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
    // The step is reported only after the reply is applied, as decimal text: a gameState of 3 is
    // sent as "3".
    OfferwallHelper::SetTrackEvent(CustomEventType::Tutorial, CustomEventName::TutorialStep,
                                   std::to_string(gameState), 0);
}

}  // namespace Tarvik
