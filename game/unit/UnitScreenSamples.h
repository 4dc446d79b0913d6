// Sample steps of the unit screens' gallery pictures.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::UnitScreenSamples {

// Turns two switches of the open filter off, so its picture shows the on and the off look.
bool LeaveTwoFiltersOut(engine::Runtime& runtime);
bool LeaveTwoStorageFiltersOut(engine::Runtime& runtime);
// Every unit shown: no rarity or attack style left out of the unit lists (what a filter's
// picture left out stays in the settings).
void ShowEveryUnit(engine::Runtime& runtime);
// Picks a unit the forge can still take, so its material cells show what it needs.
bool PickAUnitToForge(engine::Runtime& runtime);

}  // namespace Tarvik::UnitScreenSamples
