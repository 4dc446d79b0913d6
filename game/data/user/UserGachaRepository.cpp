#include "game/data/user/UserGachaRepository.h"

namespace Tarvik {

std::int32_t UserStepupGachaRepository::NextStep(std::int64_t gachaId) {
    auto row = FindByGachaId(gachaId);
    return (row ? row->Count() : 0) + 1;
}

}  // namespace Tarvik
