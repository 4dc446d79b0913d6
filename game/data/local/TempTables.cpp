/*
 * Fills and queries the tables that describe the current run. Login-bonus rows arrive from a reply
 * and carry only ids and a day; their category and rewards are looked up in the master tables on
 * each call, so those tables must be filled before the announcements are asked for. Notices are
 * filtered against the server's clock, not the device's. The storage sort and the battle state
 * each live in one row that is reset or overwritten in place.
 */
#include "game/data/local/TempTables.h"

#include "framework/battle/SoldierController.h"
#include "framework/time/ServerTime.h"
#include "game/data/master/MasterLoginBonusRepository.h"
#include "game/data/master/MasterLoginBonusRewardRepository.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

// A notice without a url gives the address ending in "/news/".
std::string TempNoticeEntity::WebSiteUrl() const {
    return std::string(AppConfig::WebsiteUrl) + "/news/" + url.value_or("");
}

std::optional<TempNoticeRepository::RowList> TempNoticeRepository::FindAllValid() {
    // The time is read once, so all rows are compared with the same moment.
    auto now = Vornex::ServerTime::Now();
    // A notice ending exactly now still counts here, while FindAllOpenByNewsType leaves it out.
    // Neither looks at the start date.
    return FindAllBy([&](const TempNoticeEntity& row) { return row.EndDate() >= now; });
}

TempNoticeRepository::RowList TempNoticeRepository::FindAllOpenByNewsType(NewsType newsType) {
    auto now = Vornex::ServerTime::Now();
    RowList out;
    for (auto& row : EntityList())
        if (row->Kind() == static_cast<std::int32_t>(newsType) && row->EndDate() > now)
            out.push_back(row);
    return out;
}

void TempLoginBonusRepository::InsertFromJsonObject(const engine::JsonValue& result) {
    if (!result.IsDict()) return;
    auto* list = result.AsDict()->Find("userLoginBonus");
    // A missing key, a value that is not a list and an empty list all leave the table as it is,
    // without an error.
    if (!list || !list->IsList() || list->AsList()->empty()) return;
    std::vector<TempLoginBonusEntity> rows;
    for (std::size_t i = 0; i < list->AsList()->size(); ++i) {
        const auto& item = (*list->AsList())[i];
        if (!item.IsDict())
            throw Vornex::RowRejectedError("userLoginBonus row " + std::to_string(i) +
                                           " is not an object");
        TempLoginBonusEntity row;
        engine::JsonDict picked;
        // Only these three keys are passed on, so other values in the element cannot affect the
        // row. A key the element lacks is simply not set.
        for (const char* key : {"id", "loginBonusId", "position"})
            if (auto* value = item.AsDict()->Find(key)) picked.Set(key, *value);
        try {
            row.SetField(picked);
        } catch (const std::exception& e) {
            // The error is thrown again with the element's index, counted from 0, so the message
            // tells which one was refused.
            throw Vornex::RowRejectedError("userLoginBonus row " + std::to_string(i) + ": " +
                                           e.what());
        }
        rows.push_back(row);
    }
    // Rows are inserted only after all elements have been read. If the last of three is refused,
    // the first two are not in the table either.
    for (auto& row : rows) Insert(std::make_shared<TempLoginBonusEntity>(row));
}

std::shared_ptr<MasterLoginBonusEntity> TempLoginBonusEntity::MasterLoginBonus() const {
    return MasterLoginBonusRepository::FindById(loginBonusId);
}

bool TempLoginBonusRepository::HasShowLoginBonus() {
    for (const auto& row : EntityList()) {
        auto master = row->MasterLoginBonus();
        if (!master) continue;
        // Constancy and total bonuses are left out because GetDialogMessage announces them as
        // text.
        const LoginBonusCategoryType category = master->CategoryId();
        if (category != LoginBonusCategoryType::Constancy &&
            category != LoginBonusCategoryType::Total)
            return true;
    }
    return false;
}

