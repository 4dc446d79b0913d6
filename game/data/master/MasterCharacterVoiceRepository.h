// The master table of CharacterVoice rows, looked up by its columns.
#pragma once

#include <string>
#include "framework/random/IRandom.h"
#include "game/data/master/MasterCharacterVoiceEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterVoiceRepository final
    : public MasterRepositoryBase<MasterCharacterVoiceEntity, MasterCharacterVoiceRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_VOICE_COLUMNS)

    // Pickers: a clip drawn uniformly among the character's rows of the situation, from the
    // given source or the shared one; empty text when there is none.
    static std::string GetHomeVoiceNameByCharacterId(std::int64_t chacaterId,
                                                     Vornex::IRandom* random = nullptr);
    static std::string GetCafeVoiceNameByCharacterId(std::int64_t characterId,
                                                     Vornex::IRandom* random = nullptr);
    static std::string GetBattleVoiceNameByCharacterId(std::int64_t chacaterId,
                                                       VoiceCategoryType category,
                                                       Vornex::IRandom* random = nullptr);
    static std::string GetGrowthVoiceNameByCharacterId(std::int64_t chacaterId,
                                                       Vornex::IRandom* random = nullptr);
    static std::string GetForgeVoiceNameByCharacterId(std::int64_t chacaterId,
                                                      Vornex::IRandom* random = nullptr);
    static std::string GetJoinVoiceNameByCharacterId(std::int64_t chacaterId,
                                                     Vornex::IRandom* random = nullptr);
    // Home voices of today's date (server clock, month × 100 + day).
    static std::string GetBirthdayVoiceNameByCharacterId(std::int64_t chacaterId,
                                                         Vornex::IRandom* random = nullptr);
    static std::string GetPlayerBirthdayVoiceNameByCharacterId(std::int64_t chacaterId,
                                                               Vornex::IRandom* random = nullptr);
    static std::string GetEventVoiceNameByCharacterId(std::int64_t chacaterId,
                                                      Vornex::IRandom* random = nullptr);

private:
    static std::string Pick(const Predicate& test, Vornex::IRandom* random);

public:
};

}  // namespace Tarvik
