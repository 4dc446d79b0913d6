// The detail screen of an enemy the player has met: its figure with the motion and knock-back
// previews, the header, and the status and profile tabs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/album/detail/AlbumDetailProfileViewPresenter.h"
#include "game/album/detail/AlbumDetailStatusViewPresenter.h"
#include "game/album/detail/AlbumDetailVoiceViewPresenter.h"
#include "game/album/detail/AlbumIconAndNamePresenter.h"
#include "game/album/detail/AlbumKnockBackMotion.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

namespace Vornex {
class LevelData;
}

namespace Tarvik {

class UserEnemyAlbumEntity;

// Ties the figure, the header and the tab views to one enemy album row. Most fields are bound from
// the layout as required ones; the voice button and voice view are declared optional, so code
// using them has to allow for their absence.
class AlbumCharacterEnemyDetailPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterEnemyDetailPresenter)
public:
    engine::Ref<engine::Node> skeletonDataWindow;
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;
    // Separate from the skeleton player, so the knock-back preview has its own button and its own
    // motion object.
    engine::Ref<AlbumKnockBackMotion> knockBackMotion;
    engine::Ref<engine::Button> changeAnimationButton;
    engine::Ref<engine::Button> knockBackButton;
    engine::Ref<AlbumIconAndNamePresenter> albumIconAndNamePresenter;
    engine::Ref<AlbumDetailStatusViewPresenter> albumDetailStatusViewPresenter;
    engine::Ref<AlbumDetailProfileViewPresenter> albumDetailProfileViewPresenter;
    // Optional together with voiceButton; test it before use.
    engine::Ref<AlbumDetailVoiceViewPresenter> albumDetailVoiceViewPresenter;
    engine::Ref<engine::Button> statusButton;
    engine::Ref<engine::Button> profileButton;
    engine::Ref<engine::Button> voiceButton;

    // Each tab keeps its own pair of sprite names. The pairs are equal by default, so a new look
    // for all the tabs means changing all three.
    std::string unselectedStatusButtonSprite = "Kit/tab_off";
    std::string selectedStatusButtonSprite = "Kit/tab_on";
    std::string unselectedProfileButtonSprite = "Kit/tab_off";
    std::string selectedProfileButtonSprite = "Kit/tab_on";
    std::string unselectedVoiceButtonSprite = "Kit/tab_off";
    std::string selectedVoiceButtonSprite = "Kit/tab_on";

    // Takes the row by value as a shared pointer, so the caller need not keep its own copy alive
    // while the task runs.
    engine::Task Initialize(std::shared_ptr<UserEnemyAlbumEntity> row);
    // The load hook of a push by row id (0 or an unknown id: the screen as laid out).
    static engine::Task InitializeOn(Vornex::LevelData& level, std::int64_t rowId);

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillDisappear() override;

    // Null as long as no row has been set, which includes a screen opened with id 0.
    const std::shared_ptr<UserEnemyAlbumEntity>& Row() const { return userEnemyAlbum; }
    int AnimationIndex() const { return animationIndex; }

    VORNEX_PRESENTER_FIELDS(AlbumCharacterEnemyDetailPresenter, skeletonDataWindow,
                            skeletonGraphicPlayer, knockBackMotion, changeAnimationButton,
                            knockBackButton, albumIconAndNamePresenter,
                            albumDetailStatusViewPresenter, albumDetailProfileViewPresenter,
                            albumDetailVoiceViewPresenter, statusButton, profileButton, voiceButton)
    VORNEX_OPTIONAL_FIELDS(AlbumCharacterEnemyDetailPresenter, voiceButton,
                           albumDetailVoiceViewPresenter)

private:
    using Self = engine::Ref<AlbumCharacterEnemyDetailPresenter>;
    engine::Task OnClickStatusButton();
    engine::Task OnClickProfileButton();
    // A single flag tells two tabs apart, status when true and profile when false, so a third tab
    // could not go through this signature.
    engine::Task OnClickTab(engine::Button* button, bool status);
    engine::Task OnClickChangeAnimationButton();
    engine::Task OnClickKnockBackButton();

    // Starts at 0 and is readable through AnimationIndex.
    int animationIndex = 0;
    // Shared with whoever supplied the row, so it stays valid for as long as the screen holds it.
    std::shared_ptr<UserEnemyAlbumEntity> userEnemyAlbum;
};

}  // namespace Tarvik
