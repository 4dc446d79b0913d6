// Advances the PageScroll on its node on a timer, forwards or backwards, optionally wrapping round.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vornex::UI {

class PageScroll;

class AutoScroll : public engine::Component {
    ENGINE_COMPONENT(AutoScroll)
public:
    AutoScroll() = default;
    AutoScroll(const AutoScroll& o)
        : engine::Component(o), interval(o.interval), loop(o.loop), reverse(o.reverse) {}

    float interval = 0;
    bool loop = false;
    bool reverse = false;

    float ElapsedTime() const { return elapsedTime_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<PageScroll> pageScroll_;
    float elapsedTime_ = 0;
};

}  // namespace Vornex::UI
