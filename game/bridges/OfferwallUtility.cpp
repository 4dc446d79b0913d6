/*
 * Translates ids from game actions into readable analytics labels and sends them through
 * OfferwallHelper::SetTrackEvent. The methods mostly share one path: find the row, leave quietly
 * if it is missing, build one or two text parameters, send. Nothing is stored here, so each call
 * sends afresh and repeated calls count repeatedly. The value is 0 except for the login total,
 * since for the other events the occurrence and its labels are the information.
 */
#include "game/bridges/OfferwallUtility.h"

#include <string>

#include "framework/ext/ExEnum.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterChapterEntity.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/master/MasterPlayerAbilityEntity.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

namespace {

// Chapter name and "<stage name>_<id>" of a stage with a chapter.
void SendStageEvent(CustomEventType category, CustomEventName name, std::int64_t stageId) {
    // Both lookups must succeed before anything is sent, so an event never goes out with half of
    // its labels.
    auto stage = MasterStageRepository::FindById(stageId);
    if (!stage) return;
    auto chapter = stage->MasterChapter();
    if (!chapter) return;
    // The id suffix keeps stages with equal names apart: a stage named "A" with id 100104 is sent
    // as "A_100104", and one without a name as "_100104".
    OfferwallHelper::SetTrackEvent(category, name, chapter->Name().value_or(""),
                                   stage->Name().value_or("") + "_" + std::to_string(stageId), 0);
}

// Goes from the player's own character id through its group to the master row. These ids are not
// master character ids, which SetFavoriteCharacterEvent looks up directly. Null when either step
// finds nothing, so callers must test the result.
std::shared_ptr<MasterCharacterEntity> MasterCharacterOf(std::int64_t userCharacterId) {
    auto group = UserCharacterGroupRepository::FindByUserCharacterId(userCharacterId);
    return group ? group->MasterCharacter() : nullptr;
}

}  // namespace

// The three stage events differ just in category and name; their labels come from SendStageEvent
// and so stay comparable between start, continue and clear.
void OfferwallUtility::SetQuestBattleStartCountEvent(std::int64_t stageId) {
    SendStageEvent(CustomEventType::Quest, CustomEventName::QuestBattleStartCount, stageId);
}

void OfferwallUtility::SetBattleContinueCountEvent(std::int64_t stageId) {
    SendStageEvent(CustomEventType::Battle, CustomEventName::BattleContinueCount, stageId);
}

void OfferwallUtility::SetBattleClearCountEvent(std::int64_t stageId) {
    SendStageEvent(CustomEventType::Battle, CustomEventName::BattleClearCount, stageId);
}

void OfferwallUtility::SetStrengthenEvent(const std::vector<std::int64_t>& userCharacterIds) {
    // An id listed twice sends two events, as duplicates are not merged.
    for (std::int64_t id : userCharacterIds) {
        auto character = MasterCharacterOf(id);
        if (!character) return;
        // Units are labelled by their weapon, other characters by their own name, which becomes
        // empty text when the row has none.
        const std::string label =
            character->IsUnit() ? character->GetWeaponName() : character->Name().value_or("");
        OfferwallHelper::SetTrackEvent(CustomEventType::Unit, CustomEventName::UnitStrengthCount,
                                       label, 0);
    }
}

void OfferwallUtility::SetForgeEvent(std::int64_t userCharacterId) {
    auto character = MasterCharacterOf(userCharacterId);
    if (!character) return;
    // Uses the weapon name without the IsUnit choice made in SetStrengthenEvent.
    OfferwallHelper::SetTrackEvent(CustomEventType::Unit, CustomEventName::UnitForgeCount,
                                   character->GetWeaponName(), 0);
}

void OfferwallUtility::SetStrengthenPlayerAbilityCountEvent(std::int32_t playerAbilityId) {
    auto ability = MasterPlayerAbilityRepository::FindById(playerAbilityId);
    if (!ability) return;
    // The ability's name is the sole label; no id is added, so abilities with equal names are
    // counted together.
    OfferwallHelper::SetTrackEvent(CustomEventType::Shop,
                                   CustomEventName::StrengthenPlayerAbilityCount,
                                   ability->Name().value_or(""), 0);
}

