/*
 * Carries out scenario rows, one operation per command. An operation reads its numbers from the
 * row's arguments, calls the manager in charge, plays the row's sound and ends by telling the tap
 * surface how the scenario goes on. The managers are reached through the engine on the same node,
 * and those tested for null are skipped when absent. Numbers are parsed before the stage is
 * touched, so a malformed one throws AdvRowError with the row not half done. The wait comes last
 * because NoWait moves the engine on from inside that call.
 */
#include "framework/scenario/TarvikAdvMessageReciever.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

#include "framework/scenario/SceneTransitionTweenAnim.h"
#include "framework/scenario/TarvikAdvAnimationManager.h"
#include "framework/scenario/TarvikAdvAudioManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvGraphicManager.h"
#include "framework/scenario/TarvikAdvImageEffectManager.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvMessageWindowManager.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"
#include "framework/scenario/TarvikAdvScreenEffectManager.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"

namespace Vornex::Scenario {

namespace {

// The spellings must match those TarvikAdvInputManager::SetIsReady compares with; any other text
// is logged there as unknown and waits for a tap.
const std::string kNoWait = "NoWait";
const std::string kInput = "Input";
const std::string kUntilTheEnd = "UntilTheEnd";

// Strips spaces only, not tabs or line ends. The result points into the caller's text and must not
// outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Arguments are counted from 1 in the message: index 0 holding abc reads arg1 "abc" where a number
// is needed, and an empty one reads arg1 is empty where a number is needed.
[[noreturn]] void BadArgument(int index, const std::string& text, const char* kind) {
    throw AdvRowError("arg" + std::to_string(index + 1) +
                      (text.empty() ? std::string(" is empty") : " \"" + text + "\"") + " where " +
                      kind + " is needed");
}

}  // namespace

void TarvikAdvMessageReciever::Awake() {
    engine = GetComponent<TarvikAdvEngine>();
}

// The lookup is dereferenced without a test, so the operations below rely on a TarvikAdvEngine on
// the same node.
TarvikAdvEngine& TarvikAdvMessageReciever::Engine() const {
    if (!engine) engine = GetComponent<TarvikAdvEngine>();  // added after this receiver
    return *engine;
}

// Spaces and a leading plus are removed first because std::from_chars accepts neither. The whole
// rest must then be used up: " +1.5 " gives 1.5, while "1.5s" stops at the s and throws, as do
// empty and out-of-range texts. An index beyond the arguments throws std::out_of_range from at
// instead.
float TarvikAdvMessageReciever::ToFloat(const AdvArgs& args, int index) {
    const std::string& text = args.at(static_cast<std::size_t>(index));
    std::string_view t = Trimmed(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        BadArgument(index, text, "a number");
    return value;
}

// Same rules as ToFloat, but for whole numbers: "2.0" is refused because parsing stops at the
// point.
int TarvikAdvMessageReciever::ToInt(const AdvArgs& args, int index) {
    const std::string& text = args.at(static_cast<std::size_t>(index));
    std::string_view t = Trimmed(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        BadArgument(index, text, "an integer");
    return value;
}

// With a tap surface, NoWait also ends in the engine's SetNext, called by SetIsReady. An operation
// should therefore have finished its own work before calling this.
void TarvikAdvMessageReciever::SetWaitType(const std::string& waitType) {
    if (auto* input = Engine().InputManager()) {
        input->SetIsReady(waitType);
    } else if (waitType == kNoWait) {
        Engine().SetNext();  // no tap surface: rows that do not wait still go on
    }
}

// An empty name means the row has no sound. Without an audio manager the host plays the clip, so
// row sounds do not depend on that component.
void TarvikAdvMessageReciever::PlayOneShotSE(const std::string& clipName) {
    if (clipName.empty()) return;
    if (auto* audio = Engine().AudioManager())
        audio->PlaySE(clipName);
    else
        Engine().Host().PlaySE(clipName);
}

// Gives the operations one signature; the bodies below use its parameter names a, target, sound
// and waitType directly.
#define VORNEX_ADV_OP_(name)                                                         \
    void TarvikAdvMessageReciever::name(const AdvArgs& a, const std::string& target, \
                                        const std::string& sound, const std::string& waitType)
// Marks the four parameters as used, so an operation may ignore some of them without a compiler
// warning.
#define VORNEX_ADV_UNUSED_ (void)a, (void)target, (void)sound, (void)waitType

// ---- text, flow and stage ----

VORNEX_ADV_OP_(StartScenario) {
    VORNEX_ADV_UNUSED_;
    if (auto* fade = Engine().TransitionAnim()) fade->PlayFadeOutAnimation(1.0f);
    // The columns have other roles in this row: the arguments list the layer and character pairs,
    // the target names the background and the sound is the music. The fade started above is not
    // waited for.
    if (auto* g = Engine().GraphicManager()) g->Initialize(a, target);
    if (auto* audio = Engine().AudioManager()) audio->PlayBGM(sound);
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(Text) {
    VORNEX_ADV_UNUSED_;
    // The face changes only when both ids are given. With "3" and an empty second argument it
    // stays as it was, and the 3 is not even parsed.
    if (!a[0].empty() && !a[1].empty()) {
        const int eye = ToInt(a, 0), mouth = ToInt(a, 1);
        if (auto* g = Engine().GraphicManager()) g->ChangeCharacterFace(eye, mouth, target);
    }
    Engine().ScenarioPlayer()->SetNext(target);
    PlayOneShotSE(sound);
    SetWaitType(kInput);
}

VORNEX_ADV_OP_(ResetText) {
    VORNEX_ADV_UNUSED_;
    Engine().ScenarioPlayer()->ResetText();
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(DisableInput) {
    VORNEX_ADV_UNUSED_;
    Engine().DisableInput();
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(ChangeBackground) {
    VORNEX_ADV_UNUSED_;
    auto* g = Engine().GraphicManager();
    // The second argument picks the kind of change: a duration there asks for the covered
    // transition and makes the three colour values after it required; when it is empty the picture
    // is swapped at once.
    if (!a[1].empty()) {
        const float duration = ToFloat(a, 1);
        const float r = ToFloat(a, 2), gr = ToFloat(a, 3), b = ToFloat(a, 4);
        if (g) g->ChangeBackgroundWithTransition(a[0], duration, r, gr, b);
        // The transition itself moves the engine on when its cover has gone, so taps stay closed
        // until then.
        SetWaitType(kUntilTheEnd);
    } else {
        if (g) g->ChangeBackgroundSprite(a[0]);
        // Its sound follows the rows it goes on to without waiting.
        if (!sound.empty())
            Engine().AfterTheRowsItGoesOnTo(
                [self = engine::Ref<TarvikAdvMessageReciever>(this), sound] {
                    // The callback can run after this receiver is gone, hence the Ref test; the
                    // sound name is captured by copy for the same reason.
                    if (self) self->PlayOneShotSE(sound);
                });
        // Must follow the registration above: this call moves the engine on, and a callback added
        // afterwards would come too late for the rows it passes through.
        SetWaitType(kNoWait);
        // Leaves before the shared sound call at the end, which would play the clip a second time.
        return;
    }
    PlayOneShotSE(sound);
}

VORNEX_ADV_OP_(EndScenario) {
    VORNEX_ADV_UNUSED_;
    IAdvHost& host = Engine().Host();
    // Any text in the first argument lets the music play on past the end of the scenario.
    if (a[0].empty()) host.StopBGM();
    // Volume rows may have changed the music level, so the player's own setting is put back before
    // the sequence ends.
    host.SetMusicVolume(host.PlayerMusicVolume());
    Engine().ScenarioPlayer()->EndSequence();
}

VORNEX_ADV_OP_(Selection) {
    VORNEX_ADV_UNUSED_;
    if (auto* s = Engine().SelectionManager()) s->GenerateSelectionCommand(a);
    PlayOneShotSE(sound);
    // Closes the tap gate, so a tap beside the choices cannot step past them.
    SetWaitType(kUntilTheEnd);
}

VORNEX_ADV_OP_(JumpScenario) {
    VORNEX_ADV_UNUSED_;
    // Sets no wait and plays no sound; how the scenario goes on is left to the player's jump.
    Engine().ScenarioPlayer()->JumpScenario(a[0]);
}

VORNEX_ADV_OP_(ChangeFace) {
    VORNEX_ADV_UNUSED_;
    // Unlike in Text, both ids are required here: an empty one throws before the face or the sound
    // is touched.
    const int eye = ToInt(a, 0), mouth = ToInt(a, 1);
    if (auto* g = Engine().GraphicManager()) g->ChangeCharacterFace(eye, mouth, target);
    PlayOneShotSE(sound);
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(AddCharacter) {
    VORNEX_ADV_UNUSED_;
    // The last argument is the visibility: an empty second argument adds the character shown, and
    // any text at all, even "false", adds it hidden.
    if (auto* g = Engine().GraphicManager()) g->AddCharacter(target, a[0], a[1].empty());
    PlayOneShotSE(sound);
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(AddCharacterWithFade) {
    VORNEX_ADV_UNUSED_;
    const float duration = ToFloat(a, 1), delay = ToFloat(a, 2);
    // Added hidden, then handed to the animation manager for showing and fading in. The order
    // matters because Show and FadeIn address the character by name, so it should be on the stage
    // first.
    if (auto* g = Engine().GraphicManager()) g->AddCharacter(target, a[0], false);
    if (auto* anim = Engine().AnimationManager()) {
        anim->Show(target);
        anim->FadeIn(target, duration, delay, a[3]);
    }
    PlayOneShotSE(sound);
    // The row's own wait applies, so with NoWait the next rows run while the fade is still going.
    SetWaitType(waitType);
}

VORNEX_ADV_OP_(AddCharacterWithChangeFace) {
    VORNEX_ADV_UNUSED_;
    const int eye = ToInt(a, 1), mouth = ToInt(a, 2);
    if (auto* g = Engine().GraphicManager()) {
        g->AddCharacter(target, a[0], true);
        // The face is set by character name, so it has to follow the call that puts the character
        // on its layer.
        g->ChangeCharacterFace(eye, mouth, target);
    }
    PlayOneShotSE(sound);
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(AddCharacterWithFadeAndChangeFace) {
    VORNEX_ADV_UNUSED_;
    // The arguments run layer, eye, mouth, duration, delay and the text handed to the fade, so the
    // fade values sit two places later than in AddCharacterWithFade.
    const int eye = ToInt(a, 1), mouth = ToInt(a, 2);
    const float duration = ToFloat(a, 3), delay = ToFloat(a, 4);
    if (auto* g = Engine().GraphicManager()) {
        g->AddCharacter(target, a[0], false);
        if (auto* anim = Engine().AnimationManager()) anim->Show(target);
        g->ChangeCharacterFace(eye, mouth, target);
    }
    // Started after the face is set, so the character fades in already wearing it.
    if (auto* anim = Engine().AnimationManager()) anim->FadeIn(target, duration, delay, a[5]);
    PlayOneShotSE(sound);
    SetWaitType(waitType);
}

VORNEX_ADV_OP_(RemoveCharacter) {
    VORNEX_ADV_UNUSED_;
    if (auto* g = Engine().GraphicManager()) g->RemoveCharacter(target, a[0]);
    PlayOneShotSE(sound);
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(RemoveCharacterWithFade) {
    VORNEX_ADV_UNUSED_;
    const float duration = ToFloat(a, 1), delay = ToFloat(a, 2);
    if (auto* anim = Engine().AnimationManager()) {
        // The removal runs at the end of the fade, after this call has returned. It therefore
        // holds copies of the two names instead of references to the row, and a Ref that shows
        // whether the graphic manager still exists.
        engine::Ref<TarvikAdvGraphicManager> g = Engine().GraphicManager();
        std::string name = target, layer = a[0];
        anim->FadeOut(target, duration, delay, a[3], [g, name, layer] {
            if (g) g->RemoveCharacter(name, layer);
        });
    }
    PlayOneShotSE(sound);
    SetWaitType(waitType);
}

// ---- character tweens: the row's own wait ----

VORNEX_ADV_OP_(MoveTo) {
    VORNEX_ADV_UNUSED_;
    // Braces evaluate their values from left to right, so with several bad coordinates the first
    // is the one reported: a bad second value is named as arg2.
    const engine::Vector3 to{ToFloat(a, 0), ToFloat(a, 1), ToFloat(a, 2)};
    const float duration = ToFloat(a, 3), delay = ToFloat(a, 4);
    if (auto* anim = Engine().AnimationManager()) anim->MoveTo(target, to, duration, delay, a[5]);
    PlayOneShotSE(sound);
    SetWaitType(waitType);
}

VORNEX_ADV_OP_(MoveBy) {
    VORNEX_ADV_UNUSED_;
    const engine::Vector3 by{ToFloat(a, 0), ToFloat(a, 1), ToFloat(a, 2)};
    const float duration = ToFloat(a, 3), delay = ToFloat(a, 4);
    if (auto* anim = Engine().AnimationManager()) anim->MoveBy(target, by, duration, delay, a[5]);
    PlayOneShotSE(sound);
    SetWaitType(waitType);
}

// Arguments are value, duration, delay and a text passed on unread. The numbers are parsed before
// the manager is looked up, so a malformed row is reported even on a stage without an animation
// manager.
#define VORNEX_ADV_AXIS_(name, method, axis)                                                \
    VORNEX_ADV_OP_(name) {                                                                  \
        VORNEX_ADV_UNUSED_;                                                                 \
        const float value = ToFloat(a, 0), duration = ToFloat(a, 1), delay = ToFloat(a, 2); \
        if (auto* anim = Engine().AnimationManager())                                       \
            anim->method(target, axis, value, duration, delay, a[3]);                       \
        PlayOneShotSE(sound);                                                               \
        SetWaitType(waitType);                                                              \
    }
// The last value is the axis index, 0 for x, 1 for y and 2 for z: MoveYBy becomes a MoveAxisBy
// call with axis 1.
VORNEX_ADV_AXIS_(MoveXTo, MoveAxisTo, 0)
VORNEX_ADV_AXIS_(MoveXBy, MoveAxisBy, 0)
VORNEX_ADV_AXIS_(MoveYTo, MoveAxisTo, 1)
VORNEX_ADV_AXIS_(MoveYBy, MoveAxisBy, 1)
VORNEX_ADV_AXIS_(MoveZTo, MoveAxisTo, 2)
VORNEX_ADV_AXIS_(MoveZBy, MoveAxisBy, 2)
#undef VORNEX_ADV_AXIS_

#define VORNEX_ADV_VALUE_(name, method)                                                     \
    VORNEX_ADV_OP_(name) {                                                                  \
        VORNEX_ADV_UNUSED_;                                                                 \
        const float value = ToFloat(a, 0), duration = ToFloat(a, 1), delay = ToFloat(a, 2); \
        if (auto* anim = Engine().AnimationManager())                                       \
            anim->method(target, value, duration, delay, a[3]);                             \
        PlayOneShotSE(sound);                                                               \
        SetWaitType(waitType);                                                              \
    }
VORNEX_ADV_VALUE_(Jump, Jump)
VORNEX_ADV_VALUE_(ScaleTo, ScaleTo)
VORNEX_ADV_VALUE_(ScaleBy, ScaleBy)
VORNEX_ADV_VALUE_(RotateTo, RotateZTo)
VORNEX_ADV_VALUE_(RotateBy, RotateZBy)
VORNEX_ADV_VALUE_(FadeTo, FadeTo)
VORNEX_ADV_VALUE_(FadeBy, FadeBy)
#undef VORNEX_ADV_VALUE_

VORNEX_ADV_OP_(Show) {
    VORNEX_ADV_UNUSED_;
    if (auto* anim = Engine().AnimationManager()) anim->Show(target);
    PlayOneShotSE(sound);
    // Nothing here takes time, so the row's own wait type is ignored and the next row follows at
    // once. Hide does the same.
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(Hide) {
    VORNEX_ADV_UNUSED_;
    if (auto* anim = Engine().AnimationManager()) anim->Hide(target);
    PlayOneShotSE(sound);
    SetWaitType(kNoWait);
}

// Nothing on the stage and no tween: only the sound and the row's wait.
VORNEX_ADV_OP_(FadeIn) {
    VORNEX_ADV_UNUSED_;
    PlayOneShotSE(sound);
    SetWaitType(waitType);
}

// As with FadeIn, the arguments are not parsed, so empty or malformed numbers do not stop the row.
VORNEX_ADV_OP_(FadeOut) {
    VORNEX_ADV_UNUSED_;
    PlayOneShotSE(sound);
    SetWaitType(waitType);
}

VORNEX_ADV_OP_(Wait) {
    VORNEX_ADV_UNUSED_;
    const float seconds = ToFloat(a, 0);
    if (auto* anim = Engine().AnimationManager()) anim->Wait(seconds);
    // Keeps taps from cutting the pause short; the animation manager's timed wait is what it is
    // left to.
    SetWaitType(kUntilTheEnd);
}

// ---- screen and image effects ----

#define VORNEX_ADV_FADE_(name, method)                                                    \
    VORNEX_ADV_OP_(name) {                                                                \
        VORNEX_ADV_UNUSED_;                                                               \
        const float duration = ToFloat(a, 0), delay = ToFloat(a, 1);                      \
        if (auto* fx = Engine().ScreenEffectManager()) fx->method(duration, delay, a[2]); \
        PlayOneShotSE(sound);                                                             \
        SetWaitType(waitType);                                                            \
    }
VORNEX_ADV_FADE_(ScreenBlackFadeIn, PlayBlackFadeInAnimation)
VORNEX_ADV_FADE_(ScreenWhiteFadeIn, PlayWhiteFadeInAnimation)
VORNEX_ADV_FADE_(ScreenFadeOut, PlayFadeOutAnimation)
#undef VORNEX_ADV_FADE_

VORNEX_ADV_OP_(ScreenShake) {
    VORNEX_ADV_UNUSED_;
    const float duration = ToFloat(a, 0), strength = ToFloat(a, 1);
    // The one value here that must be whole: "10" is accepted, "10.5" throws, while the others
    // take either form.
    const int vibrato = ToInt(a, 2);
    const float randomness = ToFloat(a, 3), delay = ToFloat(a, 4);
    if (auto* fx = Engine().ScreenEffectManager())
        fx->PlayShakeAnimation(duration, strength, vibrato, randomness, delay, a[5]);
    PlayOneShotSE(sound);
    SetWaitType(waitType);
}

// These rows have no delay: the arguments are duration, size and time. In the ping-pong form below
// a delay comes second and pushes size and time one place on, so the two kinds of row cannot share
// a layout.
#define VORNEX_ADV_SLIT_(name, method)                                                        \
    VORNEX_ADV_OP_(name) {                                                                    \
        VORNEX_ADV_UNUSED_;                                                                   \
        const float duration = ToFloat(a, 0), size = ToFloat(a, 1), time = ToFloat(a, 2);     \
        if (auto* fx = Engine().ScreenImageEffectManager()) fx->method(duration, size, time); \
        PlayOneShotSE(sound);                                                                 \
        SetWaitType(waitType);                                                                \
    }
VORNEX_ADV_SLIT_(ScreenSlitHorizontalOn, CreateSlitHorizontalEffectOn)
VORNEX_ADV_SLIT_(ScreenSlitHorizontalOff, CreateSlitHorizontalEffectOff)
VORNEX_ADV_SLIT_(ScreenSlitVerticalOn, CreateSlitVerticalEffectOn)
VORNEX_ADV_SLIT_(ScreenSlitVerticalOff, CreateSlitVerticalEffectOff)
#undef VORNEX_ADV_SLIT_

#define VORNEX_ADV_SLIT_PINGPONG_(name, method)                      \
    VORNEX_ADV_OP_(name) {                                           \
        VORNEX_ADV_UNUSED_;                                          \
        const float duration = ToFloat(a, 0), delay = ToFloat(a, 1); \
        const float size = ToFloat(a, 2), time = ToFloat(a, 3);      \
        if (auto* fx = Engine().ScreenImageEffectManager())          \
            fx->method(duration, delay, size, time, target);         \
        PlayOneShotSE(sound);                                        \
        SetWaitType(waitType);                                       \
    }
VORNEX_ADV_SLIT_PINGPONG_(ScreenSlitHorizontalPingPong, CreateSlitHorizontalEffectPingPong)
VORNEX_ADV_SLIT_PINGPONG_(ScreenSlitVerticalPingPong, CreateSlitVerticalEffectPingPong)
#undef VORNEX_ADV_SLIT_PINGPONG_

#define VORNEX_ADV_HOLE_(name, method)                                                    \
    VORNEX_ADV_OP_(name) {                                                                \
        VORNEX_ADV_UNUSED_;                                                               \
        const engine::Vector2 centre{ToFloat(a, 0), ToFloat(a, 1)};                       \
        const float duration = ToFloat(a, 2), size = ToFloat(a, 3), time = ToFloat(a, 4); \
        if (auto* fx = Engine().ScreenImageEffectManager())                               \
            fx->method(centre, duration, size, time);                                     \
        PlayOneShotSE(sound);                                                             \
        SetWaitType(waitType);                                                            \
    }
VORNEX_ADV_HOLE_(ScreenHoleOn, CreateHoleEffectOn)
VORNEX_ADV_HOLE_(ScreenHoleOff, CreateHoleEffectOff)
#undef VORNEX_ADV_HOLE_

VORNEX_ADV_OP_(ScreenHolePingPong) {
    // Arguments are centre x and y, duration, delay, size and time. The target column holds the
    // background name for the swap, not a character.
    VORNEX_ADV_UNUSED_;
    const engine::Vector2 centre{ToFloat(a, 0), ToFloat(a, 1)};
    const float duration = ToFloat(a, 2), delay = ToFloat(a, 3);
    const float size = ToFloat(a, 4), time = ToFloat(a, 5);
    if (auto* fx = Engine().ScreenImageEffectManager())
        fx->CreateHoleEffectPingPong(centre, duration, delay, size, time, target);
    PlayOneShotSE(sound);
    SetWaitType(waitType);
}

// ---- message window and sound: no row sound ----

VORNEX_ADV_OP_(ChangeMessageWindow) {
    VORNEX_ADV_UNUSED_;
    if (auto* w = Engine().MessageWindowManager()) w->ChangeMessageWindow(a[0]);
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(PlayBGM) {
    VORNEX_ADV_UNUSED_;
    // For this row and the two Play rows below, the sound column is the main argument and goes
    // straight to the audio manager, not through PlayOneShotSE.
    if (auto* audio = Engine().AudioManager()) audio->PlayBGM(sound);
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(PlaySE) {
    VORNEX_ADV_UNUSED_;
    if (auto* audio = Engine().AudioManager()) audio->PlaySE(sound);
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(PlayVoice) {
    VORNEX_ADV_UNUSED_;
    if (auto* audio = Engine().AudioManager()) audio->PlayVoice(sound);
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(StopBGM) {
    VORNEX_ADV_UNUSED_;
    // The stop rows call the host directly, so they work without an audio manager.
    Engine().Host().StopBGM();
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(StopSE) {
    VORNEX_ADV_UNUSED_;
    Engine().Host().StopAllSE();
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(StopVoice) {
    VORNEX_ADV_UNUSED_;
    Engine().Host().StopAllVoice();
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(StopAllSound) {
    VORNEX_ADV_UNUSED_;
    // Music, effects and voices are stopped by separate host calls, so silence needs all three.
    IAdvHost& host = Engine().Host();
    host.StopBGM();
    host.StopAllSE();
    host.StopAllVoice();
    SetWaitType(kNoWait);
}

VORNEX_ADV_OP_(FadeToBGMVolume) {
    VORNEX_ADV_UNUSED_;
    // Duration comes first and level second: "2" and "0.5" ask for level 0.5 over a duration of 2.
    // The numbers are checked even when there is no audio manager.
    const float duration = ToFloat(a, 0), level = ToFloat(a, 1);
    if (auto* audio = Engine().AudioManager()) audio->FadeToBGMVolume(duration, level);
    SetWaitType(kUntilTheEnd);
}

VORNEX_ADV_OP_(SetBGMVolume) {
    VORNEX_ADV_UNUSED_;
    // The level set here lasts beyond the row; EndScenario puts the player's own music volume
    // back.
    const float level = ToFloat(a, 0);
    if (auto* audio = Engine().AudioManager()) audio->SetVolume(level);
    SetWaitType(kNoWait);
}

#undef VORNEX_ADV_UNUSED_
#undef VORNEX_ADV_OP_

}  // namespace Vornex::Scenario
