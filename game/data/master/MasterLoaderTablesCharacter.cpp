// The master loader's entries of the character, chapter and challenge tables.
#include "game/data/master/MasterLoaderTablesCharacter.h"

#include "game/data/master/MasterLoaderTable.h"

namespace Tarvik {

TARVIK_MASTER_CHARACTER_TABLES(TARVIK_MASTER_LOADER_TABLE)

}  // namespace Tarvik
