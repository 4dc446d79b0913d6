/*
 * Runs storage and party clients against the fake game server and compares three things: what was
 * sent, what the device's tables hold afterwards, and what the server's world holds. The fixture
 * puts three storage rows on the device, and a test either scripts the reply to an api or lets the
 * fake world work it out. Each test starts a client with Run, drives frames until it is done or a
 * dialog appears, and then reads the tables. Failed attempts go through the retry dialog, whose
 * first button sends the call again under the same outcome object.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/unit/api/ChangePartyHttpClient.h"
#include "game/unit/api/ExchangeExperienceHttpClient.h"
#include "game/unit/api/UseStorageCharacterHttpClient.h"
#include "tests/game/api/GameplayFixture.h"

namespace api_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;
using Longs = std::vector<std::int64_t>;
using Tarvik::UserStorageRepository;

// Adds stored characters 71, 72 and 73 to the gameplay fixture. GoogleTest builds a new fixture
// for each test, but the cases looped over inside one test share these rows.
class StorageAndParty : public GameplayFixture {
protected:
    StorageAndParty() {
        for (std::int64_t id : {71, 72, 73})
            UserStorageRepository::Insert(engine::JsonDict{{"id", id}, {"characterId", 1001}});
    }
    // Replaces the server's handling of one api with a fixed result. The JSON is parsed once and
    // captured by value, so the text need not outlive this call, and the reply ignores the
    // request. A later Answer for the same api takes over for the next attempt.
    void Answer(const std::string& api, const char* json) {
        engine::JsonValue result = engine::Json::Parse(json);
        server.Handle(api, [result](const auto&, engine::JsonDict&) {
            tarvik_test::FakeGameServer::Reply reply;
            reply.result = result;
            return reply;
        });
    }
    // Gives the ids in table order, and the tests compare them as ordered lists, so a removal must
    // keep the order of the rows that stay.
    static std::vector<std::int64_t> StorageIds() {
        std::vector<std::int64_t> ids;
        for (const auto& row : Rows("userStorage")) ids.push_back(row.At("id").AsInteger());
        return ids;
    }
};

TEST_F(StorageAndParty, RemovalsLandWithTheUpdatesOrNotAtAll) {
    struct Case {
        const char* what;
        const char* reply;
        bool applied;
        // The ids expected once the reply is handled; for a rejected reply, the ids while the
        // retry dialog is still open.
        Longs storageAfter;
    };
    // The order matters because storage carries over from case to case. The first three remove
    // nothing, the fourth takes 72 out and passes over 999, and the last therefore starts from 71
    // and 73.
    const Case cases[] = {
        {"no deleted object", R"({"userItem":[{"id":31,"quantity":2}]})", true, {71, 72, 73}},
        {"deleted without userStorage",
         R"({"deleted":{},"userItem":[{"id":31,"quantity":2}]})",
         true,
         {71, 72, 73}},
        {"null removal list",
         R"({"deleted":{"userStorage":null},"userItem":[{"id":31}]})",
         true,
         {71, 72, 73}},
        {"an id the device lacks",
         R"({"deleted":{"userStorage":[72,999]},"userItem":[{"id":31}]})",
         true,
         {71, 73}},
        {"a rejected row",
         R"({"deleted":{"userStorage":[71]},"userItem":[{"id":"x"}]})",
         false,
         {71, 73}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer("ExchangeExperience", c.reply);
        // Read before the call, so that the rejected case can show the level did not move.
        const auto level = UserLevel();
        // The client is built with 72 in each case, yet 72 stays on the device until a reply lists
        // it: removals follow the reply's deleted object, not the request.
        auto outcome = Run(std::make_shared<Tarvik::ExchangeExperienceHttpClient>(Longs{72}));
        if (c.applied) {
            ASSERT_TRUE(RunUntilDone());
            EXPECT_EQ(outcome->successes, 1);
            EXPECT_TRUE(HasRow("userItem", 31));
        } else {
            // Nothing changes and no hook runs; the player is offered the retry.
            Vornex::AlertDialog* dialog = WaitForDialog();
            ASSERT_TRUE(dialog);
            EXPECT_EQ(client.TitleOf(*dialog), "リトライ");
            EXPECT_EQ(UserLevel(), level);
            // The reply asked for 71 to go, but its userItem row has a text id. The whole reply is
            // turned down, so 71 is still here.
            EXPECT_EQ(StorageIds(), c.storageAfter);
            // The new answer must be in place before the button is pressed, because the press
            // sends the retry. It has no bad row, so 71 now goes and 73 alone is left.
            Answer("ExchangeExperience", R"({"deleted":{"userStorage":[71]}})");
            ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
            ASSERT_TRUE(RunUntilDone());
            EXPECT_EQ(outcome->successes, 1);
            EXPECT_EQ(StorageIds(), Longs{73});
            // The retry has already moved storage past storageAfter, so the shared check below
            // would not hold for this case.
            continue;
        }
        Settle();
        EXPECT_EQ(StorageIds(), c.storageAfter);
    }
}

TEST_F(StorageAndParty, TheFakeWorldRemovesWhatWasUsed) {
    // No scripted answer here: the fake world handles the request and reports the removals itself.
    // Of 71, 72 and 73 the device keeps 72.
    auto outcome = Run(std::make_shared<Tarvik::UseStorageCharacterHttpClient>(Longs{71, 73}));
    ASSERT_TRUE(RunUntilDone());
    ASSERT_EQ(outcome->successes, 1);
    EXPECT_EQ(StorageIds(), Longs{72});
    auto world = server.World();
    EXPECT_EQ(world.At("tables").AsDict()->At("userStorage").AsList()->size(),
              7u);  // the world's other stored rows stay
    // The same entries again: the server no longer holds them (23), silently.
    outcome = Run(std::make_shared<Tarvik::UseStorageCharacterHttpClient>(Longs{71}));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_TRUE(client.OpenDialogs().empty());
}

TEST_F(StorageAndParty, PartyRecordsAreTheCopiesAtConstruction) {
    Tarvik::UserBasicInfoRepository::Insert(engine::JsonDict{{"id", 1}, {"partyCount", 3}});
    // Positions 1 and 3 are filled here and land at indexes 0 and 2 of the sent list, with 0 for
    // each empty place. Party 42 has neither name nor spell, which go out as null and 0.
    Tarvik::UserPartyNormalRepository::Insert(engine::JsonDict{{"id", 41},
                                                               {"partyNumber", 0},
                                                               {"name", "Front"},
                                                               {"position1CharacterGroupId", 21},
                                                               {"position3CharacterGroupId", 22},
                                                               {"spellId", 4}});
    Tarvik::UserPartyNormalRepository::Insert(engine::JsonDict{{"id", 42}, {"partyNumber", 1}});
    Tarvik::UserPartyNormalRepository::Insert(
        engine::JsonDict{{"id", 43}, {"partyNumber", 2}, {"name", "Back"}});
    // Seeding comes after the inserts because the copies are taken from the saved parties. The
    // edits below go to the copies.
    Tarvik::TempUserPartyNormalRepository::Seed();
    auto& copies = Tarvik::TempUserPartyNormalRepository::FindAll();
    ASSERT_EQ(copies.size(), 3u);
    // The position counts from zero: 9 is the last of the ten places, so group 21 shows up as the
    // tenth id and later as Position10CharacterGroupId.
    copies[2]->UpdateUserCharacterGroupByPosition(21, 9);

    // The first attempt is lost before the server applies it, which forces a retry. It is still
    // recorded, hence the two calls counted below.
    server.InjectFault("ChangeParty", {Kind::DropBeforeApply});
    auto outcome = Run(std::make_shared<Tarvik::ChangePartyHttpClient>(copies));
    // Edits after the call was built do not reach a retry.
    copies[0]->UpdateName("Edited");
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
    ASSERT_TRUE(RunUntilDone());
    ASSERT_EQ(outcome->successes, 1);
    // Party 0 is still called Front: both attempts carry the values from when the client was
    // built, not the later rename to Edited.
    const std::string sent =
        R"({"PartyList":[)"
        R"({"PartyNumber":0,"CharacterGroupIds":[21,0,22,0,0,0,0,0,0,0],"Name":"Front","SpellId":4},)"
        R"({"PartyNumber":1,"CharacterGroupIds":[0,0,0,0,0,0,0,0,0,0],"Name":null,"SpellId":0},)"
        R"({"PartyNumber":2,"CharacterGroupIds":[0,0,0,0,0,0,0,0,0,21],"Name":"Back","SpellId":0}]})";
    auto calls = server.CallsOf("ChangeParty");
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls)
        EXPECT_EQ(engine::Json::Write(engine::JsonValue(call.Data())), sent);
    // The server's parties and the device's saved ones are what was sent.
    auto party2 = Tarvik::UserPartyNormalRepository::FindById(43);
    ASSERT_TRUE(party2);
    EXPECT_EQ(party2->Position10CharacterGroupId(), 21);
    auto worldParties = server.World().At("tables").AsDict()->At("userPartyNormal").AsList();
    EXPECT_EQ(worldParties->size(), 3u);
}

}  // namespace
}  // namespace api_test
