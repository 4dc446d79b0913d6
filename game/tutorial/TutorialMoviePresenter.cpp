/*
 * Plays one movie with background music and closes the pop-up a single time. ViewDidLoad starts
 * the music and connects the movie's end and the screen tap; ViewDidActive sets up the player and
 * starts PlayVideo. Both ways out meet in CloseOnce, where the closed flag lets one pop through.
 */
#include "game/tutorial/TutorialMoviePresenter.h"

#include "framework/data/PathManager.h"
#include "framework/screens/LevelManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

std::string TutorialMoviePresenter::MovieUrl() {
    return Vornex::PathManager::StreamingAssetsPath().value_or("") + "/" + kMovieFile;
}

engine::Task TutorialMoviePresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    videoPlayer =
        engine::Ref<engine::VideoPlayer>(GetNode()->GetOrAddComponent<engine::VideoPlayer>());
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmEd001));
    engine::Ref<TutorialMoviePresenter> self(this);
    videoPlayer->loopPointReached = [self](engine::VideoPlayer&) {
        if (self) self->EndReached();
    };
    if (engine::Button* button = screenButton.Get())
        button->OnClick().AddListener(this, [self] {
            if (self) self->CloseOnce();
        });
    return {};
}

engine::Task TutorialMoviePresenter::ViewDidActive() {
    if (engine::VideoPlayer* player = videoPlayer.Get()) {
        player->source = engine::VideoSource::Url;
        player->url = MovieUrl();
        player->playbackSpeed = 1;
        player->isLooping = false;
        StartCoroutine(PlayVideo(engine::Ref(this)));
    }
    return {};
}

engine::Task TutorialMoviePresenter::PlayVideo(engine::Ref<TutorialMoviePresenter> self) {
    engine::VideoPlayer* player = self->videoPlayer.Get();
    if (!player) co_return;
    player->Prepare();
    // Preparing may take many frames, and the pop-up or its player may go away meanwhile, so both
    // are checked again on each pass.
    while (self && self->videoPlayer && !self->videoPlayer->IsPrepared())
        co_await engine::NextFrame();
    // A tap during preparation sets closed; without this check the movie could start after the
    // pop-up had begun to close.
    if (!self || !self->videoPlayer || self->closed) co_return;
    self->videoPlayer->Play();
    while (self && self->videoPlayer && self->videoPlayer->IsPlaying())
        co_await engine::NextFrame();
}

void TutorialMoviePresenter::EndReached() {
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->loopPointReached = nullptr;
    CloseOnce();
}

// The tap and the end can both come; the pop-up closes for the first only.
void TutorialMoviePresenter::CloseOnce() {
    if (closed) return;
    closed = true;
    SoundManager::StopBGM();
    // Runs on the level manager rather than on this presenter, so the pop does not depend on the
    // very screen it removes.
    Vornex::LevelManager::Get().StartCoroutine(CloseRoutine());
}

engine::Task TutorialMoviePresenter::CloseRoutine() {
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
