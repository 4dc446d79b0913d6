// Plays a tour route a frame at a time through scripted input and reports where it stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/TourStep.h"
#include "engine/core/Component.h"

namespace tarvik_app {

class TourRunner : public engine::Component {
    ENGINE_COMPONENT(TourRunner)
public:
    TourRunner() = default;
    TourRunner(const TourRunner&) = delete;

    struct Hooks {
        // Each screen once it first stands settled (the picture of --tour-shots).
        std::function<void(const std::string& screen)> onScreen;
        // After each step's own checks; a non-empty answer stops the tour there.
        std::function<std::string(const TourStep& step)> afterStep;
        // Each frame the step is the tour's, from the first it waits for its screen (frame 0),
        // and once more when it ends (ends true).
        std::function<void(const TourStep& step, int frame, bool ends)> eachFrame;
        bool quitAtEnd = false;  // ends the application when the tour ends either way
    };
    void Configure(TourRoute route, engine::ScriptedInput* input, Hooks hooks);

    bool Finished() const { return finished_; }
    bool Passed() const { return finished_ && failure_.empty(); }
    // Where the tour stopped: step, screen, open dialog and why; empty when it passed.
    const std::string& Failure() const { return failure_; }
    const std::vector<std::string>& ScreensReached() const { return screens_; }
    const std::vector<std::string>& StepsPassed() const { return passed_; }
    // Steps the player was already past, so never played.
    const std::vector<std::string>& StepsPassedBy() const { return passedBy_; }
    const TourContext& Context() const { return context_; }
    // Retry dialogs of lost replies answered on the way.
    int RetriesAnswered() const { return retries_; }

protected:
    void Update() override;

private:
    void Fail(const std::string& why);
    void Finish();
    void NoteScreen();
    void NextStep();
    bool AnswerRetry();

    TourRoute route_;
    Hooks hooks_;
    TourContext context_;
    std::size_t step_ = 0;
    std::size_t move_ = 0;
    int moveFrames_ = 0;
    int stepFrames_ = 0;
    bool started_ = false;  // the step's first screen stands
    bool finished_ = false;
    std::string failure_;
    std::string lastScreen_;
    bool retryTapped_ = false;
    int retryFrames_ = 0;
    int retries_ = 0;
    std::vector<std::string> screens_;
    std::vector<std::string> passed_;
    std::vector<std::string> passedBy_;
};

}  // namespace tarvik_app
