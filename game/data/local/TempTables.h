// The tables of one run: the notice list, the login bonuses to announce, the battle state and
// the storage list's sort.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/JsonValue.h"
#include "framework/battle/Soldier.h"
#include "framework/data/EntityBase.h"
#include "framework/data/RepositoryBase.h"
#include "game/data/TableColumns.h"
#include "game/data/local/LocalRepositoryBase.h"
#include "game/shell/core/enums/CharacterSortCategoryType.h"
#include "game/shell/core/enums/CharacterSortOrderType.h"
#include "game/shell/core/enums/NewsType.h"

namespace Tarvik {

#define TARVIK_TEMP_NOTICE_COLUMNS(KEY, COL, DATE)      \
    KEY(std::int64_t, id, 0)                            \
    COL(std::int32_t, kind, Kind)                       \
    COL(std::optional<std::string>, title, Title)       \
    COL(std::optional<std::string>, iconName, IconName) \
    COL(std::optional<std::string>, url, Url)           \
    DATE(startDate, StartDate)                          \
    DATE(endDate, EndDate)                              \
    COL(bool, openBrowser, OpenBrowser)

class TempNoticeEntity : public Vornex::EntityBase<TempNoticeEntity> {
    TARVIK_ROW_COLUMNS(TempNoticeEntity, TARVIK_TEMP_NOTICE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable_; }
    // "{web site}/news/{url}".
    std::string WebSiteUrl() const;

private:
    bool enable_ = true;  // in memory only
};

// Saved in the local-data folder after each notice list; never loaded.
class TempNoticeRepository : public LocalRepositoryBase<TempNoticeEntity, TempNoticeRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_TEMP_NOTICE_COLUMNS)
    // Rows whose end is at or after the server's now; null when none.
    static std::optional<RowList> FindAllValid();
    // The rows of that kind whose end is after the server's now, in table order.
    static RowList FindAllOpenByNewsType(NewsType newsType);
};

#define TARVIK_TEMP_LOGIN_BONUS_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                            \
    COL(std::int64_t, loginBonusId, LoginBonusId)       \
    COL(std::int32_t, position, Position)

class MasterLoginBonusEntity;

class TempLoginBonusEntity : public Vornex::EntityBase<TempLoginBonusEntity> {
    TARVIK_ROW_COLUMNS(TempLoginBonusEntity, TARVIK_TEMP_LOGIN_BONUS_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    // The master login bonus of loginBonusId, or null.
    std::shared_ptr<MasterLoginBonusEntity> MasterLoginBonus() const;
};

class TempLoginBonusRepository
    : public Vornex::RepositoryBase<TempLoginBonusEntity, TempLoginBonusRepository> {
public:
    // Appends one row per "userLoginBonus" element of the result (id, loginBonusId, position);
    // rows already there stay. Throws Vornex::RowRejectedError for an element that is no
    // object or holds a value its column cannot take, before adding any.
    static void InsertFromJsonObject(const engine::JsonValue& result);
    // A bonus to announce on its own screen: one whose master category is neither constancy
    // nor total (a beginner's or a limited one). Rows without a master row count for nothing.
    static bool HasShowLoginBonus();
    // The home screen's login-bonus dialog text: the cumulative bonus's day, its rewards and
    // the next cumulative day, then the constant bonus's day and rewards; each line ends with
    // a line break, and the text is empty when neither bonus is pending.
    static std::string GetDialogMessage();
};

#define TARVIK_TEMP_USER_BATTLE_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                            \
    COL(std::int32_t, playerBaseHp, PlayerBaseHp)       \
    COL(std::int32_t, enemyBaseHp, EnemyBaseHp)         \
    COL(float, elapsedTime, ElapsedTime)                \
    COL(bool, isContinue, IsContinue)                   \
    KEY(bool, enable, true)

class TempUserBattleEntity : public Vornex::EntityBase<TempUserBattleEntity> {
    TARVIK_ROW_COLUMNS(TempUserBattleEntity, TARVIK_TEMP_USER_BATTLE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    void SetPlayerBaseHp(std::int32_t value) { playerBaseHp = value; }
    void SetEnemyBaseHp(std::int32_t value) { enemyBaseHp = value; }
    void SetElapsedTime(float value) { elapsedTime = value; }
    void SetIsContinue(bool value) { isContinue = value; }
    // The enemy soldiers standing when the state was written. Weak handles: the battle owns
    // its soldiers, so one destroyed since reads as null instead of dangling.
    const std::vector<engine::Ref<Vornex::Soldier>>& EnemySoldierList() const {
        return enemySoldierList;
    }
    void SetEnemySoldierList(std::vector<engine::Ref<Vornex::Soldier>> value) {
        enemySoldierList = std::move(value);
    }
    void SetEnemySoldierList(const std::vector<Vornex::Soldier*>& soldiers);

private:
    std::vector<engine::Ref<Vornex::Soldier>> enemySoldierList;  // in memory only, no column
};

class TempUserBattleRepository
    : public Vornex::RepositoryBase<TempUserBattleEntity, TempUserBattleRepository> {
public:
    // The battle screen's record at a fall, a finish or a continue: both gates' hit points,
    // the battle clock and the soldiers tagged "Enemy" on the field, gates left out, written
    // into the one row (made when missing).
    static EntityPtr Record(std::int32_t playerBaseHp, std::int32_t enemyBaseHp, float elapsedTime,
                            const Vornex::SoldierController& soldiers);
};

#define TARVIK_TEMP_STORAGE_SETTING_COLUMNS(KEY, COL, DATE) \
    COL(std::int32_t, sortCategoryType, SortCategoryType)   \
    COL(std::int32_t, sortOrderType, SortOrderType)

class TempStorageSettingEntity : public Vornex::EntityBase<TempStorageSettingEntity> {
    TARVIK_ROW_COLUMNS(TempStorageSettingEntity, TARVIK_TEMP_STORAGE_SETTING_COLUMNS)

public:
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }
    CharacterSortCategoryType GetSortCategory() const {
        return static_cast<CharacterSortCategoryType>(sortCategoryType);
    }
    CharacterSortOrderType GetSortOrder() const {
        return static_cast<CharacterSortOrderType>(sortOrderType);
    }
    void SetSortType(CharacterSortCategoryType category, CharacterSortOrderType order) {
        sortCategoryType = static_cast<std::int32_t>(category);
        sortOrderType = static_cast<std::int32_t>(order);
    }
    std::string SortTypeToName() const;
};

class TempStorageSettingRepository
    : public Vornex::RepositoryBase<TempStorageSettingEntity, TempStorageSettingRepository> {
public:
    // One row: acquisition order, descending.
    static void Initialize();
    // Nothing without a row.
    static void SetSortType(CharacterSortCategoryType category, CharacterSortOrderType order);
    // Never saved or loaded.
    static void SaveSync() {}
    static void LoadSync() {}
};

}  // namespace Tarvik
