// The storage over the fake servers: its grid, filter and sort, the one-character and bulk
// conversions with the bodies the server received, and the stale-row repair.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/unit/growth/StorageConfirmationAllPresenter.h"
#include "game/unit/growth/StorageConfirmationPresenter.h"
#include "game/unit/growth/StorageFilterPresenter.h"
#include "game/unit/growth/StoragePresenter.h"
#include "tests/game/unit/growth/GrowthFixture.h"

namespace growth_test {
namespace {

// Drives the storage screen mostly by button taps and checks what it shows, what the server
// received and what the client's tables hold afterwards. A test that needs special rows edits the
// server's world before opening the storage, because the client works on the tables it got at
// login; an edit after that makes the two sides disagree. The expected lists rest on nine stored
// rows, 71 to 79: 71 and 73 are the same character, 74 to 76 are new ones and 77 is at the cap.
// The constants are the button ids passed to Answer.
constexpr int kOk = 1, kYes = 2, kNo = 3;

// Returns a reference into the given world, so changes made through it land in that dict. Both
// "tables" and the named table must exist, as the lookups are dereferenced unchecked.
engine::JsonList& WorldRows(engine::JsonDict& world, const char* table) {
    return *world.Find("tables")->AsDict()->Find(table)->AsList();
}
// Sets the column on the row with this id. An id that is not in the table changes nothing and
// reports nothing, so a wrong id shows up only in the test's later checks.
void SetColumn(engine::JsonDict& world, const char* table, std::int64_t id, const char* column,
               engine::JsonValue value) {
    for (auto& row : WorldRows(world, table))
        if (row.AsDict()->At("id").AsInteger() == id) row.AsDict()->Set(column, value);
}
// Takes the row out of the server's table only; a client that has already logged in keeps its own
// copy, which is how the stale-row tests get their stale row.
void RemoveRow(engine::JsonDict& world, const char* table, std::int64_t id) {
    std::erase_if(WorldRows(world, table), [&](const engine::JsonValue& r) {
        return r.AsDict()->At("id").AsInteger() == id;
    });
}

// Keeps the opened storage presenter and offers the steps the tests share. The helpers that open a
// sub-screen return null when its presenter is not found, so a test asserts on the result before
// using it.
class Storage : public GrowthScreen {
protected:
    StoragePresenter* OpenStorage() {
        // Open gives null when the login failed or the presenter is not in the front level; tests
        // assert on that before they call a helper that reads screen_.
        screen_ = engine::Ref<StoragePresenter>(Open<StoragePresenter>(LevelState::Storage));
        return screen_.Get();
    }
    Ids ShownIds() const {
        Ids ids;
        // The presenter has no list at all when nothing passes the filter; that reads as an empty
        // id list here.
        if (auto& shown = screen_->Shown())
            for (auto& row : *shown) ids.push_back(row->Id());
        return ids;
    }
    // The slots of the rows standing, in list order.
    std::vector<StorageGridRowCellView*> Slots() const {
        auto rows = screen_->RowViews();
        // Row views that are not active in the hierarchy are dropped, as their slots show nothing.
        std::erase_if(rows, [](auto* r) { return !r->GetNode()->ActiveInHierarchy(); });
        // The views need not come in list order, so they are sorted by the index of their first
        // item; after that, slot i stands for item i of the list.
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return a->StartingIndex() < b->StartingIndex(); });
        std::vector<StorageGridRowCellView*> slots;
        for (auto* row : rows)
            for (auto& slot : row->rowCellViews) slots.push_back(slot.Get());
        return slots;
    }
    // Null means that the row has no visible slot. The container is checked first, because the
    // last row has unused slots with their containers switched off: nine items in rows of seven
    // leave five of them.
    StorageGridRowCellView* SlotOf(std::int64_t storageId) const {
        for (auto* slot : Slots())
            if (slot->container->ActiveSelf() && slot->Data() && slot->Data()->Id() == storageId)
                return slot;
        return nullptr;
    }
    // Finds the slot, taps its icon and waits for the confirmation to come to the front. A missing
    // slot is reported with its stored id and ends the helper before anything is tapped.
    StorageConfirmationPresenter* TapSlot(std::int64_t storageId) {
        StorageGridRowCellView* slot = SlotOf(storageId);
        EXPECT_NE(slot, nullptr) << "no slot shows stored row " << storageId;
        if (!slot) return nullptr;
        // The slot listens again a frame after its screen is back in front.
        client->StepFrames(5);
        TapButton(slot->characterIconButton.Get());
        EXPECT_TRUE(Ready("StorageConfirm"));
        return Top<StorageConfirmationPresenter>();
    }
    // Needs the storage in front, since the search button tapped here belongs to it; after closing
    // the filter, tests wait with BackOnStorage.
    StorageFilterPresenter* OpenFilter() {
        TapButton(screen_->searchButton.Get());
        EXPECT_TRUE(Ready("StorageFilter"));
        return Top<StorageFilterPresenter>();
    }
    // The three bulk buttons lead to the same screen, and the button passed in decides which
    // conversion it shows.
    StorageConfirmationAllPresenter* OpenBulk(engine::Button* button) {
        TapButton(button);
        EXPECT_TRUE(Ready("StorageConfirmAll"));
        return Top<StorageConfirmationAllPresenter>();
    }
    // Reads the state from the picture laid over a disabled button: the button counts as enabled
    // if it has no such picture or the picture is off. Only the use-all button is looked at.
    bool BulkEnabled() const {
        return !screen_->useAllButtonChanger->disableImage ||
               !screen_->useAllButtonChanger->disableImage->ActiveSelf();
    }
    // Returns the result of the wait itself; the extra frames let the screen settle before the
    // next tap or check.
    bool BackOnStorage() {
        const bool back = Ready("Storage");
        client->StepFrames(5);
        return back;
    }

