// One flowing comment on a pooled label: it runs 2000 units to the left at a speed set by its
// length, one move per fixed step, and frees its label at the end.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class CommentController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(CommentController)
public:
    // The engine's fixed step, on which the comments move.
    static constexpr double kFixedStep = 0.02;
    static constexpr float kEndX = -2000;

    void SetMessage(const std::string& message);
    engine::Task Move(std::string message);

    float X() const { return x; }
    float Y() const { return y; }
    float Speed() const { return speed; }
    int Steps() const { return steps; }

private:
    static engine::Task Run(engine::Ref<CommentController> self, std::string message);
    void Place();

    engine::TaskHandle running;
    float x = 0, y = 0, speed = 0;
    int steps = 0;
};

}  // namespace Tarvik
