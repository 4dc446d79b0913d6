// The album top "Album": three large character pictures behind every album page, and the
// category page opened over it at load.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class AlbumPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumPresenter)
public:
    // The decoration characters of holders B and C.
    static constexpr std::int64_t kCharacterIdB = 500301;
    static constexpr std::int64_t kCharacterIdC = 500401;

    engine::Ref<engine::Node> characterRootA;
    engine::Ref<engine::Node> characterRootB;
    engine::Ref<engine::Node> characterRootC;

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillUnload() override;

    // Holder A's content replaced at once by the character's story picture.
    void ChangeCharacterImage(std::int64_t characterId);
    void SetEnableCharacterImage(bool enable);
    engine::Node* CharacterRoot_B() const { return characterRootB.Get(); }
    engine::Node* CharacterRoot_C() const { return characterRootC.Get(); }
    // The character holder A shows (0 before the first picture).
    std::int64_t ShownCharacterId() const { return shownCharacterId_; }

    // Puts the character's story picture under the holder; a character without a row or a
    // delivered picture gets the kit's stand-in (its icon on a plain stand).
    static void PlaceCharacterPicture(engine::Node* holder, std::int64_t characterId);

    VORNEX_PRESENTER_FIELDS(AlbumPresenter, characterRootA, characterRootB, characterRootC)

private:
    static engine::Task OpenCategory(engine::Ref<AlbumPresenter> self);
    std::int64_t shownCharacterId_ = 0;
};

}  // namespace Tarvik
