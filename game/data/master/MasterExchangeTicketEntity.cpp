/*
 * Turns the ticket's stored characterId into the character row, searching the character table on
 * each call.
 */
#include "game/data/master/MasterExchangeTicketEntity.h"

#include "game/data/master/MasterCharacterRepository.h"

namespace Tarvik {

std::shared_ptr<MasterCharacterEntity> MasterExchangeTicketEntity::MasterCharacter() const {
    return MasterCharacterRepository::FindById(characterId);
}

}  // namespace Tarvik