    // Set by OpenStorage and dereferenced unchecked by the other helpers, so opening the storage
    // comes first in a test.
    engine::Ref<StoragePresenter> screen_;
};

TEST_F(Storage, ShowsTheStoredRowsNewestFirstSevenToARow) {
    ASSERT_NE(OpenStorage(), nullptr);
    EXPECT_EQ(ShownIds(), (Ids{79, 78, 77, 76, 75, 74, 73, 72, 71}));
    EXPECT_EQ(screen_->DataCount(), 2);
    // Nine items at seven to a row need two rows, so there are 14 slots: 0 to 8 are filled and 9
    // to 13 must be hidden.
    auto slots = Slots();
    ASSERT_EQ(slots.size(), 14u);
    EXPECT_TRUE(slots[8]->container->ActiveSelf());
    for (std::size_t i = 9; i < 14; ++i) EXPECT_FALSE(slots[i]->container->ActiveSelf()) << i;
    EXPECT_TRUE(Active(SlotOf(74)->newIcon));  // 1031 is not owned
    EXPECT_FALSE(Active(SlotOf(72)->newIcon));
    EXPECT_TRUE(Active(SlotOf(78)->ultraRareImage));  // 1004
    EXPECT_FALSE(Active(SlotOf(78)->exRareImage));
    EXPECT_EQ(screen_->sortText->GetText(), "入手降順");
    // Points still needed for the next ticket. A ticket costs ten, so 10 here means that none are
    // held yet.
    EXPECT_EQ(screen_->requiredPointText->GetText(), "10");
    EXPECT_TRUE(BulkEnabled());

    // By level: new characters (level 0) last, in table order among themselves.
    TempStorageSettingRepository::SetSortType(CharacterSortCategoryType::Level,
                                              CharacterSortOrderType::DescendingOrder);
    // The sort type was written straight to the settings table, so the view has to be refreshed
    // before the grid follows it.
    screen_->RefreshView();
    EXPECT_EQ(ShownIds(), (Ids{77, 78, 79, 71, 73, 72, 74, 75, 76}));
    TempStorageSettingRepository::SetSortType(CharacterSortCategoryType::Level,
                                              CharacterSortOrderType::Order);
    screen_->RefreshView();
    // Turning the order round does not reverse rows of equal level: 71 still comes before 73, and
    // 74, 75, 76 keep their order.
    EXPECT_EQ(ShownIds(), (Ids{74, 75, 76, 72, 71, 73, 79, 78, 77}));
}

