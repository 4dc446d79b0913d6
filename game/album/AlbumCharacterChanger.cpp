/*
 * Routes picture changes from the album pages to the album presenter registered for the current
 * runtime. SetAlbumPresenter stores it in a per-runtime slot, Current reads it back, and the
 * picture methods return at once if there is none. Calls made before a presenter is set are
 * dropped, not queued.
 */
#include "game/album/AlbumCharacterChanger.h"

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "game/album/AlbumPresenter.h"

namespace Tarvik {

namespace {
// One slot per runtime, so a test's runtime never sees the album top of the one before.
struct AlbumPresenterSlot {
    explicit AlbumPresenterSlot(engine::Runtime&) {}
    engine::Ref<AlbumPresenter> presenter;
};

// Null when no runtime is current, so both callers test the result.
AlbumPresenterSlot* Slot() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? &runtime->Service<AlbumPresenterSlot>() : nullptr;
}

void SetShown(engine::Node* node, bool shown) {
    if (node && !node->IsDestroyed()) node->SetActive(shown);
}
}  // namespace

void AlbumCharacterChanger::SetAlbumPresenter(AlbumPresenter* presenter) {
    if (AlbumPresenterSlot* slot = Slot()) slot->presenter = engine::Ref<AlbumPresenter>(presenter);
}

AlbumPresenter* AlbumCharacterChanger::Current() {
    AlbumPresenterSlot* slot = Slot();
    return slot ? slot->presenter.Get() : nullptr;
}

void AlbumCharacterChanger::SetEnableCharacterImage(bool enable) {
    AlbumPresenter* album = Current();
    if (!album) return;
    album->SetEnableCharacterImage(enable);
    SetShown(album->CharacterRoot_B(), enable);
    SetShown(album->CharacterRoot_C(), enable);
}

void AlbumCharacterChanger::ChangeCharacterImage(std::int64_t characterId) {
    AlbumPresenter* album = Current();
    if (!album) return;
    SetEnableCharacterImage(true);
    album->ChangeCharacterImage(characterId);
    // SetEnableCharacterImage(true) above has just shown B and C, so they must be hidden after it,
    // not before.
    SetShown(album->CharacterRoot_B(), false);
    SetShown(album->CharacterRoot_C(), false);
}

void AlbumCharacterChanger::ChangeDefaultCharacterImage() {
    AlbumPresenter* album = Current();
    if (!album) return;
    SetEnableCharacterImage(true);
    // B and C stay as SetEnableCharacterImage left them, shown.
    album->ChangeCharacterImage(kDefaultCharacterId);
}

}  // namespace Tarvik
