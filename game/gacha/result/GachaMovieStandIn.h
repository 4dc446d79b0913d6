// What a draw movie's screen shows while its player plays: a drawn sequence in tweens, timed to
// the movie's own clock (the doors of the opening; the orb of a reveal, its colour by movie).
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Tarvik {

class GachaMovieStandIn : public engine::Component {
    ENGINE_COMPONENT(GachaMovieStandIn)
public:
    // The sequences, one per movie of the performance.
    enum class Show { None, Opening, Silver, SilverToGold, Gold, Rainbow };

    GachaMovieStandIn() = default;
    GachaMovieStandIn(const GachaMovieStandIn& other) : Component(other) {}

    // The sequence a movie path plays; None for a path of no movie of the draw.
    static Show ShowFor(const std::string& url);
    Show Playing() const { return playing_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Parts {
        engine::Ref<engine::Node> root;
        engine::Ref<engine::Image> ring, burst, orb, doorLeft, doorRight, flash;
        std::vector<engine::Ref<engine::Image>> sparkles;
    };
    void Bind();
    void Begin(Show show);
    void Stop();
    void Reset(engine::Color tint);
    void PlayOpening(engine::Sequence& s);
    void PlayReveal(engine::Sequence& s, Show show);

    Parts parts_;
    Show playing_ = Show::None;
    std::string shownUrl_;
    double lastTime_ = 0;
    std::shared_ptr<engine::Sequence> sequence_;
    std::vector<std::shared_ptr<engine::Tween>> loops_;
};

}  // namespace Tarvik