// Every picture a slot shows exists and is no placeholder; an owned character shows what the
// unit grids show for it, a new one its own icon; a style badge drawn without its picture is
// coloured and lettered, never a plain white disc. The confirmation shows the slot's icon.
TEST_F(Storage, SlotsAndTheConfirmationShowTheUnitGridsPictures) {
    ASSERT_NE(OpenStorage(), nullptr);
    auto& library = engine::SpriteLibrary::Current();
    // Owned 1001, 1002, 1008, 1004; not owned 1031; the familiar 209101.
    for (std::int64_t storageId : {71, 72, 77, 78, 74, 76}) {
        SCOPED_TRACE("stored row " + std::to_string(storageId));
        StorageGridRowCellView* slot = SlotOf(storageId);
        ASSERT_NE(slot, nullptr);
        for (auto* image : slot->container->GetComponentsInChildren<engine::Image>()) {
            // Pictures that are switched off are not drawn, so what sprite they hold does not
            // matter.
            if (!image->GetNode()->ActiveInHierarchy()) continue;
            EXPECT_NE(image->Sprite(), UnitGridRowCellView::kMissingSprite)
                << image->GetNode()->Name();
            EXPECT_NE(library.Find(image->Sprite()), nullptr) << image->Sprite();
        }
        const std::string icon =
            slot->characterIconButton->GetNode()->GetComponent<engine::Image>()->Sprite();
        const std::int64_t characterId = slot->Data()->MasterCharacterId();
        // A group for the character means it is owned, and the expected pictures are then worked
        // out from the player's own character; otherwise the icon is named after the master id, as
        // in "Icon/chara_1031" for row 74.
        if (auto group = UserCharacterGroupRepository::FindByCharacterId(characterId)) {
            const CharacterData owned(group);
            EXPECT_EQ(icon, UnitGridRowCellView::BattleIconSpriteOf(owned));
            EXPECT_EQ(slot->attackStyleImage->Sprite(),
                      UnitGridRowCellView::AttackStyleSpriteOf(owned));
        } else {
            EXPECT_EQ(icon, "Icon/chara_" + std::to_string(characterId));
        }
        if (slot->attackStyleImage->Sprite() == UnitGridRowCellView::kStyleDiscSprite) {
            const engine::Color color = slot->attackStyleImage->GetColor();
            EXPECT_FALSE(color.r == 1 && color.g == 1 && color.b == 1);
            auto* letter =
                slot->attackStyleImage->GetNode()->GetComponentInChildren<engine::Text>(true);
            ASSERT_NE(letter, nullptr);
            EXPECT_FALSE(letter->GetText().empty());
        }
    }

    // Read before the tap, while the grid is in front, to compare with the icon on the
    // confirmation.
    const std::string newIcon =
        SlotOf(74)->characterIconButton->GetNode()->GetComponent<engine::Image>()->Sprite();
    StorageConfirmationPresenter* confirm = TapSlot(74);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->storageconfirmCharacterPresenter->characterIcon->Sprite(), newIcon);
}

TEST_F(Storage, FilterSwitchesLiveWithTheScreenAndEmptyTheGridWhenAllAreOff) {
    ASSERT_NE(OpenStorage(), nullptr);
    StorageFilterPresenter* filter = OpenFilter();
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->Switches()->size(), 9u);
    for (auto& info : *filter->Switches()) EXPECT_TRUE(info->Enable);
    TapButton(filter->notAllButton.Get());
    TapButton(filter->closeButton.Get());
    ASSERT_TRUE(BackOnStorage());
    // With every switch off the presenter holds no list rather than an empty one, there are no
    // grid rows and the bulk button is disabled.
    EXPECT_EQ(screen_->Shown(), nullptr);
    EXPECT_EQ(screen_->DataCount(), 0);
    EXPECT_FALSE(BulkEnabled());

    filter = OpenFilter();
    ASSERT_NE(filter, nullptr);
    // Opening the filter again shows that the choice outlives the closed screen.
    for (auto& info : *filter->Switches()) EXPECT_FALSE(info->Enable);
    TapButton(filter->allButton.Get());
    // New and Limit off: only owned characters below the cap.
    TapButton(filter->newButton.Get());
    TapButton(filter->limitButton.Get());
    TapButton(filter->addButton.Get());
    TapButton(filter->addButton.Get());  // twice: back as it was
    TapButton(filter->closeButton.Get());
    ASSERT_TRUE(BackOnStorage());
    // New off removes 74, 75 and 76; Limit off removes 77, which is at the cap. The other five
    // stay, newest first.
    EXPECT_EQ(ShownIds(), (Ids{79, 78, 73, 72, 71}));
    EXPECT_TRUE(BulkEnabled());

    filter = OpenFilter();
    ASSERT_NE(filter, nullptr);
    // Looks up a switch by its type. A type that is not in the list counts as on, so the two
    // checks for "off" below also fail if their switch is missing.
    auto state = [&](StorageFilterSearchType type) {
        for (auto& info : *filter->Switches())
            if (info->Type == type) return info->Enable;
        return true;
    };
    EXPECT_FALSE(state(StorageFilterSearchType::New));
    EXPECT_FALSE(state(StorageFilterSearchType::Limit));
    EXPECT_TRUE(state(StorageFilterSearchType::Add));
    TapButton(filter->closeButton.Get());
}

