/*
 * Answers the scenario reader's lookups from the master scenario table and the local battle
 * record. Rows are copied into the reader's own info structure, so it never handles master
 * entities.
 */
#include "game/scenario/ScenarioCatalog.h"

#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterScenarioRepository.h"

namespace Tarvik {

namespace {

// Missing key, name or summary columns become empty strings, so a reader cannot tell a null column
// from an empty one.
Vornex::Scenario::AdvScenarioInfo Info(const MasterScenarioEntity& row) {
    Vornex::Scenario::AdvScenarioInfo info;
    info.id = row.Id();
    info.typeId = static_cast<int>(row.TypeId());
    info.jsonKey = row.JsonKey().value_or("");
    info.name = row.Name().value_or("");
    info.summary = row.Summary().value_or("");
    return info;
}

}  // namespace

std::optional<Vornex::Scenario::AdvScenarioInfo> ScenarioCatalog::FindById(std::int64_t id) const {
    auto row = MasterScenarioRepository::FindById(id);
    if (!row) return std::nullopt;
    return Info(*row);
}

std::vector<Vornex::Scenario::AdvScenarioInfo> ScenarioCatalog::FindAllByReleaseId(
    std::int64_t releaseId) const {
    std::vector<Vornex::Scenario::AdvScenarioInfo> found;
    // Null rows are skipped, and a release without rows gives an empty list.
    if (auto rows = MasterScenarioRepository::FindAllByReleaseId(releaseId))
        for (const auto& row : *rows)
            if (row) found.push_back(Info(*row));
    return found;
}

std::optional<std::int64_t> ScenarioCatalog::LastBattleStageId() const {
    auto battle = LocalBattleRepository::FirstOrNull();
    // No stored battle gives an empty optional, which keeps it distinct from any real stage id.
    if (!battle) return std::nullopt;
    return battle->StageId();
}

}  // namespace Tarvik
