// The vocabulary of scenario rows: each value's name is the row's command text.
#pragma once

#include <optional>
#include <string_view>

// X(name, value), in value order.
#define VORNEX_ADV_COMMANDS(X)               \
    X(StartScenario, 0)                      \
    X(Text, 1)                               \
    X(ResetText, 2)                          \
    X(DisableInput, 3)                       \
    X(ChangeBackground, 4)                   \
    X(EndScenario, 5)                        \
    X(Selection, 6)                          \
    X(JumpScenario, 7)                       \
    X(ChangeFace, 8)                         \
    X(AddCharacter, 9)                       \
    X(AddCharacterWithFade, 10)              \
    X(AddCharacterWithChangeFace, 11)        \
    X(AddCharacterWithFadeAndChangeFace, 12) \
    X(RemoveCharacter, 13)                   \
    X(RemoveCharacterWithFade, 14)           \
    X(MoveTo, 15)                            \
    X(MoveBy, 16)                            \
    X(MoveXTo, 17)                           \
    X(MoveXBy, 18)                           \
    X(MoveYTo, 19)                           \
    X(MoveYBy, 20)                           \
    X(MoveZTo, 21)                           \
    X(MoveZBy, 22)                           \
    X(Jump, 23)                              \
    X(ScaleTo, 24)                           \
    X(ScaleBy, 25)                           \
    X(RotateTo, 26)                          \
    X(RotateBy, 27)                          \
    X(Show, 28)                              \
    X(Hide, 29)                              \
    X(FadeTo, 30)                            \
    X(FadeBy, 31)                            \
    X(FadeIn, 32)                            \
    X(FadeOut, 33)                           \
    X(Wait, 34)                              \
    X(ScreenBlackFadeIn, 35)                 \
    X(ScreenWhiteFadeIn, 36)                 \
    X(ScreenFadeOut, 37)                     \
    X(ScreenShake, 38)                       \
    X(ScreenSlitHorizontalOn, 39)            \
    X(ScreenSlitHorizontalOff, 40)           \
    X(ScreenSlitHorizontalPingPong, 41)      \
    X(ScreenSlitVerticalOn, 42)              \
    X(ScreenSlitVerticalOff, 43)             \
    X(ScreenSlitVerticalPingPong, 44)        \
    X(ScreenHoleOn, 45)                      \
    X(ScreenHoleOff, 46)                     \
    X(ScreenHolePingPong, 47)                \
    X(ChangeMessageWindow, 48)               \
    X(PlayBGM, 49)                           \
    X(PlaySE, 50)                            \
    X(PlayVoice, 51)                         \
    X(StopBGM, 52)                           \
    X(StopSE, 53)                            \
    X(StopVoice, 54)                         \
    X(StopAllSound, 55)                      \
    X(FadeToBGMVolume, 56)                   \
    X(SetBGMVolume, 57)

namespace Vornex::Scenario {

// The enumerators come from the macro list, so a new command is added there and kAdvCommandCount
// is raised with it. Values have to run from 0 without gaps, in list order: Parse casts a name's
// position in the list to this type, and NameOf uses the value as that position. If a value were
// skipped, the names after it would no longer match their values.
enum class TarvikAdvCommandType {
#define VORNEX_ADV_COMMAND_VALUE_(name, value) name = value,
    VORNEX_ADV_COMMANDS(VORNEX_ADV_COMMAND_VALUE_)
#undef VORNEX_ADV_COMMAND_VALUE_
};

// Has to equal the number of entries in the macro list, because it sizes the name table. A smaller
// number does not compile, as the table gets too many initializers. A larger one does, but leaves
// empty names at the end: with 59, Parse would accept an empty command text and return 58.
inline constexpr int kAdvCommandCount = 58;

// Holds no state of its own; both functions are static and work on tables built from the macro
// list.
class TarvikAdvCommandTypeExtensions {
public:
    // The value whose name equals the text exactly (case-sensitive), or none.
    static std::optional<TarvikAdvCommandType> Parse(std::string_view commandName);
    // Gives an empty view for a value outside 0 to 57. The views point at string literals, so they
    // stay valid for the whole run.
    static std::string_view NameOf(TarvikAdvCommandType type);
};

}  // namespace Vornex::Scenario
