// A row of the master stages: one battle of a chapter, with its gates, rewards and background.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/LayoutAsset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/BattleGateType.h"

#define TARVIK_MASTER_STAGE_COLUMNS(COL, DATE)                      \
    COL(std::optional<std::string>, name, Name)                     \
    COL(std::int64_t, chapterId, ChapterId)                         \
    COL(std::optional<std::string>, summary, Summary)               \
    COL(std::int32_t, consumeStamina, ConsumeStamina)               \
    COL(std::int32_t, enemyBaseHealth, EnemyBaseHealth)             \
    COL(std::int32_t, distance, Distance)                           \
    COL(std::int32_t, expRewardQuantity, ExpRewardQuantity)         \
    COL(std::int32_t, totalRewardQuantity, TotalRewardQuantity)     \
    COL(std::int32_t, playerBaseXCompensate, PlayerBaseXCompensate) \
    COL(std::int64_t, releaseStageId, ReleaseStageId)               \
    COL(std::int32_t, backgroundImageId, BackgroundImageId)         \
    COL(std::optional<std::string>, comment, Comment)               \
    COL(std::optional<std::string>, bgm, Bgm)                       \
    COL(std::optional<std::string>, bossBgm, BossBgm)               \
    COL(std::int32_t, mapId, MapId)                                 \
    COL(std::int32_t, pointId, PointId)                             \
    COL(std::optional<std::string>, information, Information)       \
    COL(bool, summaryDisplay, SummaryDisplay)

namespace Tarvik {

class MasterStageEntity final : public Vornex::EntityBase<MasterStageEntity> {
    TARVIK_MASTER_ROW(MasterStageEntity, TARVIK_MASTER_STAGE_COLUMNS, true)

    // (∓distance × 0.01 × 0.5, 0, 0) in 32-bit float: the player's gate left, the enemy's right.
    engine::Vector3 GateDistance(BattleGateType type) const;
    std::string BattleBackgroundAssetName() const;
    // The battle background, kept while it lives and loaded again once destroyed.
    engine::Ref<engine::LayoutAsset> LoadBattleBackgroundTemplate() const;
    std::shared_ptr<MasterChapterEntity> MasterChapter() const;
    // 1-based position among the chapter's stages by ascending id.
    std::int64_t StageNumber() const;

private:
    mutable engine::Ref<engine::LayoutAsset> battleBackground_;

public:
};

}  // namespace Tarvik
