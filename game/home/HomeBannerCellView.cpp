/*
 * Shows one banner and turns taps on it into a sound, a tracking event and the matching screen.
 * Initialize binds the fields and starts a looping tap task, while SetData chooses between the
 * delivered picture and a kit picture with a caption. The tap task reads the banner afresh after
 * each tap, so data may be set after the loop has started. The task starts from Initialize or from
 * OnEnable, whichever first finds the cell both bound and active.
 */
#include "game/home/HomeBannerCellView.h"

#include "engine/render/Texture2D.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/home/NoticePresenter.h"
#include "game/shell/core/enums/HomeBannerLevelType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

struct KindLook {
    const char* sprite;
    const char* caption;
};

KindLook LookOf(HomeBannerLevelType type) {
    switch (type) {
        case HomeBannerLevelType::News:
            return {"Kit/bg_story", "お知らせ"};
        case HomeBannerLevelType::Gacha:
            return {"Kit/bg_gacha", "ガチャ開催中"};
        case HomeBannerLevelType::Shop:
            return {"Kit/bg_shop", "ショップ"};
        case HomeBannerLevelType::Quest:
        case HomeBannerLevelType::Chapter:
            return {"Kit/bg_quest", "クエスト"};
        default:
            return {"Kit/bg_menu", ""};
    }
}

// Without its picture a banner names what it opens: the gacha or the notice by its own name.
std::string CaptionOf(const MasterHomeBannerEntity& banner, const char* kindCaption) {
    // Stays unset for kinds other than gacha and news, and when the id finds no record; the
    // caption of the kind is then used.
    std::optional<std::string> name;
    if (banner.LevelTypeId() == HomeBannerLevelType::Gacha) {
        if (auto gacha = MasterGachaRepository::FindById(banner.ShowMasterId()))
            name = gacha->Name();
    } else if (banner.LevelTypeId() == HomeBannerLevelType::News) {
        if (auto notice = TempNoticeRepository::FindById(banner.ShowMasterId()))
            name = notice->Title();
    }
    // An empty name counts as a missing one, so a nameless gacha still reads as its kind's
    // caption.
    return name && !name->empty() ? *name : std::string(kindCaption);
}

}  // namespace

void HomeBannerCellView::Initialize() {
    SetFieldsFromSceneNodes();
    // Must come before Arm, which returns while this is false.
    bound_ = true;
    Arm();
}

void HomeBannerCellView::Arm() {
    // Not before its fields are bound: a copy is switched on before it is initialized.
    if (!bound_ || loop_.IsRunning() || !GetNode() || !GetNode()->ActiveInHierarchy()) return;
    // The kept handle is what stops a second loop: two running loops would open the banner twice
    // for one tap.
    loop_ = StartCoroutine(TapLoop(engine::Ref<HomeBannerCellView>(this)));
}

engine::Task HomeBannerCellView::TapLoop(engine::Ref<HomeBannerCellView> self) {
    while (self) co_await Tap(self);
}

void HomeBannerCellView::SetData(std::shared_ptr<MasterHomeBannerEntity> banner) {
    // The cell keeps its former banner and picture.
    if (!banner) return;
    masterHomeBanner = std::move(banner);
    // Remains empty when the picture loads, which clears a caption left by an earlier banner.
    std::string caption;
    std::string sprite;
    engine::Vector2 size;
    if (auto texture = masterHomeBanner->LoadBannerSprite()) {
        sprite = masterHomeBanner->ImageName().value_or("");
        // The texture's own dimensions go to the image; a kit picture passes the default size
        // instead.
        size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    } else {
        KindLook look = LookOf(masterHomeBanner->LevelTypeId());
        sprite = look.sprite;
        caption = CaptionOf(*masterHomeBanner, look.caption);
    }
    if (engine::Image* image = bannerImage.Get()) image->SetSprite(sprite, size);
    if (engine::Text* label = bannerLabel.Get()) label->SetText(caption);
}

engine::Task HomeBannerCellView::OnClickButton() {
    return Tap(engine::Ref<HomeBannerCellView>(this));
}

engine::Task HomeBannerCellView::Tap(engine::Ref<HomeBannerCellView> self) {
    // Named before the co_await: a conditional's temporary there is destroyed twice.
    engine::Button* button = self ? self->bannerButton.Get() : nullptr;
    co_await Vornex::ExTrigger::OnClickAsCoroutine(button);
    // The cell can be destroyed or hidden during the wait, so everything reached through self is
    // tested again before use.
    if (!self || !self->bannerButton || !self->bannerButton->GetNode()->ActiveInHierarchy()) {
        // A wait that ended without a tap: give the frame back before the next pass.
        co_await engine::NextFrame();
        co_return;
    }
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    // This copy of the pointer keeps the banner alive through Open, even if SetData replaces the
    // cell's banner meanwhile.
    auto banner = self->masterHomeBanner;
    if (!banner) co_return;
    // Counted before the kind is looked at, so a tap on a quest banner is tracked although it
    // opens nothing.
    OfferwallHelper::SetTrackEvent(CustomEventType::Home, CustomEventName::HomeBannerTapCount, "",
                                   banner->Id());
    Open(*banner);
}

void HomeBannerCellView::Open(const MasterHomeBannerEntity& banner) {
    // The kind decides what ShowMasterId refers to: a notice to look up for News, or the argument
    // passed to the gacha or shop level.
    switch (banner.LevelTypeId()) {
        case HomeBannerLevelType::News:
            NoticePresenter::OpenWithoutWaiting(
                TempNoticeRepository::FindById(banner.ShowMasterId()));
            break;
        case HomeBannerLevelType::Gacha:
            ScreenEntrance::PushLevel(LevelState::Gacha, banner.ShowMasterId());
            break;
        case HomeBannerLevelType::Shop:
            ScreenEntrance::PushLevel(LevelState::Shop, banner.ShowMasterId());
            break;
        default:
            break;
    }
}

}  // namespace Tarvik
