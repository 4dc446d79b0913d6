/*
 * Builds the scripted walks through the album, the profile, the settings, the transfer code, the
 * arena home and the title's take-over, each returned as a TourStep holding a list of moves.
 * Building a step taps nothing: the lambdas look their presenters up when polled, so a screen need
 * not exist beforehand. The usual pattern is to note a value, act on the screen, wait with
 * OnScreen, then compare the user's record or the device's settings with the note. Notes travel
 * between moves in context.noted, so the move that writes a key must stand before the one that
 * reads it. The waiting lambdas also need phase, frames and counter at zero when their move
 * begins.
 */
#include "app/TourModeSteps.h"

#include "app/TourMoves.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/InputField.h"
#include "game/album/AlbumCharacterListPresenters.h"
#include "game/album/AlbumMenuPresenters.h"
#include "game/album/AlbumStoryPresenters.h"
#include "game/album/detail/AlbumCharacterUnitDetailPresenter.h"
#include "game/album/detail/AlbumDetailVoiceViewPresenter.h"
#include "game/album/detail/AlbumPreviewPresenter.h"
#include "game/arena/ArenaHomePresenter.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/home/HomePresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/OtherPresenter.h"
#include "game/profile/settings/OtherSettingPops.h"
#include "game/profile/settings/VolumeSlider.h"
#include "game/profile/transfer/CommonTitleMigrationPresenter.h"
#include "game/profile/transfer/OtherMigrationPop01Presenter.h"
#include "game/profile/transfer/OtherMigrationPop02Presenter.h"
#include "game/profile/userinfo/PlayerInfoBirthdayPresenter.h"
#include "game/profile/userinfo/PlayerInfoFavouriteListPresenter.h"
#include "game/profile/userinfo/PlayerInfoNamePresenter.h"
#include "game/profile/userinfo/PlayerInfoPresenter.h"
#include "game/profile/userinfo/PlayerInfoSymbolPresenter.h"
#include "game/profile/userinfo/SymbolCellPresenter.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/levels/title/TitlePresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/unit/UnitGridCellView.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"
#include "game/tutorial/TutorialFastPopupPresenter.h"