void OfferwallUtility::SetCafeSalesShortenCountEvent(std::int32_t shorteningSalesType) {
    // Stays 0 for a type outside 1 to 3, and the event is then still sent, as "0時間".
    int hours = 0;
    switch (shorteningSalesType) {
        case 1:
            hours = 1;
            break;
        case 2:
            hours = 3;
            break;
        case 3:
            hours = 6;
            break;
        default:
            break;
    }
    // Type 2, for example, sets hours to 3 and sends "3時間"; the type number itself is not sent.
    OfferwallHelper::SetTrackEvent(CustomEventType::Cafe, CustomEventName::CafeSalesShortenCount,
                                   std::to_string(hours) + "時間", 0);
}

void OfferwallUtility::SetDrawGachaCountEvent(std::int64_t gachaId) {
    auto gacha = MasterGachaRepository::FindById(gachaId);
    if (!gacha) return;
    // The kind goes first so that draws can be grouped by it, and the id in the second label
    // separates gachas that share a name.
    OfferwallHelper::SetTrackEvent(CustomEventType::Gacha, CustomEventName::DrawGachaCount,
                                   Vornex::ExEnum::NameOf(gacha->Type()),
                                   gacha->Name().value_or("") + "_" + std::to_string(gachaId), 0);
}

void OfferwallUtility::SetCafeSalesCountEvent(std::int64_t salesPlaceId) {
    auto place = MasterCafeStaffSalesPlaceRepository::FindById(salesPlaceId);
    if (!place) return;
    // The place's name goes without an id, unlike gachas and offers, so places of equal kind and
    // name are counted as one.
    OfferwallHelper::SetTrackEvent(CustomEventType::Cafe, CustomEventName::CafeSalesCount,
                                   Vornex::ExEnum::NameOf(place->TypeId()),
                                   place->Name().value_or(""), 0);
}

void OfferwallUtility::SetCafeSalseCancelCountEvent(
    const std::shared_ptr<const MasterCafeStaffSalesPlaceEntity>& place) {
    // Takes the row instead of an id and therefore does no lookup. The two labels are built as in
    // SetCafeSalesCountEvent, so starts and cancellations of a place can be matched; change both
    // together.
    if (!place) return;
    OfferwallHelper::SetTrackEvent(CustomEventType::Cafe, CustomEventName::CafeSalseCancelCount,
                                   Vornex::ExEnum::NameOf(place->TypeId()),
                                   place->Name().value_or(""), 0);
}

void OfferwallUtility::SetShopBuyCountEvent(std::int64_t itemShopId) {
    auto offer = MasterItemShopRepository::FindById(itemShopId);
    if (!offer) return;
    // The offer's category is the first label; an offer 12 named "B" gives "B_12" as the second.
    OfferwallHelper::SetTrackEvent(CustomEventType::Shop, CustomEventName::ShopBuyCount,
                                   Vornex::ExEnum::NameOf(offer->CategoryId()),
                                   offer->Name().value_or("") + "_" + std::to_string(itemShopId),
                                   0);
}

void OfferwallUtility::SetTotalLoginEvent() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return;
    // The total is sent as the value, so it is a running figure and not an increment. The empty
    // text picks the one-parameter form: SentEvents shows one empty parameter, while the SDK
    // receives the same two empty strings as with none.
    OfferwallHelper::SetTrackEvent(CustomEventType::UserInformation,
                                   CustomEventName::UserInfoTotalLoginCount, "",
                                   user->TotalLogin());
}

// The symbol is an item id, so its label comes from the item table.
void OfferwallUtility::SetSymbolEvent(std::int64_t symbol) {
    auto item = MasterItemRepository::FindById(symbol);
    if (!item) return;
    OfferwallHelper::SetTrackEvent(CustomEventType::UserInformation,
                                   CustomEventName::UserInfoSymbolName, item->NameText(), 0);
}

void OfferwallUtility::SetFavoriteCharacterEvent(std::int64_t favoriteCharaId) {
    auto character = MasterCharacterRepository::FindById(favoriteCharaId);
    if (!character) return;
    // The event counts changes, so it should be sent when the favourite changes; the label is the
    // newly chosen character's weapon.
    OfferwallHelper::SetTrackEvent(CustomEventType::UserInformation,
                                   CustomEventName::UserInfoFavoriteCharacterChangeCount,
                                   character->GetWeaponName(), 0);
}

}  // namespace Tarvik
