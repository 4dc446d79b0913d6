/*
 * Maps a result code to its dialog text or its identifier by expanding the shared table into
 * switch cases, so two rows with the same value would not compile here.
 */
#include "game/api/ResultCodeType.h"

namespace Tarvik {

std::string ResultCodeTypeExtensions::DialogMessage(ResultCodeType code) {
    switch (code) {
#define TARVIK_RESULT_CODE_TEXT(name, value, text) \
    case ResultCodeType::name:                     \
        return text;
        TARVIK_RESULT_CODES(TARVIK_RESULT_CODE_TEXT)
#undef TARVIK_RESULT_CODE_TEXT
    }
    return {};
}

std::string ResultCodeTypeExtensions::Name(ResultCodeType code) {
    switch (code) {
// #name turns the identifier into text: value 22 gives "GemNotEnough".
#define TARVIK_RESULT_CODE_NAME(name, value, text) \
    case ResultCodeType::name:                     \
        return #name;
        TARVIK_RESULT_CODES(TARVIK_RESULT_CODE_NAME)
#undef TARVIK_RESULT_CODE_NAME
    }
    return {};
}

}  // namespace Tarvik
