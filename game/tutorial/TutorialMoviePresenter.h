// The movie pop-up "TutorialMovie": plays the shipped movie full screen with its music and
// closes once, at the movie's end or on a tap, whichever comes first.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class TutorialMoviePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TutorialMoviePresenter)
public:
    static constexpr const char* kMovieFile = "Movie/C002_Silver_to_Gold.mp4";

    engine::Ref<engine::Button> screenButton;

    TutorialMoviePresenter() = default;
    TutorialMoviePresenter(const TutorialMoviePresenter& other) : TarvikPresenter(other) {}

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidActive() override;
    // The movie's address: the shipped files' folder joined with the file.
    static std::string MovieUrl();
    void EndReached();
    bool HasClosed() const { return closed; }
    engine::VideoPlayer* Player() const { return videoPlayer.Get(); }

    VORNEX_PRESENTER_FIELDS(TutorialMoviePresenter, screenButton)

private:
    void CloseOnce();
    static engine::Task PlayVideo(engine::Ref<TutorialMoviePresenter> self);
    static engine::Task CloseRoutine();

    engine::Ref<engine::VideoPlayer> videoPlayer;
    bool closed = false;
};

}  // namespace Tarvik