std::optional<MasterLoginBonusRewardRepository::RowList>
MasterLoginBonusRewardRepository::FindAllByTempLoginBonusEntity(
    const TempLoginBonusEntity& tempLoginBonus) {
    // Rewards must match both the bonus and the day: a row with loginBonusId 7 and position 3
    // finds the rewards of bonus 7 whose number is 3.
    auto bonus = tempLoginBonus.LoginBonusId();
    auto day = tempLoginBonus.Position();
    return FindAllBy([bonus, day](const MasterLoginBonusRewardEntity& row) {
        return row.LoginBonusId() == bonus && row.LoginBonusNumber() == day;
    });
}

namespace {
// Gives the first matching row in the table, or null. A further pending bonus of the same category
// does not appear in the dialog, and a row without a master row is passed over.
TempLoginBonusRepository::EntityPtr FirstOfCategory(LoginBonusCategoryType category) {
    return TempLoginBonusRepository::FindBy([category](const TempLoginBonusEntity& row) {
        auto master = row.MasterLoginBonus();
        return master && master->CategoryId() == category;
    });
}

// One line per reward, its name and quantity joined by " × "; the text is empty when the day has
// no rewards.
std::string RewardLines(const TempLoginBonusEntity& row) {
    std::string text;
    if (auto rewards = MasterLoginBonusRewardRepository::FindAllByTempLoginBonusEntity(row))
        for (auto& reward : *rewards)
            text +=
                reward->GetRewardName() + " × " + std::to_string(reward->RewardQuantity()) + "\n";
    return text;
}
}  // namespace

std::string TempLoginBonusRepository::GetDialogMessage() {
    std::string text;
    if (auto total = FirstOfCategory(LoginBonusCategoryType::Total)) {
        text += "通算ログインボーナス　" + std::to_string(total->Position()) + "日目\n";
        text += RewardLines(*total);
        auto dayRow = MasterLoginBonusRewardRepository::FindByLoginBonusNumber(total->Position());
        // The line break is added even when no row is found for the day, which leaves an empty
        // line.
        text += (dayRow ? dayRow->NextTotalLoginBonus() : std::string()) + "\n";
    }
    if (auto constancy = FirstOfCategory(LoginBonusCategoryType::Constancy)) {
        // The leading line break puts an empty line between the two sections; it is also there
        // when the cumulative section is absent.
        text += "\n恒常ログインボーナス　" + std::to_string(constancy->Position()) + "日目\n";
        text += RewardLines(*constancy);
    }
    return text;
}

std::string TempStorageSettingEntity::SortTypeToName() const {
    return ExCharacterSortCategoryType::ToName(GetSortCategory()) +
           ExCharacterSortOrderType::ToName(GetSortOrder());
}

void TempStorageSettingRepository::Initialize() {
    // Clearing first keeps the table at one row however often this is called, and drops any sort
    // chosen before.
    DeleteAll();
    auto row = std::make_shared<TempStorageSettingEntity>();
    row->SetSortType(CharacterSortCategoryType::GetOrder, CharacterSortOrderType::DescendingOrder);
    Insert(row);
}

void TempStorageSettingRepository::SetSortType(CharacterSortCategoryType category,
                                               CharacterSortOrderType order) {
    if (auto row = FirstOrNull()) row->SetSortType(category, order);
}

// The former handles are dropped, so the list shows only the latest state and does not grow from
// call to call.
void TempUserBattleEntity::SetEnemySoldierList(const std::vector<Vornex::Soldier*>& soldiers) {
    enemySoldierList.clear();
    enemySoldierList.reserve(soldiers.size());
    for (auto* soldier : soldiers) enemySoldierList.emplace_back(soldier);
}

TempUserBattleRepository::EntityPtr TempUserBattleRepository::Record(
    std::int32_t playerBaseHp, std::int32_t enemyBaseHp, float elapsedTime,
    const Vornex::SoldierController& soldiers) {
    // The same row is reused, so each call overwrites the state before it. isContinue is not
    // touched and keeps its earlier value; a caller can set it on the returned row.
    auto row = FirstOrAdd();
    row->SetPlayerBaseHp(playerBaseHp);
    row->SetEnemyBaseHp(enemyBaseHp);
    row->SetElapsedTime(elapsedTime);
    row->SetEnemySoldierList(soldiers.GetSoldierListWidthTag(Vornex::SoldierTag::Enemy));
    return row;
}

}  // namespace Tarvik
