// The master scenario table and the device's last battle, as the scenario reader asks for them.
#pragma once

#include "framework/scenario/ReadJsonForTarvikAdvData.h"

namespace Tarvik {

class ScenarioCatalog : public Vornex::Scenario::IAdvScenarioCatalog {
public:
    std::optional<Vornex::Scenario::AdvScenarioInfo> FindById(std::int64_t id) const override;
    std::vector<Vornex::Scenario::AdvScenarioInfo> FindAllByReleaseId(
        std::int64_t releaseId) const override;
    std::optional<std::int64_t> LastBattleStageId() const override;
};

}  // namespace Tarvik