TEST_F(Storage, UseOneOwnedCharacterSendsItsIdAndShowsThePointsBeforeAndAfter) {
    ASSERT_NE(OpenStorage(), nullptr);
    auto* confirm = TapSlot(72);  // 1002, stored once
    ASSERT_NE(confirm, nullptr);
    // Row 72 is the only stored one of its character, so there is nothing to collect and neither
    // the button nor the count is shown.
    EXPECT_FALSE(Active(confirm->collectCharactersButton));
    EXPECT_FALSE(Active(confirm->heldNumberOfCharacterText));
    TapButton(confirm->useButton.Get());
    EXPECT_TRUE(Active(confirm->useContents));
    TapButton(confirm->yesButton.Get());
    ASSERT_TRUE(
        client->RunUntil([&] { return Active(confirm->useGrowthResultMessage); }, kPatientFrames));
    // Bodies gives one inner list per call, so this checks both the id and that exactly one
    // request was sent.
    EXPECT_EQ(Bodies("UseStorageCharacter", "UserStorageId"), (std::vector<Ids>{{72}}));
    EXPECT_EQ(confirm->useGrowthAdditionalPointText->GetText(), "0");
    EXPECT_EQ(confirm->useGrowthTotalAdditionalPointText->GetText(), "1");
    EXPECT_TRUE(Active(confirm->closeButton));
    // Read while the confirmation is still open: a single conversion rebuilds the grid at once,
    // unlike the bulk one, which waits for its close.
    const Ids shown = ShownIds();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 72), 0);  // the grid below is rebuilt
    TapButton(confirm->closeButton.Get());
    ASSERT_TRUE(BackOnStorage());

    // A new character joins the collection.
    confirm = TapSlot(74);
    ASSERT_NE(confirm, nullptr);
    TapButton(confirm->useButton.Get());
    TapButton(confirm->yesButton.Get());
    ASSERT_TRUE(client->RunUntil([&] { return Active(confirm->useNewCharacterResultMessage); },
                                 kPatientFrames));
    // Character 1031 was not owned when the storage opened, so a group for it can only come from
    // this conversion.
    EXPECT_NE(UserCharacterGroupRepository::FindByCharacterId(1031), nullptr);
}

