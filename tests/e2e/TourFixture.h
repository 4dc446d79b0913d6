// The tour in process: the client harness over the fake game and content servers, a returning
// player taken through the title chain to Home, then the tour's route played by its runner.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TourRoute.h"
#include "app/TourRunner.h"
#include "engine/json/Json.h"
#include "tests/e2e/TablesDiffer.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace tour_test {

class TourFixture : public title_test::TitleFixture {
protected:
    // The tour's player holds a few auto-summon amulets, so its battle can run on auto.
    static constexpr std::int64_t kAutoAmulet = tour_test::kAutoAmulet;

    // A tour that logs an error fails, whatever its route proved.
    void TearDown() override;

    // Content, server and device as a returning player's, then the title chain to Home,
    // where the tour's first step takes over (the arrival's dialogs are its own). With
    // played false the account has not started (no state, no name): the chain ends on the
    // tutorial's first screen.
    void ReachHome(bool played = true);
    // The title's start, and the download behind its pop-up when one is asked, to the screen.
    void StartTo(const std::string& screen);
    // Plays the route; afterStep checks the player's tables against the server's after
    // each step. True when the runner passed.
    bool PlayTour(tarvik_app::TourRoute route, int maxFrames = 600000);

    // The first difference between the client's tables and what the server holds, or "".
    std::string TablesDiffer() const;
    std::int64_t ServerItem(std::int64_t itemId) const;
    bool ServerStageCleared(std::int64_t stageId) const;
    std::int64_t ServerStamina() const;
    std::int64_t ServerAccount(const char* column) const;
    std::string ServerAccountText(const char* column) const;
    // The world of the account this device plays: the one it was taken over to, if it was.
    engine::JsonDict AccountWorld() const;
    engine::JsonList ServerRows(const char* table) const;

    // The server's world lives on its clock between logins (stamina, the day's login bonus,
    // the daily missions), as the second session needs.
    bool dailyReset = false;
    tarvik_app::TourRunner* runner = nullptr;
    std::vector<std::string> stepsChecked;
};

}  // namespace tour_test
