#include "tests/support/world/ArenaHandlers.h"

#include "engine/json/Json.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;

// The rivals as the world holds them (id, name, field and stored party); no table takes them.
Reply GetArenaRivalList(const Call&, engine::JsonDict& world) {
    engine::JsonList rivals;
    if (auto* list = world.Find("arenaRivals"); list && list->IsList())
        rivals = *Copy(*list).AsList();
    engine::JsonDict result = Answer(world, {});
    result.Set("arenaRivalList", std::move(rivals));
    return Ok(std::move(result));
}

}  // namespace

void RegisterArenaHandlers(FakeGameServer& server) {
    server.Handle("GetArenaRivalList", GetArenaRivalList);
}

}  // namespace tarvik_test