TEST_F(Storage, CollectingTakesOnlyWhatTheCapLeavesForUseAndEverythingForExp) {
    // The edit comes before OpenStorage so that the login already delivers the 11 points. The cap
    // is 12, which leaves room for just one of the two stored copies.
    EditWorld([](engine::JsonDict& w) {
        SetColumn(w, "userCharacter", 11, "additionalPoint", engine::JsonValue(11));  // 1001
    });
    ASSERT_NE(OpenStorage(), nullptr);
    auto* confirm = TapSlot(73);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(Active(confirm->collectCharactersButton));
    // Rows 71 and 73 are both character 1001, hence two held, although only 73 was tapped.
    EXPECT_EQ(confirm->heldNumberOfCharacterText->GetText(), "現在、2体もっています");
    TapButton(confirm->collectCharactersButton.Get());
    EXPECT_TRUE(Active(confirm->numberOfCharacterText));
    EXPECT_EQ(confirm->numberOfCharacterText->GetText(), "×2");
    TapButton(confirm->useButton.Get());
    EXPECT_TRUE(Active(confirm->useCorrectContents));
    EXPECT_EQ(confirm->useCorrectConfirmText->GetText(),
              "こちらのキャラクターを1体使用します\nよろしいですか？");
    EXPECT_EQ(confirm->useCorrectCurrentAdditionalPointText->GetText(), "11");
    EXPECT_EQ(confirm->useCorrectTotalAdditionalPointText->GetText(), "12");
    // Collecting offers two rows but the cap has room for 12 - 11 = 1, so one id is posted. It is
    // 71, the first in the table, and not the tapped 73.
    EXPECT_EQ(confirm->GetPostStorageIdList(), (Ids{71}));  // first in table order
    TapButton(confirm->yesButton.Get());
    ASSERT_TRUE(
        client->RunUntil([&] { return Active(confirm->useGrowthResultMessage); }, kPatientFrames));
    EXPECT_EQ(Bodies("UseStorageCharacter", "UserStorageId"), (std::vector<Ids>{{71}}));
    TapButton(confirm->closeButton.Get());
    ASSERT_TRUE(BackOnStorage());

    // At the cap now: use is disabled; EXP takes every stored row of the character.
    confirm = TapSlot(73);
    ASSERT_NE(confirm, nullptr);
    // The first conversion raised the points to 12, so using another copy is no longer possible,
    // while EXP and tickets remain open.
    EXPECT_TRUE(Active(confirm->useNormalButtonChanger->disableImage));
    TapButton(confirm->expButton.Get());
    // Only row 73 is left of this character and it is worth 100 EXP; added to the 5000 already
    // held, that gives the 5100 in the dialog.
    EXPECT_EQ(confirm->totalExpQuantityText->GetText(), "100");
    TapButton(confirm->yesButton.Get());
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogMessage(), "EXPに変換しました\n現在のEXP：5100");
    ASSERT_TRUE(Answer(kOk));
    ASSERT_TRUE(BackOnStorage());
    EXPECT_EQ(Bodies("ExchangeExperience", "UserStorageId"), (std::vector<Ids>{{73}}));
}

TEST_F(Storage, UsingAnExpFamiliarAsksFirstAndNoSendsNothing) {
    ASSERT_NE(OpenStorage(), nullptr);
    auto* confirm = TapSlot(76);
    ASSERT_NE(confirm, nullptr);
    TapButton(confirm->useButton.Get());
    TapButton(confirm->yesButton.Get());
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogMessage(), StorageConversion::kExpFamiliarWarning);
    ASSERT_TRUE(Answer(kNo));
    // Answering No leaves the confirmation as it was, with its Yes button and contents still
    // showing, so the player can try again without reopening it.
    EXPECT_TRUE(server->CallsOf("UseStorageCharacter").empty());
    EXPECT_TRUE(Active(confirm->yesButton));
    EXPECT_TRUE(Active(confirm->useContents));

    TapButton(confirm->yesButton.Get());
    ASSERT_TRUE(DialogUp());
    ASSERT_TRUE(Answer(kYes));
    ASSERT_TRUE(client->RunUntil([&] { return Active(confirm->useNewCharacterResultMessage); },
                                 kPatientFrames));
    EXPECT_EQ(Bodies("UseStorageCharacter", "UserStorageId"), (std::vector<Ids>{{76}}));
}

// A row the server no longer holds: repaired at the title, for one id and for several.
TEST_F(Storage, AStaleRowSendsThePlayerToTheTitleForTheRepair) {
    ASSERT_NE(OpenStorage(), nullptr);
    // The row is removed after the login, so the client still shows 73 and can send it, while the
    // server no longer knows it. Removed earlier, it would have no slot to tap.
    EditWorld([](engine::JsonDict& w) { RemoveRow(w, "userStorage", 73); });
    auto* confirm = TapSlot(73);
    ASSERT_NE(confirm, nullptr);
    TapButton(confirm->ticketButton.Get());
    TapButton(confirm->yesButton.Get());
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogMessage(), StorageConversion::kAlreadyUsed);
    // The repair is prepared before the dialog is answered: the flag is set and the refused row is
    // gone from the client's table, while 71, which was not sent, stays.
    EXPECT_TRUE(LocalUserRepository::ShouldGetUserData());
    EXPECT_EQ(UserStorageRepository::FindById(73), nullptr);
    EXPECT_NE(UserStorageRepository::FindById(71), nullptr);
    ASSERT_TRUE(Answer(kOk));
    EXPECT_TRUE(RunUntilScreen("Title"));
    EXPECT_EQ(Bodies("ExchangeTicket", "UserStorageId"), (std::vector<Ids>{{73}}));
}

