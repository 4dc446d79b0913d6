// The sound-name enumeration and the clip name of each value.
#pragma once

#include <string>

#include "framework/ext/EnumList.h"

#define TARVIK_SOUND_NAME_ENUM_VALUES(X) \
    X(SeStart001, 0)                     \
    X(SeOk001, 1)                        \
    X(SeCancel001, 2)                    \
    X(SeOpen001, 3)                      \
    X(SeClose001, 4)                     \
    X(SeSales005, 102)                   \
    X(BgmTitle001, 119)                  \
    X(BgmChapter001, 141)                \
    X(BgmChapter002, 142)                \
    X(BgmChapter003, 143)                \
    X(BgmChapter004, 144)

namespace Tarvik {

VORNEX_LIST_ENUM(SoundNameEnum, TARVIK_SOUND_NAME_ENUM_VALUES)

class SoundNameEnumExtensions {
public:
    SoundNameEnumExtensions() = delete;

    // The clip name of the value ("se_ok_001"); empty for a value without a clip.
    static std::string ClipName(SoundNameEnum sound);
};

}  // namespace Tarvik
