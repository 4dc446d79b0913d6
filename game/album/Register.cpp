#include "game/album/AlbumCharacterDetail.h"
#include "game/album/AlbumPresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/ScreenEntrance.h"

TARVIK_REGISTER_FEATURE(album) {
    registry.OnApply([] {
        // Opened by a long tap on an owned character elsewhere, with its group id.
        ScreenEntrance::Provide(LevelState::AlbumDetailCharacter_Unit,
                                &AlbumCharacterUnitDetailPresenter::InitializeOn);
        ScreenEntrance::Provide(LevelState::AlbumDetailCharacter_Familiar,
                                &AlbumCharacterFamiliarDetailPresenter::InitializeOn);
    });
    registry.Screen<AlbumPresenter>(LevelState::Album).Main();
    registry.Screen<AlbumCharacterUnitDetailPresenter>(LevelState::AlbumDetailCharacter_Unit)
        .Main()
        .Entrance(21);
    registry
        .Screen<AlbumCharacterFamiliarDetailPresenter>(LevelState::AlbumDetailCharacter_Familiar)
        .Main()
        .Entrance(36);
}