TEST_F(Storage, AStaleRowAmongSeveralIdsAlsoGoesToTheTitleAndNeverResends) {
    ASSERT_NE(OpenStorage(), nullptr);
    EditWorld([](engine::JsonDict& w) { RemoveRow(w, "userStorage", 73); });
    auto* confirm = TapSlot(73);
    ASSERT_NE(confirm, nullptr);
    TapButton(confirm->collectCharactersButton.Get());
    TapButton(confirm->ticketButton.Get());
    TapButton(confirm->yesButton.Get());
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogMessage(), StorageConversion::kAlreadyUsed);
    EXPECT_TRUE(LocalUserRepository::ShouldGetUserData());
    ASSERT_TRUE(Answer(kOk));
    EXPECT_TRUE(RunUntilScreen("Title"));
    // A single list means that the refused request was not followed by a second one with just the
    // row that is still valid.
    EXPECT_EQ(Bodies("ExchangeTicket", "UserStorageId"), (std::vector<Ids>{{71, 73}}));
    // The server kept the row it still held: nothing was half applied.
    const auto world = server->World();
    bool kept = false;
    for (auto& row : *world.At("tables").AsDict()->At("userStorage").AsList())
        kept = kept || row.AsDict()->At("id").AsInteger() == 71;
    EXPECT_TRUE(kept);
}

TEST_F(Storage, UseAllSkipsExpFamiliarsAndCharactersAtTheCapThenRebuildsOnClose) {
    ASSERT_NE(OpenStorage(), nullptr);
    auto* bulk = OpenBulk(screen_->useAllButton.Get());
    ASSERT_NE(bulk, nullptr);
    EXPECT_TRUE(Active(bulk->useAllContents));
    // Of the nine rows, 76 is left out as an EXP familiar and 77 because its character is at the
    // cap. The other seven keep the order of the grid.
    EXPECT_EQ(bulk->GetPostStorageIdList(), (Ids{79, 78, 75, 74, 73, 72, 71}));
    TapButton(bulk->useExpFamiliarButton.Get());
    EXPECT_TRUE(Active(bulk->checkImage));
    // The switch brings in the EXP familiar at its place in the list, but not 77: the cap still
    // holds. The next tap switches it out again, so the request below has seven ids.
    EXPECT_EQ(bulk->GetPostStorageIdList(), (Ids{79, 78, 76, 75, 74, 73, 72, 71}));
    TapButton(bulk->useExpFamiliarButton.Get());
    TapButton(bulk->yesButton.Get());
    ASSERT_TRUE(client->RunUntil([&] { return Active(bulk->resultMessagetext); }, kPatientFrames));
    EXPECT_EQ(bulk->resultMessagetext->GetText(), StorageConfirmationAllPresenter::kUsedAll);
    EXPECT_EQ(Bodies("UseStorageCharacter", "UserStorageId"),
              (std::vector<Ids>{{79, 78, 75, 74, 73, 72, 71}}));
    EXPECT_EQ(ShownIds(), (Ids{79, 78, 77, 76, 75, 74, 73, 72, 71}));  // not before the close
    TapButton(bulk->closeButton.Get());
    ASSERT_TRUE(BackOnStorage());
    // What remains is exactly what the conversion skipped.
    EXPECT_EQ(ShownIds(), (Ids{77, 76}));
}

TEST_F(Storage, UseAllOverOnlyExpFamiliarsSendsNothingUntilTheyAreSwitchedIn) {
    ASSERT_NE(OpenStorage(), nullptr);
    auto* filter = OpenFilter();
    ASSERT_NE(filter, nullptr);
    // With these two switches off, the EXP familiar's row is the only one left, so use-all starts
    // with an empty id list.
    TapButton(filter->weaponButton.Get());
    TapButton(filter->rareButton.Get());
    TapButton(filter->closeButton.Get());
    ASSERT_TRUE(BackOnStorage());
    ASSERT_EQ(ShownIds(), (Ids{76}));
    auto* bulk = OpenBulk(screen_->useAllButton.Get());
    ASSERT_NE(bulk, nullptr);
    TapButton(bulk->yesButton.Get());
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogMessage(), StorageConversion::kNothingToUse);
    ASSERT_TRUE(Answer(kOk));
    // The message comes instead of a request, and the confirmation stays open so that the familiar
    // can still be switched in.
    EXPECT_TRUE(server->CallsOf("UseStorageCharacter").empty());
    EXPECT_TRUE(Active(bulk->yesButton));
    TapButton(bulk->useExpFamiliarButton.Get());
    TapButton(bulk->yesButton.Get());
    ASSERT_TRUE(client->RunUntil([&] { return Active(bulk->resultMessagetext); }, kPatientFrames));
    EXPECT_EQ(Bodies("UseStorageCharacter", "UserStorageId"), (std::vector<Ids>{{76}}));
}

