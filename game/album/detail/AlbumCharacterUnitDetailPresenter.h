// The detail screen of an owned unit: its figure with the motion and knock-back previews, its
// stand picture, the header, and the status, profile and voice tabs; from it the player makes
// the unit the favourite, opens its episodes or its illustration.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/album/detail/AlbumDetailProfileViewPresenter.h"
#include "game/album/detail/AlbumDetailStatusViewPresenter.h"
#include "game/album/detail/AlbumDetailVoiceViewPresenter.h"
#include "game/album/detail/AlbumIconAndNamePresenter.h"
#include "game/album/detail/AlbumKnockBackMotion.h"
#include "game/shell/core/enums/SelectedAlbumType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

namespace Vornex {
class LevelData;
}

namespace Tarvik {

class MasterCharacterCategoryEntity;
class MasterCharacterEntity;
class UserCharacterGroupEntity;

class AlbumCharacterUnitDetailPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterUnitDetailPresenter)
public:
    static constexpr const char* kFavouriteTitle = "お気に入りキャラクターの変更";
    static constexpr const char* kSelectedTabSprite = "Kit/tab_on";
    static constexpr const char* kUnselectedTabSprite = "Kit/tab_off";
    // Ids from here on are no weapon units: they have no voices to list.
    static constexpr std::int64_t kVoiceIdLimit = 200000;

    engine::Ref<engine::Node> characterStand;
    engine::Ref<engine::Node> skeletonDataWindow;
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;
    engine::Ref<AlbumKnockBackMotion> knockBackMotion;
    engine::Ref<engine::Button> changeAnimationButton;
    // Plays the knock-back and the walk back on the figure.
    engine::Ref<engine::Button> knockBackButton;
    engine::Ref<AlbumIconAndNamePresenter> albumIconAndNamePresenter;
    engine::Ref<AlbumDetailStatusViewPresenter> albumDetailStatusViewPresenter;
    engine::Ref<AlbumDetailProfileViewPresenter> albumDetailProfileViewPresenter;
    engine::Ref<AlbumDetailVoiceViewPresenter> albumDetailVoiceViewPresenter;
    engine::Ref<engine::Button> statusButton;
    engine::Ref<engine::Button> profileButton;
    engine::Ref<engine::Button> voiceButton;
    engine::Ref<engine::Button> favoriteButton;
    engine::Ref<engine::Text> favouriteButtonText;
    engine::Ref<engine::Button> storyButton;
    engine::Ref<engine::Node> isReadExclamationObject;
    engine::Ref<engine::Button> previewButton;

    std::string unselectedStatusButtonSprite = kUnselectedTabSprite;
    std::string selectedStatusButtonSprite = kSelectedTabSprite;
    std::string unselectedProfileButtonSprite = kUnselectedTabSprite;
    std::string selectedProfileButtonSprite = kSelectedTabSprite;
    std::string unselectedVoiceButtonSprite = kUnselectedTabSprite;
    std::string selectedVoiceButtonSprite = kSelectedTabSprite;

    engine::Task Initialize(SelectedAlbumType albumType,
                            std::shared_ptr<UserCharacterGroupEntity> userCharacterGroup);
    // The load hook of a push by owned group id (0 or an unknown id: the screen as laid out).
    static engine::Task InitializeOn(Vornex::LevelData& level, std::int64_t groupId);

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewWillDisappear() override;

    // Whether the episodes mark should show for the group: its first episode unread, or at the
    // level cap either of the first two.
    static bool HasUnreadEpisode(const UserCharacterGroupEntity& group);
    static std::string FavouriteQuestion(const std::string& category, const std::string& name);
    static std::string FavouriteChanged(const std::string& category, const std::string& name);

    SelectedAlbumType AlbumType() const { return selectedAlbumType; }
    const std::shared_ptr<UserCharacterGroupEntity>& Group() const { return userCharacterGroup; }
    int AnimationIndex() const { return animationIndex; }
    bool FavouriteChangeable() const { return favouriteChangeable_; }

    VORNEX_PRESENTER_FIELDS(AlbumCharacterUnitDetailPresenter, characterStand, skeletonDataWindow,
                            skeletonGraphicPlayer, knockBackMotion, changeAnimationButton,
                            knockBackButton, albumIconAndNamePresenter,
                            albumDetailStatusViewPresenter, albumDetailProfileViewPresenter,
                            albumDetailVoiceViewPresenter, statusButton, profileButton, voiceButton,
                            favoriteButton, favouriteButtonText, storyButton,
                            isReadExclamationObject, previewButton)

private:
    using Self = engine::Ref<AlbumCharacterUnitDetailPresenter>;
    enum class TabKind { Status, Profile, Voice };

    engine::Task OnClickStatusButton();
    engine::Task OnClickProfileButton();
    engine::Task OnClickVoiceButton();
    engine::Task OnClickTab(engine::Button* button, TabKind kind);
    engine::Task OnClickChangeAnimationButton();
    engine::Task OnClickKnockBackButton();
    engine::Task OnClickStoryButton();
    engine::Task OnClickPreviewButton();
    void ShowTab(TabKind kind);
    void PrepareFavourite();
    void ShowCurrentFavourite(bool interactable);
    bool IsUnit() const;
    static engine::Task FavouriteLoop(Self self);
    static engine::Task FavouriteRound(Self self, std::shared_ptr<bool> changed);
    static engine::Task WatchStandAndFigure(Self self);

    // The favourite button's click loop while the character may become the favourite.
    engine::rx::Disposable currentFavouriteStream;
    bool favouriteChangeable_ = false;
    SelectedAlbumType selectedAlbumType = SelectedAlbumType::Unit;
    int animationIndex = 0;
    std::shared_ptr<UserCharacterGroupEntity> userCharacterGroup;
    std::shared_ptr<MasterCharacterEntity> nextMasterCharacter;
    std::shared_ptr<MasterCharacterCategoryEntity> nextCharacterCategory;
    bool hasMotions_ = false;
    bool hasStand_ = false;
};

}  // namespace Tarvik
