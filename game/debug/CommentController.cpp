/*
 * Moves a text label left in fixed steps from a coroutine. SetMessage starts the run, which picks
 * a random height, turns frame time into steps and hides the node at the end.
 */
#include "game/debug/CommentController.h"

#include "engine/core/Node.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/random/ExRandom.h"

namespace Tarvik {

namespace {

// Characters, not bytes: a Japanese comment is as fast as its letters say.
std::size_t CharacterCount(const std::string& text) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte kana counts
    // once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void CommentController::SetMessage(const std::string& message) {
    // Ends the earlier run first; two runs would both move the same x.
    running.Stop();
    running = StartCoroutine(Move(message));
}

engine::Task CommentController::Move(std::string message) {
    return Run(engine::Ref<CommentController>(this), std::move(message));
}

void CommentController::Place() {
    if (auto* rect = GetNode()->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({x, y});
    else
        GetNode()->SetLocalPosition({x, y, 0});
}

engine::Task CommentController::Run(engine::Ref<CommentController> self, std::string message) {
    if (auto* label = self->GetNode()->GetComponent<engine::Text>()) label->SetText(message);
    self->y = Vornex::ExRandom::Range(-50.0f, 300.0f);
    self->x = 0;
    self->steps = 0;
    // An empty comment would never move: it runs at the pace of a one-letter one.
    const std::size_t letters = CharacterCount(message);
    // Units per step: 12 letters give 4, so the 2000 units take 500 steps, or 10 seconds.
    self->speed = static_cast<float>(letters == 0 ? 1 : letters) / 3.0f;
    self->Place();
    self->GetNode()->SetActive(true);
    double pending = 0;
    while (self && self->x > kEndX) {
        co_await engine::NextFrame();
        // The controller can be gone after the wait, so self is tested before its fields are
        // touched.
        if (!self) co_return;
        pending += engine::Time::DeltaTime();
        // A frame of 0.05 s makes two moves and carries 0.01 s over.
        while (pending >= kFixedStep && self->x > kEndX) {
            pending -= kFixedStep;
            self->x -= self->speed;
            ++self->steps;
        }
        self->Place();
    }
    if (!self) co_return;
    self->x = 0;
    self->y = 0;
    self->GetNode()->SetActive(false);
}

}  // namespace Tarvik