TEST_F(Storage, BulkExchangesReportWhatWentToThePresentBox) {
    // The ticket item full and the points one short of a ticket; the EXP item near its limit.
    EditWorld([](engine::JsonDict& w) {
        SetColumn(w, "userBasicInfo", 1, "ticketPoints", engine::JsonValue(5));
        SetColumn(w, "userItem", 35, "quantity", engine::JsonValue(999999));
        SetColumn(w, "userItem", 40, "quantity", engine::JsonValue(9999000));
    });
    ASSERT_NE(OpenStorage(), nullptr);
    EXPECT_EQ(screen_->requiredPointText->GetText(), "5");
    auto* bulk = OpenBulk(screen_->exchangeAllTicketButton.Get());
    ASSERT_NE(bulk, nullptr);
    EXPECT_EQ(bulk->heldCurrentTicketQuantityText->GetText(), "5");
    EXPECT_EQ(bulk->totalTicketQuantityText->GetText(), "14");
    TapButton(bulk->yesButton.Get());
    ASSERT_TRUE(client->RunUntil([&] { return Active(bulk->resultMessagetext); }, kPatientFrames));
    // The ten points of the ticket are taken off, so 14 becomes 4. The ticket item is already
    // full, which adds the last sentence about the present box.
    EXPECT_EQ(bulk->resultMessagetext->GetText(),
              "チケットポイントに変換しました\n現在のチケットポイント 4\n\n神刀ガチャチケ1枚を入手"
              "しました\n\n上限を超えた神刀ガチャチケはプレゼントに送られます");
    // Unlike use-all, the exchange takes the EXP familiar 76 and the capped 77 as well.
    EXPECT_EQ(Bodies("ExchangeTicket", "UserStorageId"),
              (std::vector<Ids>{{79, 78, 77, 76, 75, 74, 73, 72, 71}}));
    TapButton(bulk->closeButton.Get());
    ASSERT_TRUE(BackOnStorage());
    EXPECT_EQ(screen_->Shown(), nullptr);
    EXPECT_FALSE(BulkEnabled());
    // Four points remain after the ticket, so the next one needs 10 - 4 = 6.
    EXPECT_EQ(screen_->requiredPointText->GetText(), "6");
}

