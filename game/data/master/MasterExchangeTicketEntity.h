// A row of the master ExchangeTicket table: a character an exchange-ticket item can be turned into.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_EXCHANGE_TICKET_COLUMNS(COL, DATE) \
    COL(std::int64_t, itemId, ItemId)                    \
    COL(std::int64_t, characterId, CharacterId)

namespace Tarvik {

class MasterExchangeTicketEntity final : public Vornex::EntityBase<MasterExchangeTicketEntity> {
    TARVIK_MASTER_ROW(MasterExchangeTicketEntity, TARVIK_MASTER_EXCHANGE_TICKET_COLUMNS, true)

    // The character the ticket turns into; null when no row has the id.
    std::shared_ptr<MasterCharacterEntity> MasterCharacter() const;
};

}  // namespace Tarvik
