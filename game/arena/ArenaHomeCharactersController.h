// One row of five figures on the arena home: the player's party facing right or the rival's
// facing it; a slot without a character stays hidden.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class ArenaHomePresenter;

class ArenaHomeCharactersController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(ArenaHomeCharactersController)
public:
    static constexpr int NumberOfPartyCharacters = 5;
    static constexpr float kPitch = 80;

    engine::Ref<engine::Node> playerTemplate;
    // The master character ids the row shows, slot by slot; the presenter sets them.
    std::vector<std::int64_t> partyCharacterIds;
    // The figures made by the last Initialize, one per slot.
    std::vector<engine::Ref<engine::Node>> figures;

    // Makes the five figures again (those of an earlier call go). A slot past the end of the
    // id list, or whose id is 0, is hidden.
    void Initialize(ArenaHomePresenter* presenter, bool isPlayer);

    // The built-in skeleton of a unit figure.
    static std::string SkeletonDataPath(std::int64_t characterId);

    VORNEX_BIND_FIELDS(ArenaHomeCharactersController, playerTemplate)

private:
    static void ShowCharacter(engine::Node& figure, std::int64_t characterId);
};

}  // namespace Tarvik