// Opened through its entrance with a conversion type, as another screen (or the gallery) opens
// it: the rows are those the storage under it shows, filter included, and the type picks the
// body; a type that is none shows none.
TEST_F(Storage, TheEntranceOpensTheBulkConversionOnTheShownRowsByType) {
    ASSERT_NE(OpenStorage(), nullptr);
    StorageFilterPresenter* filter = OpenFilter();
    ASSERT_NE(filter, nullptr);
    // The filter is set first, leaving five rows, so that a conversion over the whole storage
    // would give a different id list from the one expected below.
    TapButton(filter->newButton.Get());
    TapButton(filter->limitButton.Get());
    TapButton(filter->closeButton.Get());
    ASSERT_TRUE(BackOnStorage());
    ASSERT_EQ(ShownIds(), (Ids{79, 78, 73, 72, 71}));
    const std::string held = std::to_string(StorageConversion::TicketPoints());
    // One point for each of the five shown rows; the held amount is read from the tables rather
    // than written as a number.
    const std::string after = std::to_string(StorageConversion::TicketPoints() + 5);

    struct Case {
        std::int64_t type;
        bool useAll, exp, ticket;
    };
    // Types 0, 1 and 2 select use, EXP and ticket; 7 stands for a type that is none of them, where
    // all three contents must stay hidden.
    const Case cases[] = {{0, true, false, false},
                          {1, false, true, false},
                          {2, false, false, true},
                          {7, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        screen_->StartCoroutine(
            ScreenEntrance::PushSubLevelAsCoroutine(LevelState::StorageConfirmAll, c.type, true));
        ASSERT_TRUE(Ready("StorageConfirmAll"));
        auto* bulk = Top<StorageConfirmationAllPresenter>();
        ASSERT_NE(bulk, nullptr);
        EXPECT_EQ(Active(bulk->useAllContents), c.useAll);
        EXPECT_EQ(Active(bulk->expContents), c.exp);
        EXPECT_EQ(Active(bulk->ticketContents), c.ticket);
        if (c.ticket) {
            EXPECT_EQ(bulk->heldCurrentTicketQuantityText->GetText(), held);
            EXPECT_EQ(bulk->totalTicketQuantityText->GetText(), after);
            EXPECT_EQ(bulk->GetPostStorageIdList(), (Ids{79, 78, 73, 72, 71}));
        }
        // Closes the conversion without touching its buttons, so the next case opens it afresh
        // over the same rows and nothing has been sent.
        Vornex::LevelManager::PopSubLevel();
        ASSERT_TRUE(BackOnStorage());
    }
    EXPECT_TRUE(server->CallsOf("ExchangeTicket").empty());
}

TEST_F(Storage, AllToExpSumsTheRowsAndNamesTheOverflow) {
    EditWorld([](engine::JsonDict& w) {
        SetColumn(w, "userItem", 40, "quantity", engine::JsonValue(9999000));
    });
    ASSERT_NE(OpenStorage(), nullptr);
    auto* bulk = OpenBulk(screen_->exchangeAllExpButton.Get());
    ASSERT_NE(bulk, nullptr);
    // Six rows of 100, two of 300 and the EXP familiar's 3000.
    EXPECT_EQ(bulk->totalExpQuantity->GetText(), "4200");
    // Saying No must send nothing and lead back to the storage, from where the same conversion can
    // be opened again.
    TapButton(bulk->noButton.Get());
    ASSERT_TRUE(BackOnStorage());
    EXPECT_TRUE(server->CallsOf("ExchangeExperience").empty());
    bulk = OpenBulk(screen_->exchangeAllExpButton.Get());
    ASSERT_NE(bulk, nullptr);
    TapButton(bulk->yesButton.Get());
    ASSERT_TRUE(client->RunUntil([&] { return Active(bulk->resultMessagetext); }, kPatientFrames));
    // 9999000 + 4200 = 10003200 is 3201 above the limit of 9999999, so the amount shown stops at
    // the limit and the overflow sentence is added.
    EXPECT_EQ(bulk->resultMessagetext->GetText(),
              "全てのキャラクターをEXPに変換しました\n現在のEXP：9999999\n\n上限を超えたEXPは"
              "プレゼントに送られます");
}

// A stored row whose master row is missing is shown nowhere and never sent (its id would be 0).
TEST_F(Storage, ARowWithoutItsMasterRowIsLeftOutOfEveryIdList) {
    // Character 424242 has no master row. The stored row is added before the login, so the client
    // does receive it and has to leave it out itself.
    EditWorld([](engine::JsonDict& w) {
        WorldRows(w, "userStorage")
            .push_back(engine::Json::Parse(
                R"({"id":80,"userId":100001,"characterId":424242,"enable":true})"));
    });
    ASSERT_NE(OpenStorage(), nullptr);
    EXPECT_EQ(SlotOf(80), nullptr);
    auto* bulk = OpenBulk(screen_->exchangeAllTicketButton.Get());
    ASSERT_NE(bulk, nullptr);
    auto ids = bulk->GetPostStorageIdList();
    // Neither the row's own id nor a 0 in its place may appear, and the count of nine shows that
    // the normal rows were not dropped along with it.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 80), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0), 0);
    EXPECT_EQ(ids.size(), 9u);
}

TEST_F(Storage, BackAlwaysLandsOnHome) {
    ASSERT_NE(OpenStorage(), nullptr);
    // Calls the handler directly instead of tapping a button, so this covers where Back leads and
    // not whether the button can be reached.
    screen_->OnClickBackButton();
    EXPECT_TRUE(RunUntilScreen("Home"));
}

}  // namespace
}  // namespace growth_test