namespace tarvik_app {

namespace {

using namespace tour;

// Cast to int because Answer compares it with the Id of each dialog button.
constexpr int kYes = static_cast<int>(Vornex::AlertButtonType::Yes);
// The two names the tour gives the player in turn, so each tour changes it.
constexpr const char* kNames[] = {"ツアー陰陽師", "巡り陰陽師"};
// A swipe over a wheel that turns it a page.
constexpr float kSwipePixels = 60.0f;

// A button of the presenter of that type wherever it stands (a pop-up included).
template <class P>
TourMove TapOf(const std::string& name, engine::Ref<engine::Button> P::*field) {
    // The member pointer is applied only when TapButton asks for the button, and the presenter is
    // looked up anew each time. While no such presenter is found the result is null, which
    // TapButton treats as not shown yet, so the move waits instead of failing.
    return TapButton(name, [field]() -> engine::Button* {
        P* p = Found<P>();
        return p ? (p->*field).Get() : nullptr;
    });
}

// Read afresh on each call, so a check made after a change sees the current record. The result can
// be null, and callers test it before use.
std::shared_ptr<Tarvik::UserBasicInfoEntity> User() {
    return Tarvik::UserBasicInfoRepository::GetCurrentUser();
}

// Counts rows marked seen; rows that are null or not yet seen add nothing, so an empty table gives
// 0.
std::int64_t SeenUnits() {
    std::int64_t seen = 0;
    for (const auto& row : Tarvik::UserCharacterAlbumRepository::FindAll())
        if (row && row->IsSeen()) ++seen;
    return seen;
}

// Turns the stored text into a number so it can be compared with a composed day: "0510" and "510"
// both give 510. No user or no birthday gives 0, a value no real month and day compose to.
std::int64_t Birthday() {
    auto user = User();
    return user && user->Birthday() ? std::stoll(*user->Birthday()) : 0;
}

}  // namespace

// Goes through the unit collection first and the story replay second. Both start from the
// AlbumCategory page, so the first part has to come back to it before buttonScenario can be
// tapped.
TourStep AlbumStep() {
    TourStep step{"album", "Home", {}, {}};
    auto& m = step.moves;
    // Must be taken before an icon is opened, since the later check compares the count with this
    // one.
    m.push_back(Note("seen", SeenUnits));
    m.push_back(HeaderOther());
    m.push_back(OnScreen("Other"));
    m.push_back(TapOf("albumButton", &Tarvik::OtherPresenter::albumButton));
    m.push_back(OnScreen("AlbumCategory"));
    // The unit collection: an icon not yet seen tapped (its mark goes), else a known one.
    m.push_back(TapOf("buttonUnit", &Tarvik::AlbumCategoryPresenter::buttonUnit));
    m.push_back(OnScreen("AlbumUnitChrList"));
    // One pass serves both wishes: an icon with a visible new mark is returned at once, while the
    // first known icon is only remembered. With icons known-old, known-new, known-old the second
    // is tapped; with no new mark, the first. A missing list gives an empty vector and so null,
    // and the move waits.
    m.push_back(TapButton("a unit's icon, one not seen first", [] {
        auto* list = Found<Tarvik::AlbumUnitCharacterListPresenter>();
        engine::Button* known = nullptr;
        for (const auto& icon :
             list ? list->Icons()
                  : std::vector<engine::Ref<Tarvik::AlbumUnitCharacterIconPresenter>>{}) {
            if (!icon || !icon->IsKnown() || !icon->characterIconButton) continue;
            // The mark object can exist on an icon and be hidden, so its being active decides, not
            // its presence.
            if (icon->newMark && icon->newMark->ActiveInHierarchy())
                return icon->characterIconButton.Get();
            if (!known) known = icon->characterIconButton.Get();
        }
        return known;
    }));
    m.push_back(OnScreen("AlbumDetailCharacter_Unit"));
    // Its motions stepped, its voice tab opened and a voice played, its illustration shown.
    m.push_back(Note("motion", [] {
        // Notes -1 when the detail is not found, so the lookup never goes through a null pointer.
        auto* detail = Found<Tarvik::AlbumCharacterUnitDetailPresenter>();
        return detail ? detail->AnimationIndex() : -1;
    }));
    m.push_back(TapOf("changeAnimationButton",
                      &Tarvik::AlbumCharacterUnitDetailPresenter::changeAnimationButton));
    // Compared once, right after the tap has played out. Only a difference from the noted index
    // counts, not a step of exactly one, so a wrap from the last motion to the first passes too. A
    // missing detail fails.
    m.push_back(Check("the next motion plays", [](TourContext& context) {
        auto* detail = Found<Tarvik::AlbumCharacterUnitDetailPresenter>();
        return detail && detail->AnimationIndex() != context.noted["motion"]
                   ? std::string()
                   : std::string("the motion did not change");
    }));
    m.push_back(TapOf("voiceButton", &Tarvik::AlbumCharacterUnitDetailPresenter::voiceButton));
    // Phase 0 looks for a voice to tap, and phase 1 waits for that tap to play out. A unit without
    // voices ends the move through its empty text, with no tap made.
    m.push_back(Until(
        "the first voice played, when the unit has voices",
        [](TourContext& context, std::string& why) {
            auto* detail = Found<Tarvik::AlbumCharacterUnitDetailPresenter>();
            auto* voices = detail ? detail->albumDetailVoiceViewPresenter.Get() : nullptr;
            // Tested before anything else, so that once the tap is queued the move no longer
            // depends on the voice tab still being shown.
            if (context.phase == 1)
                return context.input->IsIdle() ? MoveResult::Done : MoveResult::Wait;
            why = "the voice tab is not shown";
            // The order of the tests matters: frames goes up only on polls where the tab is shown.
            // The cells are therefore first read on the tenth such poll, which gives the list time
            // to fill.
            if (!voices || !voices->GetNode()->ActiveInHierarchy() || ++context.frames < 10)
                return MoveResult::Wait;
            for (const auto& cell : voices->Cells())
                if (cell && cell->playVoiceButton && cell->GetNode()->ActiveInHierarchy()) {
                    // TapIfReady can refuse, for instance during a fade or under a cover. The
                    // phase then stays 0 and the next poll tries again.
                    if (TapIfReady(context, cell->playVoiceButton->GetNode())) context.phase = 1;
                    return MoveResult::Wait;
                }
            // Reached only when no shown cell has a play button. Without the empty text the list
            // may still be filling, so the move goes on waiting.
            return voices->emptyText && voices->emptyText->ActiveInHierarchy() ? MoveResult::Done
                                                                               : MoveResult::Wait;
        },
        3000));
    m.push_back(TapOf("previewButton", &Tarvik::AlbumCharacterUnitDetailPresenter::previewButton));
    m.push_back(OnScreen("AlbumPreview"));
    // A plain tap closes the illustration.
    m.push_back(Until(
        "tap the illustration",
        [](TourContext& context, std::string&) {
            if (context.phase == 1)
                return context.input->IsIdle() ? MoveResult::Done : MoveResult::Wait;
            auto* preview = Found<Tarvik::AlbumPreviewPresenter>();
            // Here too the count is last in the condition, so only polls with the preview found
            // and input ready add to the ten.
            if (!preview || !InputReady(context) || ++context.frames < 10) return MoveResult::Wait;
            // The tap goes to the presenter's own node, as the whole illustration takes it and no
            // button is involved.
            context.input->Tap(*preview->GetNode());
            context.phase = 1;
            return MoveResult::Wait;
        },
        600));
    m.push_back(OnScreen("AlbumDetailCharacter_Unit"));
    // Two moves rather than one straight to AlbumCategory, so the list page is also proved to
    // stand on the way back.
    m.push_back(BackTo("AlbumUnitChrList"));
    m.push_back(BackTo("AlbumCategory"));
    // An equal count passes, because the icon tapped may have been a known one that was already
    // seen. Only a count that fell below the note fails.
    m.push_back(Check("the seen marks sent", [](TourContext& context) {
        return SeenUnits() >= context.noted["seen"]
                   ? std::string()
                   : "seen units " + std::to_string(SeenUnits()) + ", " +
                         std::to_string(context.noted["seen"]) + " before";
    }));
    // A story replayed: the first chapter's first scene, read back to the album's page.
    m.push_back(TapOf("buttonScenario", &Tarvik::AlbumCategoryPresenter::buttonScenario));
    m.push_back(OnScreen("AlbumScenario"));
    m.push_back(TapOf("buttonStory", &Tarvik::AlbumScenarioPresenter::buttonStory));
    m.push_back(OnScreen("AlbumStoryTop"));
    // Cells without a button or not active are passed over, so the first one shown is taken,
    // whatever its place in the list. Null keeps the move waiting until one appears.
    m.push_back(TapButton("the first chapter", []() -> engine::Button* {
        auto* top = Found<Tarvik::AlbumStoryTopPresenter>();
        if (!top) return nullptr;
        for (const auto& cell : top->Cells())
            if (cell && cell->chapterButton && cell->GetNode()->ActiveInHierarchy())
                return cell->chapterButton.Get();
        return nullptr;
    }));
    m.push_back(OnScreen("AlbumStorySelect"));
    // Tests the button's own node rather than the cell's, so a scene whose replay button is hidden
    // is skipped for the next one.
    m.push_back(TapButton("the first scene's replay", []() -> engine::Button* {
        auto* select = Found<Tarvik::AlbumStorySelectPresenter>();
        if (!select) return nullptr;
        for (const auto& cell : select->Cells())
            if (cell && cell->previouslyBattleButton &&
                cell->previouslyBattleButton->GetNode()->ActiveInHierarchy())
                return cell->previouslyBattleButton.Get();
        return nullptr;
    }));
    // Runs in three stages: wait for the story to appear, tap through it while it exists, then
    // wait for the album page to settle.
    m.push_back(Until(
        "the replay read to its end, back to the album",
        [](TourContext& context, std::string& why) {
            auto* story = Found<Tarvik::StoryPresenter>();
            // This stage keeps the album page, still standing right after the tap, from being
            // taken for the end of the replay. Without it the move could finish before the story
            // had begun.
            if (context.phase == 0) {
                why = "the story did not start";
                if (story) context.phase = 1;
                return MoveResult::Wait;
            }
            if (story) {
                why = "the story still plays";
                // The counter is the last test, so only polls with a tap surface and idle input
                // add to it. Taps fall on counts 10, 20, 30 and so on, leaving the story time to
                // react between them.
                if (story->tapSurface && context.input->IsIdle() && ++context.counter % 10 == 0)
                    context.input->Tap(*story->tapSurface);
                return MoveResult::Wait;
            }
            why = "on " + Vornex::LevelManager::CurrentStateName();
            // Six settled polls are asked for, since the count must exceed 5. Settled comes first
            // so that polls in the middle of a transition are not counted.
            return Settled("AlbumStorySelect", context) && ++context.frames > 5 ? MoveResult::Done
                                                                                : MoveResult::Wait;
        },
        60000));
    // One move covers several screens: BackTo taps again each time the screen's name has changed,
    // until Home stands.
    m.push_back(BackTo("Home"));
    return step;
}

// Makes four changes, each starting from and returning to the UserInfo screen. Each one waits for
// that screen to settle before the user's record is compared, so the check does not run under an
// open question or transition.
TourStep ProfileStep() {
    TourStep step{"profile", "Home", {}, {}};
    auto& m = step.moves;
    // The button is withheld until ButtonsArmed holds; a null keeps TapButton polling, so no tap
    // is spent on a Home that is not ready for it.
    m.push_back(TapButton("playerInfoButton", []() -> engine::Button* {
        auto* home = Front<Tarvik::HomePresenter>();
        return home && home->ButtonsArmed() ? home->playerInfoButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("UserInfo"));
    // The name: the other of the tour's two, typed and sent.
    m.push_back(
        TapOf("playerNameChangeButton", &Tarvik::PlayerInfoPresenter::playerNameChangeButton));
    m.push_back(OnScreen("UserInfoPlayerName"));
    // A Check is used to act here: it runs once, and returning an empty string means the typing
    // went through. The text is set directly on the field, not tapped in.
    m.push_back(Check("type the name", [](TourContext& context) {
        auto* pop = Found<Tarvik::PlayerInfoNamePresenter>();
        if (!pop || !pop->inputField) return std::string("the name pop has no entry");
        auto user = User();
        // Stores the index of the name to type. A player holding kNames[0] gets 1; a player with
        // another name, or none, gets 0. The typed name therefore differs from the held one, and
        // the later check can tell a real change from none.
        context.noted["name"] = user && user->Name() == kNames[0] ? 1 : 0;
        pop->inputField->SetText(kNames[context.noted["name"]]);
        return std::string();
    }));
    m.push_back(TapOf("the name's yesButton", &Tarvik::PlayerInfoNamePresenter::yesButton));
    m.push_back(OnScreen("UserInfo"));
    // Reads the index noted while typing, so it compares with exactly the name that was sent. A
    // missing user or name becomes an empty string, which matches neither name and fails.
    m.push_back(Check("the name changed", [](TourContext& context) {
        auto user = User();
        const std::string name = user ? user->Name().value_or("") : std::string();
        return name == kNames[context.noted["name"]] ? std::string()
                                                     : "the name is \"" + name + "\"";
    }));
    // The symbol: another held one chosen and sent.
    m.push_back(Note("symbol", [] {
        auto user = User();
        return user ? user->Symbol() : 0;
    }));
    m.push_back(TapOf("symbolChangeButton", &Tarvik::PlayerInfoPresenter::symbolChangeButton));
    m.push_back(OnScreen("UserInfoSymbol"));
    // Skipping the selected cell is what makes the later check meaningful: confirming the current
    // symbol would leave the record as it was. Null is returned while no other symbol is listed.
    m.push_back(TapButton("another symbol", []() -> engine::Button* {
        auto* screen = Found<Tarvik::PlayerInfoSymbolPresenter>();
        if (!screen) return nullptr;
        for (const auto& cell : screen->SymbolCells())
            if (cell && !cell->IsSelected() && cell->symbolCellButton)
                return cell->symbolCellButton.Get();
        return nullptr;
    }));
    m.push_back(TapOf("the symbol's okButton", &Tarvik::PlayerInfoSymbolPresenter::okButton));
    m.push_back(Answer("the symbol's question", kYes));
    m.push_back(OnScreen("UserInfo"));
    // Asks only that the symbol differs from the noted one, as the id of the cell tapped was not
    // kept.
    m.push_back(Check("the symbol changed", [](TourContext& context) {
        auto user = User();
        return user && user->Symbol() != context.noted["symbol"]
                   ? std::string()
                   : "the symbol stays " + std::to_string(context.noted["symbol"]);
    }));
    // The favourite: the list's first character's cell tapped.
    m.push_back(TapOf("favouriteCharacterChangeButton",
                      &Tarvik::PlayerInfoPresenter::favouriteCharacterChangeButton));
    m.push_back(OnScreen("UserInfoFavoiriteList"));
    m.push_back(TapButton("the first character's cell", []() -> engine::Button* {
        auto* list = Found<Tarvik::PlayerInfoFavouriteListPresenter>();
        auto* grid = list ? list->unitGridDataPresenter.Get() : nullptr;
        // Finds the first row by its StartingIndex of 0, not by its place among the row views,
        // whose order need not match the data. The front cell must also hold data before its
        // button is used.
        for (Tarvik::UnitGridCellView* row :
             grid ? grid->RowViews() : std::vector<Tarvik::UnitGridCellView*>{})
            if (row && row->StartingIndex() == 0 && !row->rowCellViews.empty() &&
                row->rowCellViews.front() && row->rowCellViews.front()->Data())
                return row->rowCellViews.front()->characterButton.Get();
        return nullptr;
    }));
    // Takes the id from the grid's data, whose first entry corresponds to the front cell of the
    // row starting at 0. It stands before the answers because the list has to be present to be
    // read; without a list or rows it notes 0.
    m.push_back(Note("favourite", [] {
        auto* list = Found<Tarvik::PlayerInfoFavouriteListPresenter>();
        auto* grid = list ? list->unitGridDataPresenter.Get() : nullptr;
        const auto& rows = grid ? grid->UnitGridCellDataList() : nullptr;
        return rows && !rows->empty() ? rows->front()->GetMasterCharacter()->Id() : 0;
    }));
    // Two dialogs follow each other: a question answered by its Yes button, then a notice. The 0
    // in the second means its only button, whatever its id.
    m.push_back(Answer("the favourite's question", kYes));
    m.push_back(Answer("the favourite's change", 0));
    m.push_back(OnScreen("UserInfo"));
    m.push_back(Check("the favourite changed", [](TourContext& context) {
        auto user = User();
        return Expect("the favourite", context.noted["favourite"],
                      user ? user->FavoriteCharaId() : 0);
    }));
    // The birthday: its pop over the profile (opened by name: no screen leads there), the day
    // wheel swiped, Yes.
    m.push_back(Check("open the birthday pop", [](TourContext&) {
        // Only asks for the pop to be opened. The OnScreen that follows does the waiting, so this
        // check can pass at once.
        Vornex::LevelManager::PushSubLevel(
            Tarvik::LevelConfigFor(Tarvik::LevelState::UserInfoBirthDay), true);
        return std::string();
    }));
    m.push_back(OnScreen("UserInfoBirthDay"));
    // Picks a target page once, then repeats swipe, wait and read until the wheel stands on it.
    m.push_back(Until(
        "the day wheel swiped a day",
        [](TourContext& context, std::string& why) {
            auto* pop = Found<Tarvik::PlayerInfoBirthdayPresenter>();
            Vornex::UI::PageScrollVertical* wheel = pop ? pop->pageScrollDay.Get() : nullptr;
            if (!wheel) {
                why = "the birthday pop has no day wheel";
                return MoveResult::Wait;
            }
            // A day on from the day shown (back at the month's end), or another when that is
            // the birthday held, so each tour changes it.
            if (context.phase == 0) {
                const int from = pop->DayPage();
                // Pages count from 0 and the stored number is month times 100 plus day, hence the
                // two added ones. Month page 4 with day page 9 gives 500 + 9 + 1 = 510, the tenth
                // of May.
                const auto composes = [month = pop->MonthPage()](int day) {
                    return (month + 1) * 100 + day + 1;
                };
                // Below page 27 the target is the next day, at most page 27, the 28th, which each
                // month has. From page 9 the target is 10; if that composes to the birthday
                // already held, say 511, the next line turns to page 8, which gives 509.
                int to = from < 27 ? from + 1 : from - 1;
                if (composes(to) == Birthday()) to = from > 0 ? from - 1 : from + 2;
                // Kept in noted so that the later polls of this move aim at the same page; working
                // it out again after a swipe would shift the target each time.
                context.noted["day to"] = to;
                context.phase = 1;
            }
            const int day = pop->DayPage();
            why = "the day wheel stands at page " + std::to_string(day);
            // While a drag is still playing the poll ends here, so the thirty counted below start
            // only after the finger has lifted.
            if (!context.input->IsIdle()) return MoveResult::Wait;
            // Its snap played out before it is read or swiped again.
            if (++context.frames < 30) return MoveResult::Wait;
            if (day == context.noted["day to"]) {
                // Notes what the pop itself composes, not the planned day, so the final check
                // compares the stored birthday with what Yes will send.
                context.noted["birthday"] = std::stoll(pop->ComposedBirthday());
                return MoveResult::Done;
            }
            // A swipe up turns a page to a later day, down to an earlier one.
            const float direction = day < context.noted["day to"] ? 1.0f : -1.0f;
            // The direction is worked out anew for each swipe, so a swipe that turned more than
            // one page is corrected by one the other way. Going from page 9 to 10 drags the finger
            // 60 pixels up from the wheel's centre.
            const engine::Vector2 from = engine::ScriptedInput::ScreenPointOf(*wheel->GetNode());
            context.input->Drag(from, {from.x, from.y + direction * kSwipePixels}, 3);
            // Starts the wait for the snap afresh; without it the next poll would read the wheel
            // in mid-turn and swipe again.
            context.frames = 0;
            return MoveResult::Wait;
        },
        1200));
    m.push_back(TapOf("the birthday's yesButton", &Tarvik::PlayerInfoBirthdayPresenter::yesButton));
    m.push_back(OnScreen("UserInfo"));
    // Birthday gives 0 when nothing is stored, so a birthday that was not saved fails here as
    // well.
    m.push_back(Check("the birthday changed", [](TourContext& context) {
        return Expect("the birthday", context.noted["birthday"], Birthday());
    }));
    m.push_back(HomeTo());
    return step;
}

// Each pop is closed and Other settled before the stored settings are read, because closing is
// when the volume is stored.
TourStep SettingsStep() {
    TourStep step{"settings", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(HeaderOther());
    m.push_back(OnScreen("Other"));
    // Volumes: the music down a step, stored on closing.
    m.push_back(TapOf("soundButton", &Tarvik::OtherPresenter::soundButton));
    m.push_back(OnScreen("OtherSoundPop"));
    m.push_back(Check("move the music's slider", [](TourContext& context) {
        auto* pop = Found<Tarvik::OtherSoundPopPresenter>();
        if (!pop || !pop->bgmSlider) return std::string("the sound pop has no music slider");
        const float now = pop->bgmSlider->Value();
        // Moves a quarter towards the far half, so a value within 0 to 1 stays there and always
        // changes: 0.8 goes down to 0.55, while 0.5 goes up to 0.75.
        const float next = now > 0.5f ? now - 0.25f : now + 0.25f;
        pop->bgmSlider->SetValue(next);
        // The slider is read back after being set, so any rounding it does is part of the expected
        // value. Thousandths make the note a whole number, 0.75 becoming 750, and the check below
        // cuts the stored volume in the same way.
        context.noted["bgm"] = static_cast<std::int64_t>(pop->bgmSlider->Value() * 1000);
        return std::string();
    }));
    m.push_back(TapOf("the sound's closeButton", &Tarvik::OtherSoundPopPresenter::closeButton));
    m.push_back(OnScreen("Other"));
    m.push_back(Check("the music's volume stored", [](TourContext& context) {
        return Expect("the stored music volume (thousandths)", context.noted["bgm"],
                      static_cast<std::int64_t>(
                          Tarvik::LocalUserSettingReository::Current().BgmVolume() * 1000));
    }));
    // A battle switch: the damage numbers turned over.
    m.push_back(Note("damage", [] {
        return Tarvik::LocalUserSettingReository::Current().IsEnabledBattleDamage() ? 1 : 0;
    }));
    m.push_back(TapOf("battleButton", &Tarvik::OtherPresenter::battleButton));
    m.push_back(OnScreen("OtherBattlePop"));
    m.push_back(TapOf("damageButton", &Tarvik::OtherBattlePopPresenter::damageButton));
    m.push_back(TapOf("the battle's closeButton", &Tarvik::OtherBattlePopPresenter::closeButton));
    m.push_back(OnScreen("Other"));
    m.push_back(Check("the damage switch turned", [](TourContext& context) {
        // The switch is noted as 1 or 0, so one minus the note is its turned state: a note of 1
        // expects 0.
        return Expect("the damage switch", 1 - context.noted["damage"],
                      Tarvik::LocalUserSettingReository::Current().IsEnabledBattleDamage() ? 1 : 0);
    }));
    // A web page: the credits, opened and closed.
    m.push_back(TapOf("creditButton", &Tarvik::OtherPresenter::creditButton));
    m.push_back(OnScreen("OtherWebView"));
    // Either of the two buttons may be the one shown, so both are tried, the positive one first.
    // Null pointers and hidden buttons are passed over.
    m.push_back(TapButton("the page's close", []() -> engine::Button* {
        auto* page = Found<Tarvik::CommonWebviewPopupPresenter>();
        if (!page) return nullptr;
        for (auto* b : {page->positiveButton.Get(), page->negativeButton.Get()})
            if (b && b->GetNode()->ActiveInHierarchy()) return b;
        return nullptr;
    }));
    m.push_back(OnScreen("Other"));
    m.push_back(HomeTo());
    return step;
}

// Issues a code for the password and proves it in two places: the device's table holds it and the
// pop shows it.
TourStep TransferStep() {
    TourStep step{"transfer code", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(HeaderOther());
    m.push_back(OnScreen("Other"));
    m.push_back(TapOf("migrationButton", &Tarvik::OtherPresenter::migrationButton));
    m.push_back(OnScreen("OtherMigration01Pop"));
    m.push_back(Check("type the password", [](TourContext&) {
        auto* pop = Found<Tarvik::OtherMigrationPop01Presenter>();
        if (!pop || !pop->inputField) return std::string("the transfer pop has no entry");
        pop->inputField->SetText(kTourTransferPassword);
        return std::string();
    }));
    m.push_back(TapOf("the transfer's okButton", &Tarvik::OtherMigrationPop01Presenter::okButton));
    m.push_back(OnScreen("OtherMigration02Pop"));
    m.push_back(Check("the code issued and shown", [](TourContext&) {
        // The table is checked first, as the comparison below dereferences its first row and code.
        // No row, no code and an empty code all fail alike.
        auto rows = Tarvik::UserMigrateRepository::FindAll();
        if (rows.empty() || !rows.front()->MigrateCode() || rows.front()->MigrateCode()->empty())
            return std::string("the device holds no transfer code");
        auto* pop = Found<Tarvik::OtherMigrationPop02Presenter>();
        const std::string shown =
            pop && pop->migrationCodeText ? pop->migrationCodeText->GetText() : std::string();
        // Looks for the code inside the text instead of asking for equality, so the pop may put
        // other words around it. A missing pop gives an empty text, which cannot contain the code.
        return shown.find(*rows.front()->MigrateCode()) != std::string::npos
                   ? std::string()
                   : "the pop shows \"" + shown + "\", not the code " +
                         *rows.front()->MigrateCode();
    }));
    m.push_back(
        TapOf("the code's closeButton", &Tarvik::OtherMigrationPop02Presenter::closeButton));
    m.push_back(OnScreen("Other"));
    m.push_back(HomeTo());
    return step;
}

// Only visits the arena and goes home; it notes no value and compares no table.
TourStep ArenaStep() {
    TourStep step{"arena", "Home", {}, {}};
    auto& m = step.moves;
    // No screen of the game leads to the arena yet: it is opened by its name.
    m.push_back(Check("open the arena home", [](TourContext&) {
        Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::ArenaHome),
                                        true);
        return std::string();
    }));
    m.push_back(OnScreen("ArenaHome"));
    // The settled screen is not enough, as the rivals arrive separately. Both the loaded flag and
    // a selected rival are needed before the move ends.
    m.push_back(Until(
        "the rivals listed",
        [](TourContext&, std::string& why) {
            auto* arena = Found<Tarvik::ArenaHomePresenter>();
            why = "no rival list";
            return arena && arena->RivalsLoaded() && arena->SelectedRival() ? MoveResult::Done
                                                                            : MoveResult::Wait;
        },
        6000));
    m.push_back(HomeTo());
    return step;
}

// Begins on the title, unlike the other steps here. The code and password are copied into the
// lambda that types them, since it runs after this function has returned and its references may be
// gone.
TourStep TakeOverStep(const std::string& code, const std::string& password) {
    TourStep step{"take-over", "Title", {}, {}};
    auto& m = step.moves;
    m.push_back(OnScreen("Title"));
    // While the title's startup runs the button is withheld, so the tap waits for it to end. The
    // start button further down is guarded in the same way, after the account has changed.
    m.push_back(TapButton("the title's menuButton", []() -> engine::Button* {
        auto* title = Front<Tarvik::TitlePresenter>();
        return title && !title->IsRunningStartup() ? title->menuButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("CommonTitleMenuPop"));
    m.push_back(Tap("migrationButton"));
    m.push_back(OnScreen("CommonTitleMigrationPop"));
    m.push_back(Check("type the code and password", [code, password](TourContext&) {
        auto* pop = Found<Tarvik::CommonTitleMigrationPresenter>();
        if (!pop || !pop->migrationCodeInputField || !pop->migrationPasswordInputField)
            return std::string("the take-over pop has no entries");
        pop->migrationCodeInputField->SetText(code);
        pop->migrationPasswordInputField->SetText(password);
        return std::string();
    }));
    // Named by presenter type as well as field, since the menu pop before it has a migrationButton
    // too.
    m.push_back(TapOf("the take-over's migrationButton",
                      &Tarvik::CommonTitleMigrationPresenter::migrationButton));
    // The expected title makes the move fail on a different dialog, such as an error, instead of
    // saying Yes to it.
    m.push_back(
        Answer("the account's confirmation", kYes, Tarvik::CommonTitleMigrationPresenter::kTitle));
    m.push_back(Answer("the take-over's completion", 0));
    m.push_back(OnScreen("Title"));
    m.push_back(TapButton("the title's startButton", []() -> engine::Button* {
        auto* title = Front<Tarvik::TitlePresenter>();
        return title && !title->IsRunningStartup() ? title->startButton.Get() : nullptr;
    }));
    // The taken-over account's device record starts afresh: the content's download and Home's
    // help come first.
    m.push_back(Until(
        "Home, its help read and closed",
        [](TourContext& context, std::string& why) {
            why = "on " + Vornex::LevelManager::CurrentStateName();
            if (Vornex::LevelManager::CurrentStateName() == "Home") return MoveResult::Done;
            // A new device downloads the content first: all of it, and its notice answered.
            if (!OpenDialogs().empty()) {
                // Unlike Answer, this takes the first button when given 0, even if the dialog has
                // several. Returning straight after keeps the taps below from running while a
                // dialog is open.
                AnswerTop(context, 0);
                return MoveResult::Wait;
            }
            // Both pop-ups share one counter, which goes up only while one of them is found. The
            // first tap is tried on the 31st such poll; if it is refused the counter stays above
            // 30 and the next poll tries again, and only a tap that was made sets it back.
            if (auto* pop = Found<Tarvik::DownloadPopPresenter>();
                pop && ++context.counter > 30 &&
                TapIfReady(context, ShownNode(pop->allButton.Get())))
                context.counter = 0;
            if (auto* help = Found<Tarvik::TutorialFastPopupPresenter>();
                help && ++context.counter > 30 &&
                TapIfReady(context, ShownNode(help->closeButton.Get())))
                context.counter = 0;
            return MoveResult::Wait;
        },
        120000));
    return step;
}

}  // namespace tarvik_app
