/*
 * Derives display texts, the tutorial check and the favorite character from the raw columns of the
 * account row.
 */
#include "game/data/user/UserBasicInfoEntity.h"

#include "framework/ext/ExNumber.h"
#include "game/data/master/MasterCharacterRepository.h"

namespace Tarvik {

// Compares by number with both ends included, so any state numbered between the two counts as
// tutorial.
bool UserBasicInfoEntity::IsTutorialState() const {
    auto state = static_cast<std::int32_t>(gameState);
    return state >= static_cast<std::int32_t>(::Tarvik::GameState::TutorialStart) &&
           state <= static_cast<std::int32_t>(::Tarvik::GameState::TutorialFinish);
}

std::string UserBasicInfoEntity::SexToString() const {
    // Any value other than 1, including 0, gives the second text.
    return sex == 1 ? "男性" : "女性";
}

std::string UserBasicInfoEntity::BirthDayToString() const {
    if (!birthday || birthday->empty()) return "";
    // A text that is no whole decimal number shows nothing rather than a made-up date.
    constexpr std::int32_t kNone = -1;
    auto n = Vornex::ExNumber::ToInt(*birthday, kNone);
    if (n < 0) return "";
    // The last two digits are the day: 1231 gives 12月31日 and 105 gives 1月5日, without padding or a
    // calendar check.
    return std::to_string(n / 100) + "月" + std::to_string(n % 100) + "日";
}

std::string UserBasicInfoEntity::StaminaToString() const {
    return std::to_string(stamina) + "/" + std::to_string(maxStamina);
}

std::shared_ptr<MasterCharacterEntity> UserBasicInfoEntity::MasterFavoriteCharacter() const {
    return MasterCharacterRepository::FindById(static_cast<std::int64_t>(favoriteCharaId));
}

}  // namespace Tarvik
