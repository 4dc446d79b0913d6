/*
 * Gathers what the result screen shows into one plain record. Create starts from the local battle
 * row, whose stage id drives the lookups of experience, missions and challenge record; the rewards
 * come from the reply held by the mediator and the party from the last selected number. Missing
 * rows leave defaults in place, so the screen can be built from partial data.
 */
#include "game/battle_screen/result/BattleResultData.h"

#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/master/MasterStageRewardRepository.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"

namespace Tarvik {

int BattleResultData::Experience(int base, bool amulet, int ability) {
    // Widened to 64 bits before multiplying, since base times ability can pass the int range. Base
    // 33 without the amulet at ability 10500 gives 346500 / 10000 = 34; with it, 693000 / 10000 =
    // 69.
    const std::int64_t doubled = std::int64_t{base} * (amulet ? 2 : 1);
    // Whole-number arithmetic: the ratio's decimal product, truncated, without rounding error.
    return static_cast<int>(doubled * ability / 10000);
}

std::vector<BattleResultData::RewardData> BattleResultData::Rewards(
    const std::optional<engine::JsonDict>& result) {
    std::vector<RewardData> rewards;
    if (!result) return rewards;
    const engine::JsonValue* list = result->Find("stageRewardIds");
    if (!list || !list->IsList()) return rewards;
    for (const engine::JsonValue& v : *list->AsList()) {
        // An entry that is not an integer is looked up as id 0; an id without a row is skipped.
        const std::int64_t id = v.IsInteger() ? v.AsInteger() : 0;
        if (auto row = MasterStageRewardRepository::FindById(id))
            rewards.push_back({row->Id(), row->Quantity()});
    }
    return rewards;
}

BattleResultData BattleResultData::Create(const MediatorBetweenBattleAndResult& mediator) {
    BattleResultData data;
    auto battle = LocalBattleRepository::FirstOrNull();
    // Without a local battle row the default stage 1 stays and the amulet counts as off.
    if (battle) data.StageId = battle->StageId();
    auto stage = MasterStageRepository::FindById(data.StageId);
    data.AcquiredExp = Experience(
        stage ? stage->ExpRewardQuantity() : 0, battle && battle->EnableAmuletExperience(),
        MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::IncreaseExperience));
    data.RewardDatas = Rewards(mediator.GetResultData());
    data.PartyNumber = LocalUserRepository::LastSelectPartyNumber();
    // A position without a character keeps id 0, which CharacterSelection filters out.
    if (auto party = UserPartyNormalRepository::FindByPartyNumber(data.PartyNumber))
        for (int i = 0; i < NumberOfPartyCharacters; ++i)
            if (auto group = party->UserCharacterGroup(i))
                data.CharacterMasterIds[static_cast<std::size_t>(i)] = group->CharacterId();

    // Filled before the early return below, so readers find three slots even when missions or
    // record are missing.
    data.ChallengeRewardDatas.assign(NumberOfChallengeSlots, std::nullopt);
    auto missions = MasterChallengeMissionRepository::FindAllByStageId(data.StageId);
    auto record = UserChallengeRepository::FindByStageId(data.StageId);
    if (!missions || !record) return data;
    const bool cleared[] = {record->IsClearedChallenge1(), record->IsClearedChallenge2(),
                            record->IsClearedChallenge3()};
    // Missions past the third have no slot (and no record column).
    for (std::size_t i = 0; i < missions->size() && i < NumberOfChallengeSlots; ++i) {
        const auto& mission = (*missions)[i];
        ChallengeRewardData slot;
        slot.Message = mission->ToContentsString();
        // ItemId holds the mission's id here; the challenge row uses it to find the mission and,
        // through that, the real item.
        slot.Reward = {mission->Id(), mission->Quantity()};
        // A record marked cleared while the mediator says no gives HasCleared false and
        // ClearThisTime true, which ClearedByThisBattle reads as newly achieved.
        slot.HasCleared = cleared[i] && mediator.GetIsClearChallenge(static_cast<int>(i));
        slot.ClearThisTime = cleared[i];
        data.ChallengeRewardDatas[i] = slot;
    }
    return data;
}

}  // namespace Tarvik
