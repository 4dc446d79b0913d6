// The master table of ExchangeTicket rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterExchangeTicketEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterExchangeTicketRepository final
    : public MasterRepositoryBase<MasterExchangeTicketEntity, MasterExchangeTicketRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_EXCHANGE_TICKET_COLUMNS)
};

}  // namespace Tarvik
