// The album's replay hand-over: the scenario named, its type, and the mark that brings the
// scenario scene back to the album page the replay started from.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/task/Task.h"

namespace Tarvik {

class MasterScenarioEntity;

class AlbumReplay {
public:
    AlbumReplay() = delete;
    // Writes "ScenarioId", "NextScenarioTypeId" (1 before a battle, 2 after it) and
    // "FromAlbum", then loads the scenario scene; finishes when the scene stands.
    static engine::Task JumpToScenarioScene(std::int64_t scenarioId, int scenarioType);
    // The scenario rows a stage (or a character) releases, in master order; empty for none.
    static std::vector<std::shared_ptr<MasterScenarioEntity>> ReleasedBy(std::int64_t releaseId);
};

}  // namespace Tarvik
