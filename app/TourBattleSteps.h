// The route's battles after the first win: the second stage retired from the pause pop-up and
// lost (the continue refused), then the first stage won again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/TourStep.h"

namespace tarvik_app {

// Home -> Quest -> the story quests -> the first chapter's stage list.
void OpenFirstChapter(std::vector<TourMove>& moves);
// The stage list's stage of that place by id (0: the first).
TourMove TapStage(std::size_t ordinal);
// A stage's start: its story, when one plays first in its own scene, read line by line until
// the battle stands.
TourMove ReadStoryToBattle();
// Home -> the first chapter's stage of that place -> its detail, where `onDetail` plays (what
// the player picks before the start) -> start -> its story read to the battle.
void StartStage(std::vector<TourMove>& moves, std::size_t ordinal,
                std::vector<TourMove> onDetail = {});
// Waits until the battle has begun.
TourMove BattleStarted();
// Checks the stamina noted as "stamina" went down; `when` names the moment in the failure.
TourMove StaminaSpent(const std::string& when);
// The chapter's second stage started, given up at once from the pause pop-up: the stamina back.
TourStep RetireStep();
// The second stage again, nothing summoned, auto off, until the gate falls; no continue.
TourStep LoseStep();

}  // namespace tarvik_app
