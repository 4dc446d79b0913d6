// How a screen starts a scenario: the three values the scenario scene reads, then its load.
#pragma once

#include <cstdint>

namespace Tarvik {

class ScenarioEntry {
public:
    // A quest stage's scenario (of the last battle's stage) of type 1 opening or 2 ending.
    static void WriteForStage(int nextScenarioTypeId);
    // A scenario named by id, as the album and the tutorial play them.
    static void WriteById(std::int64_t scenarioId, int nextScenarioTypeId);
    // Writes nothing: loads the scenario scene.
    static void LoadScene();
};

}  // namespace Tarvik
