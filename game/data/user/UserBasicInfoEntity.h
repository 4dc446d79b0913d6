// The player's account row: ids, game state and stamina.
#pragma once

#include <cstdint>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class UserBasicInfoEntity : public Vornex::EntityBase<UserBasicInfoEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    std::int64_t UserId() const { return userId; }
    int GameState() const { return gameState; }
    // The tutorial states 100 to 108.
    bool IsTutorialState() const { return gameState >= 100 && gameState <= 108; }

    static const engine::FieldTable<UserBasicInfoEntity>& Fields() {
        static const engine::FieldTable<UserBasicInfoEntity> table{
            ENGINE_FIELD(UserBasicInfoEntity, id),
            ENGINE_FIELD(UserBasicInfoEntity, userId),
            ENGINE_FIELD(UserBasicInfoEntity, gameState),
            ENGINE_FIELD(UserBasicInfoEntity, stamina),
            ENGINE_FIELD(UserBasicInfoEntity, enable),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t userId = 0;
    int gameState = 0;
    int stamina = 0;
    bool enable = true;
};

}  // namespace Tarvik
