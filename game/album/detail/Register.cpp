#include "game/album/detail/AlbumCharacterEnemyDetailPresenter.h"
#include "game/album/detail/AlbumCharacterFamiliarDetailPresenter.h"
#include "game/album/detail/AlbumCharacterUnitDetailPresenter.h"
#include "game/album/detail/AlbumDetailGallerySamples.h"
#include "game/album/detail/AlbumPreviewPresenter.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"

TARVIK_REGISTER_FEATURE(album_detail) {
    registry.OnApply([] {
        // Opened by the album's lists and by a long tap on an owned character elsewhere: an
        // owned group id, an enemy album row id, or the group whose illustration to show.
        ScreenEntrance::Provide(LevelState::AlbumDetailCharacter_Unit,
                                &AlbumCharacterUnitDetailPresenter::InitializeOn);
        ScreenEntrance::Provide(LevelState::AlbumDetailCharacter_Familiar,
                                &AlbumCharacterFamiliarDetailPresenter::InitializeOn);
        ScreenEntrance::Provide(LevelState::AlbumDetailCharacter_Enemy,
                                &AlbumCharacterEnemyDetailPresenter::InitializeOn);
        ScreenEntrance::Provide(LevelState::AlbumPreview, &AlbumPreviewPresenter::InitializeOn);
    });
    registry.Component<AlbumKnockBackMotion>();
    registry.Component<AlbumIconAndNamePresenter>();
    registry.Component<AlbumDetailStatusViewPresenter>();
    registry.Component<AlbumCharacterStatusPresenter>();
    registry.Component<AlbumUnitSkillPresenter>();
    registry.Component<AlbumUnitSecondSkillPresenter>();
    registry.Component<AlbumEnemyStatusPresenter>();
    registry.Component<AlbumDetailProfileViewPresenter>();
    registry.Component<AlbumCharacterProfilePresenter>();
    registry.Component<AlbumDetailVoiceViewPresenter>();
    registry.Component<AlbumVoiceCellPresenter>();
    // Group 28: a unit with bonus points, a skill, a profile, voices and episodes.
    registry.Screen<AlbumCharacterUnitDetailPresenter>(LevelState::AlbumDetailCharacter_Unit)
        .Main()
        .Entrance(28)
        .AtRest("status_button", "the tab the detail opens on")
        .Moment("profile", &AlbumDetailGallerySamples::ShowProfileTab)
        .Moment("voice", &AlbumDetailGallerySamples::ShowVoiceTab);
    // Group 33: a familiar with a skill and its own profile text.
    registry
        .Screen<AlbumCharacterFamiliarDetailPresenter>(LevelState::AlbumDetailCharacter_Familiar)
        .Main()
        .Entrance(33)
        .AtRest("status_button", "the tab the detail opens on")
        .Moment("profile", &AlbumDetailGallerySamples::ShowProfileTab);
    // Enemy album row 2: an enemy defeated 27 times, with its profile.
    registry.Screen<AlbumCharacterEnemyDetailPresenter>(LevelState::AlbumDetailCharacter_Enemy)
        .Main()
        .Entrance(2)
        .AtRest("status_button", "the tab the detail opens on")
        .Moment("profile", &AlbumDetailGallerySamples::ShowProfileTab);
    registry.Screen<AlbumPreviewPresenter>(LevelState::AlbumPreview)
        .Main()
        .Entrance(28)
        .Moment("zoomed", &AlbumDetailGallerySamples::ZoomIllustration);
}
