/*
 * Turns a sound name value into the clip name that the sound manager plays by. The result is a new
 * string on each call, with no state kept.
 */
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

std::string SoundNameEnumExtensions::ClipName(SoundNameEnum sound) {
    switch (sound) {
        case SoundNameEnum::SeStart001:
            return "se_start_001";
        case SoundNameEnum::SeOk001:
            return "se_ok_001";
        case SoundNameEnum::SeCancel001:
            return "se_cancel_001";
        case SoundNameEnum::SeOpen001:
            return "se_open_001";
        case SoundNameEnum::SeClose001:
            return "se_close_001";
        case SoundNameEnum::SeSales005:
            return "se_sales_005";
        case SoundNameEnum::BgmTitle001:
            return "bgm_title_001";
        case SoundNameEnum::BgmChapter001:
            return "bgm_chapter_001";
        case SoundNameEnum::BgmChapter002:
            return "bgm_chapter_002";
        case SoundNameEnum::BgmChapter003:
            return "bgm_chapter_003";
        case SoundNameEnum::BgmChapter004:
            return "bgm_chapter_004";
    }
    // Reached by a number cast to the enumeration that no case lists; the caller then gets an
    // empty name.
    return {};
}

}  // namespace Tarvik
