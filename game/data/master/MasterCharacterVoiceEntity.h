// A row of the master character voices: one voice clip and the situation it belongs to.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/VoiceCategoryType.h"

// Declares the columns of a voice row once, and the row macro expands that list into the fields,
// their readers, the field table and the column descriptors, with id placed first and enable last.
// The enum type is written with its full namespace because the reader of the same name hides it
// inside the class.
#define TARVIK_MASTER_CHARACTER_VOICE_COLUMNS(COL, DATE)                   \
    COL(std::int64_t, characterId, CharacterId)                            \
    COL(std::optional<std::string>, voiceFileName, VoiceFileName)          \
    COL(std::int32_t, voiceOpenTypeId, VoiceOpenTypeId)                    \
    COL(std::int32_t, openDay, OpenDay)                                    \
    COL(::Tarvik::VoiceCategoryType, voiceCategoryType, VoiceCategoryType) \
    COL(std::optional<std::string>, voiceName, VoiceName)                  \
    COL(bool, isShow, IsShow)

namespace Tarvik {

class MasterCharacterVoiceEntity final : public Vornex::EntityBase<MasterCharacterVoiceEntity> {
    // The last argument makes a row start enabled until its own enable value is read.
    TARVIK_MASTER_ROW(MasterCharacterVoiceEntity, TARVIK_MASTER_CHARACTER_VOICE_COLUMNS, true)
};

}  // namespace Tarvik
