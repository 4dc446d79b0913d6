/*
 * Turns a press on one of three campaign buttons into an address and hands it to the platform's
 * URL opener. Each campaign handler passes its own button and a number from 1 to 3 to the shared
 * Campaign coroutine, which waits for the click animation, plays a sound and asks CampaignUrl for
 * the address. Closing follows the same wait-then-check path but pops the sub-level instead.
 */
#include "game/profile/transfer/CommonUrlSchemePresenter.h"

#include "engine/platform/UrlOpener.h"
#include "engine/rx/Observable.h"
#include "framework/screens/LevelManager.h"
#include "game/bridges/AndroidJavaUtility.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

// For campaign 2 the deep link ends in vessamire2, while the tracker's query ends in adgroup=2.
std::string CommonUrlSchemePresenter::CampaignUrl(int campaign) {
    const std::string number = std::to_string(campaign);
    if (AndroidJavaUtility::CheckInstalledPackage(kPackageName))
        return std::string(kDeepLinkBase) + "/vessamire" + number;
    return std::string(kTrackerBase) + "/" + kCampaignToken + "?campaign=fc&adgroup=" + number;
}

engine::Task CommonUrlSchemePresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&CommonUrlSchemePresenter::OnClickClearTutorialButton);
    SubscribeButtonLoop(&CommonUrlSchemePresenter::OnClickRankTutorialButton);
    SubscribeButtonLoop(&CommonUrlSchemePresenter::OnClickStageTutorialButton);
    SubscribeButtonLoop(&CommonUrlSchemePresenter::OnClickCloseButton);
    return {};
}

engine::Task CommonUrlSchemePresenter::OnClickClearTutorialButton() {
    return Campaign(Self(this), clearTutorialButton.Get(), 1);
}
engine::Task CommonUrlSchemePresenter::OnClickRankTutorialButton() {
    return Campaign(Self(this), clearRankButton.Get(), 2);
}
engine::Task CommonUrlSchemePresenter::OnClickStageTutorialButton() {
    return Campaign(Self(this), clearStageButton.Get(), 3);
}
engine::Task CommonUrlSchemePresenter::OnClickCloseButton() {
    return Close(Self(this));
}

engine::Task CommonUrlSchemePresenter::Campaign(Self self, engine::Button* button, int campaign) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // The pop may have gone during the animation, so self is tested first and only then the
    // button; a press that no longer counts opens nothing and plays no sound.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    // Opened as it is: the tracker's query must reach it unescaped.
    engine::UrlOpener::Current().Open(CampaignUrl(campaign));
}

engine::Task CommonUrlSchemePresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
