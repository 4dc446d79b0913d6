/*
 * Shared helpers that turn a loaded texture into a sprite name the images can show, and fetch a
 * character's element rows without a null result.
 */
#include "game/shell/ui/views/unit/UnitIcons.h"

#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"

namespace Tarvik {

std::string UnitIcons::DrawnSpriteName(const std::shared_ptr<engine::Texture2D>& texture,
                                       const std::string& fallback) {
    if (!texture || texture->Name().empty()) return fallback;
    auto& library = engine::SpriteLibrary::Current();
    // Makes the name resolve to this texture before an image is told to use it.
    if (library.Find(texture->Name()) != texture) library.Register(texture->Name(), texture);
    return texture->Name();
}

void UnitIcons::ShowIcon(engine::Image* image, const std::shared_ptr<engine::Texture2D>& texture) {
    if (!image) return;
    image->SetSprite(DrawnSpriteName(texture, UnitGridRowCellView::kMissingSprite));
    // Callers hide their icon slots first, so showing a picture must also switch the slot on.
    image->GetNode()->SetActive(true);
}

std::vector<std::shared_ptr<MasterCharacterElementEntity>> UnitIcons::ElementsOf(
    std::int64_t characterId) {
    auto rows = MasterCharacterElementRepository::FindAllByCharacterId(characterId);
    // A null result becomes an empty list, so callers can loop without a check.
    return rows ? *rows : std::vector<std::shared_ptr<MasterCharacterElementEntity>>{};
}

}  // namespace Tarvik
