/*
 * Each Update spends one frame on the current step: it records a newly settled screen, lets a
 * retry dialog take the frame, then either waits for the step's screen or polls the step's current
 * move. step_ and move_ hold the position in the route, and moveFrames_ times both waits, for the
 * screen and then for the move. Moves keep scratch values in context_, wiped after each finished
 * move, while its noted values last until NextStep. A failed tour sets failure_ before Finish, so
 * Passed() reads an empty one as success. Configure must come first: without an input Update does
 * nothing.
 */
#include "app/TourRunner.h"

#include <iostream>

#include "app/TourMoves.h"
#include "app/TourRoute.h"
#include "engine/runtime/Application.h"
#include "framework/screens/FadeManager.h"

namespace tarvik_app {

namespace {

// The title chain and a first download come before the first step's screen.
constexpr int kStartPatienceFrames = 120000;

}  // namespace

void TourRunner::Configure(TourRoute route, engine::ScriptedInput* input, Hooks hooks) {
    route_ = std::move(route);
    context_.input = input;
    hooks_ = std::move(hooks);
}

void TourRunner::NoteScreen() {
    auto* manager = Vornex::LevelManager::ExistingInstance();
    if (!manager || !manager->IsStarted() || Vornex::LevelManager::IsTransitioningLevel() ||
        Vornex::FadeManager::IsFading())
        return;
    std::string shown = Vornex::LevelManager::CurrentStateName();
    // Only a repeat of the last screen is dropped, so going Home, Battle, Home lists three entries
    // and calls the hook three times.
    if (shown.empty() || shown == lastScreen_) return;
    lastScreen_ = shown;
    screens_.push_back(shown);
    if (hooks_.onScreen) hooks_.onScreen(shown);
}

void TourRunner::Update() {
    if (finished_ || !context_.input) return;
    NoteScreen();
    if (step_ >= route_.size()) {
        if (std::string left = LeftPending(); !left.empty()) {
            failure_ = "the tour ended with " + left;
            Finish();
            return;
        }
        Finish();
        return;
    }
    // This returns before the counters below move on, so frames spent on a retry dialog use up no
    // patience of the step or its move.
    if (AnswerRetry()) return;
    const TourStep& step = route_[step_];
    if (hooks_.eachFrame) hooks_.eachFrame(step, stepFrames_, false);
    ++stepFrames_;
    ++moveFrames_;
    if (!started_) {
        // A step the account is past is passed by before its screen is looked for: a tour
        // resumed after a kill may meet that screen again on the way to a later step.
        const bool standing =
            !Vornex::LevelManager::IsTransitioningLevel() && !Vornex::FadeManager::IsFading();
        if (step.passedBy && step.passedBy()) {
            std::cout << "tour: " << step.name << " (already past)" << std::endl;
            passedBy_.push_back(step.name);
            NextStep();
        } else if (standing && (Vornex::LevelManager::CurrentStateName() == step.screen ||
                                (step.resumesHere && step.resumesHere()))) {
            // Dialogs may stand: the step's moves answer them.
            started_ = true;
            // The wait for the screen must not count against the first move's patience.
            moveFrames_ = 0;
            std::cout << "tour: " << step.name << std::endl;
        } else if (moveFrames_ > kStartPatienceFrames) {
            Fail("its screen " + step.screen + " never stood");
        }
        return;
    }
    if (move_ >= step.moves.size()) {
        // This runs on the frame after the last move was done, and before the name joins passed_,
        // so a step refused here is not listed as passed.
        if (hooks_.afterStep)
            if (std::string why = hooks_.afterStep(step); !why.empty()) return Fail(why);
        if (hooks_.eachFrame) hooks_.eachFrame(step, stepFrames_, true);
        passed_.push_back(step.name);
        NextStep();
        return;
    }
    const TourMove& move = step.moves[move_];
    std::string why;
    switch (move.poll(context_, why)) {
        case MoveResult::Done:
            ++move_;
            moveFrames_ = 0;
            context_.phase = 0;
            context_.frames = 0;
            context_.counter = 0;
            context_.where.clear();
            break;
        case MoveResult::Fail:
            Fail(move.what + ": " + why);
            break;
        case MoveResult::Wait:
            // The count goes up before the poll, so a patience of 20000 fails on the 20001st poll
            // that still waits.
            if (moveFrames_ > move.patienceFrames)
                Fail(move.what + ": not done in " + std::to_string(move.patienceFrames) +
                     " frames" + (why.empty() ? std::string() : " (" + why + ")"));
            break;
    }
}

void TourRunner::NextStep() {
    ++step_;
    move_ = 0;
    moveFrames_ = 0;
    stepFrames_ = 0;
    started_ = false;
    context_.noted.clear();
}

// A lost reply's retry dialog is answered as a player would, whatever the step waits for.
bool TourRunner::AnswerRetry() {
    // After the tap, the tour holds still until the input has played it out; only then are the
    // dialogs looked at again, so one dialog is not tapped twice by a tap still under way.
    if (retryTapped_) {
        if (!context_.input->IsIdle()) return true;
        retryTapped_ = false;
    }
    Vornex::AlertDialog* retry = nullptr;
    for (Vornex::AlertDialog* d : tour::OpenDialogs())
        if (tour::IsRetryDialog(*d)) retry = d;
    if (!retry) {
        retryFrames_ = 0;
        return false;
    }
    // Busy frames are not counted, as the idle test comes first. With idle input, frames 1 to 4
    // hold the tour and the fifth taps.
    if (!context_.input->IsIdle() || ++retryFrames_ < 5 || retry->ButtonInfoList().empty())
        return true;
    context_.input->Tap(*retry->ButtonInfoList().front().Button->GetNode());
    retryTapped_ = true;
    retryFrames_ = 0;
    ++retries_;
    return true;
}

void TourRunner::Fail(const std::string& why) {
    const std::string name = step_ < route_.size() ? route_[step_].name : "end";
    failure_ = "step \"" + name + "\" stopped on screen \"" +
               Vornex::LevelManager::CurrentStateName() + "\"";
    auto open = tour::OpenDialogs();
    if (!open.empty()) failure_ += ", dialog " + tour::Describe(*open.back());
    failure_ += ": " + why;
    Finish();
}

void TourRunner::Finish() {
    finished_ = true;
    if (hooks_.quitAtEnd) engine::Application::Quit();
}

}  // namespace tarvik_app
