/*
 * Turns beacon rewards into player-facing text, either one reward's name or a whole message. The
 * message starts from the beacon row and then adds one line for each reward row that points to
 * that beacon.
 */
#include "game/data/master/MasterBeaconRewardEntity.h"

#include "game/data/master/MasterBeaconRepository.h"
#include "game/data/master/MasterBeaconRewardRepository.h"
#include "game/data/master/MasterRewardReference.h"
#include "game/data/master/MasterScenarioRepository.h"

namespace Tarvik {

std::string MasterBeaconRewardEntity::GetRewardName() const {
    // Scenarios are answered here with their id, while the message below gets its scenario text
    // from NameWithScenario.
    if (relationId == RelationType::Scenario) {
        auto scenario = MasterScenarioRepository::FindById(relationMasterId);
        return scenario ? std::to_string(scenario->Id()) : std::string();
    }
    return MasterRewardReference::Name(relationId, relationMasterId);
}

std::string MasterBeaconRewardRepository::RewardMessageByBeaconId(std::int32_t beaconId) {
    auto beacon = MasterBeaconRepository::FindById(static_cast<std::int64_t>(beaconId));
    if (!beacon) return "存在しないビーコン情報です";
    std::string text = "ビーコンを感知しました\n報酬を受け取ることができます\n\n";
    text += beacon->Name().value_or("") + " : " + std::to_string(beacon->UnitId()) + "\n";
    // A beacon without reward rows still gets its heading and its own line, such as "Gate : 4".
    if (auto rewards = FindAllByBeaconId(beaconId)) {
        for (auto& reward : *rewards)
            text += MasterRewardReference::NameWithScenario(reward->RelationId(),
                                                            reward->RelationMasterId()) +
                    " : " + std::to_string(reward->Quantity()) + "\n";
    }
    return text;
}

}  // namespace Tarvik
