// The tour's vocabulary: a route of named steps, each a short script of moves a player makes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"

namespace tarvik_app {

// What the moves of a step share while it runs: the input and the values a step noted
// before acting, to check its effect on the player's tables after.
struct TourContext {
    engine::ScriptedInput* input = nullptr;
    std::map<std::string, std::int64_t> noted;
    // Scratch of the running move; cleared when the next move starts.
    int phase = 0;
    int frames = 0;
    std::int64_t counter = 0;
    std::string where;
};

enum class MoveResult { Wait, Done, Fail };

struct TourMove {
    std::string what;  // said in a failure: "tap questButton", "answer the draw's question"
    // Polled once a frame until it ends; a failure says why in its second argument.
    std::function<MoveResult(TourContext&, std::string&)> poll;
    int patienceFrames = 20000;  // a call over loopback, a fade, a scene load, a dialog
};

struct TourStep {
    std::string name;
    std::string screen;  // the screen the step starts on
    std::vector<TourMove> moves;
    // Asked while the step waits for its screen: true passes the step by, as a player past it
    // would (a returning player meets no tutorial).
    std::function<bool()> passedBy;
    // Asked while the step waits for its screen: true starts the step on the screen that
    // stands (a tour killed inside the step picks it up where the account left it).
    std::function<bool()> resumesHere = nullptr;
};

using TourRoute = std::vector<TourStep>;

}  // namespace tarvik_app
