#include "tests/e2e/TourFixture.h"

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace tour_test {

void TourFixture::TearDown() {
    if (client) {
        EXPECT_EQ(client->log.Errors(), std::vector<std::string>{});
    }
}

void TourFixture::ReachHome(bool played) {
    content = std::make_unique<tarvik_test::FakeContentServer>();
    for (auto& file :
         tarvik_test::FakeContentServer::WorldContent(TARVIK_FAKE_WORLD, TARVIK_WORLD_MASTERS))
        content->AddFile(std::move(file));
    content->Start();
    StartServer();
    server->EditWorld([played, daily = dailyReset](engine::JsonDict& world) {
        if (daily) world.Set("dailyReset", true);
        auto& items = *world.Find("tables")->AsDict()->Find("userItem")->AsList();
        items.emplace_back(engine::JsonDict{{"id", 9001},
                                            {"userId", 100001},
                                            {"itemId", kAutoAmulet},
                                            {"quantity", 5},
                                            {"enable", true}});
        if (played) return;
        auto& account = *world.Find("tables")->AsDict()->Find("userBasicInfo")->AsList();
        account.front().AsDict()->Set("gameState", std::int64_t{0});
        account.front().AsDict()->Set("name", "");
    });
    Vornex::PathManager::Initialize();
    Tarvik::LocalUserRepository::SaveUUId(server->FixtureUuid());
    Tarvik::LocalUserRepository::SaveAgreedTerms(true);
    Boot();
    if (HasFatalFailure()) return;
    StartTo(played ? "Home" : "TutorialBase");
}

void TourFixture::StartTo(const std::string& target) {
    TapStart();
    ASSERT_TRUE(client->RunUntil(
        [&] {
            const std::string screen = client->CurrentScreen();
            return (screen == "DonwloadPop" || screen == target) &&
                   !Vornex::LevelManager::IsTransitioningLevel();
        },
        kPatientFrames));
    if (client->CurrentScreen() == target) return;
    auto* pop =
        Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::DownloadPopPresenter>();
    ASSERT_NE(pop, nullptr);
    Vornex::ExTrigger::OnForceClick(pop->allButton.Get());
    ASSERT_TRUE(client->RunUntil(
        [&] {
            auto* top = client->TopDialog();
            return top &&
                   tarvik_test::ClientHarness::MessageOf(*top) == "ダウンロードが完了しました";
        },
        kPatientFrames));
    Vornex::ExTrigger::OnForceClick(client->TopDialog()->ButtonInfoList()[0].Button->Button());
    ASSERT_TRUE(RunUntilScreen(target));
}

bool TourFixture::PlayTour(tarvik_app::TourRoute route, int maxFrames) {
    engine::Node* node = engine::Node::Create("Tour");
    engine::DontDestroyOnLoad(node);
    runner = node->AddComponent<tarvik_app::TourRunner>();
    tarvik_app::TourRunner::Hooks hooks;
    hooks.afterStep = [this, errorsBefore = client->log.Errors().size()](
                          const tarvik_app::TourStep& step) mutable {
        stepsChecked.push_back(step.name);
        // An error logged on the way stops the tour at the step that logged it.
        const auto errors = client->log.Errors();
        if (errors.size() > errorsBefore)
            return std::to_string(errors.size() - errorsBefore) +
                   " errors logged, the first: " + errors[errorsBefore];
        return TablesDiffer();
    };
    runner->Configure(std::move(route), &client->input, std::move(hooks));
    client->RunUntil([&] { return runner->Finished(); }, maxFrames);
    return runner->Passed();
}

engine::JsonList TourFixture::ServerRows(const char* table) const {
    engine::JsonDict world = server->World();
    // An account taken over lives on under the uuid of its new device.
    if (const auto* moved = world.Find("migratedTo"); moved && moved->IsString())
        world = server->World(moved->AsString());
    const auto* tables = world.Find("tables");
    if (!tables || !tables->IsDict()) return {};
    auto* rows = tables->AsDict()->Find(table);
    return rows && rows->IsList() ? *rows->AsList() : engine::JsonList{};
}

std::int64_t TourFixture::ServerItem(std::int64_t itemId) const {
    for (auto& row : ServerRows("userItem"))
        if (row.AsDict()->Find("itemId")->AsInteger() == itemId)
            return row.AsDict()->Find("quantity")->AsInteger();
    return 0;
}

bool TourFixture::ServerStageCleared(std::int64_t stageId) const {
    for (auto& row : ServerRows("userStage"))
        if (row.AsDict()->Find("stageId")->AsInteger() == stageId)
            return row.AsDict()->Find("isCleared")->AsBool();
    return false;
}

std::int64_t TourFixture::ServerStamina() const {
    auto rows = ServerRows("userBasicInfo");
    return rows.empty() ? -1 : rows.front().AsDict()->Find("stamina")->AsInteger();
}

std::int64_t TourFixture::ServerAccount(const char* column) const {
    auto rows = ServerRows("userBasicInfo");
    const auto* value = rows.empty() ? nullptr : rows.front().AsDict()->Find(column);
    return value && value->IsInteger() ? value->AsInteger() : 0;
}

std::string TourFixture::ServerAccountText(const char* column) const {
    auto rows = ServerRows("userBasicInfo");
    const auto* value = rows.empty() ? nullptr : rows.front().AsDict()->Find(column);
    return value && value->IsString() ? value->AsString() : std::string();
}

std::string TourFixture::TablesDiffer() const {
    auto differ = [](const std::string& what, std::int64_t client, std::int64_t server) {
        return client == server ? std::string()
                                : what + ": the client holds " + std::to_string(client) +
                                      ", the server " + std::to_string(server);
    };
    auto held = [](std::int64_t itemId) {
        auto row = Tarvik::UserItemRepository::FindByItemType(itemId);
        return row ? row->Quantity() : 0;
    };
    std::vector<std::string> found;
    for (std::int64_t item :
         {std::int64_t{90101}, std::int64_t{90102}, std::int64_t{30201}, std::int64_t{80101}})
        found.push_back(differ("item " + std::to_string(item), held(item), ServerItem(item)));
    // The start spends the amulets taken; the client hears of it with the battle's end.
    if (client->CurrentScreen() != "Battle")
        found.push_back(differ("item " + std::to_string(kAutoAmulet), held(kAutoAmulet),
                               ServerItem(kAutoAmulet)));
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    if (user) {
        found.push_back(differ("stamina", user->Stamina(), ServerStamina()));
        // The café's outing and idols, the profile.
        const std::pair<const char*, std::int64_t> columns[] = {
            {"salesLevel", user->SalesLevel()},
            {"salesExperience", user->SalesExperience()},
            {"salesPlaceId", user->SalesPlaceId()},
            {"selectDressId", user->SelectDressId()},
            {"symbol", user->Symbol()},
            {"favoriteCharaId", user->FavoriteCharaId()}};
        for (const auto& [column, held] : columns)
            found.push_back(differ(column, held, ServerAccount(column)));
        if (user->Name().value_or("") != ServerAccountText("name"))
            found.push_back("name: the client holds \"" + user->Name().value_or("") +
                            "\", the server \"" + ServerAccountText("name") + "\"");
        if (user->Birthday().value_or("") != ServerAccountText("birthday"))
            found.push_back("birthday: the client holds \"" + user->Birthday().value_or("") +
                            "\", the server \"" + ServerAccountText("birthday") + "\"");
    }
    for (std::int64_t item : {std::int64_t{30103}, std::int64_t{40101}})
        found.push_back(differ("item " + std::to_string(item), held(item), ServerItem(item)));
    for (auto& row : ServerRows("userPlayerAbility")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = dict.Find("masterPlayerAbilityId")->AsInteger();
        std::int64_t level = 0;
        for (const auto& ability : Tarvik::UserPlayerAbilityRepository::FindAll())
            if (ability && ability->MasterPlayerAbilityId() == id) level = ability->Level();
        found.push_back(differ("ability " + std::to_string(id) + " level", level,
                               dict.Find("level")->AsInteger()));
    }
    for (auto& row : ServerRows("userCharacterAlbum")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = dict.Find("id")->AsInteger();
        const auto* seen = dict.Find("isSeen");
        bool held = false;
        for (const auto& album : Tarvik::UserCharacterAlbumRepository::FindAll())
            if (album && album->Id() == id) held = album->IsSeen();
        found.push_back(differ("album row " + std::to_string(id) + " seen", held,
                               seen && seen->IsBool() && seen->AsBool()));
    }
    found.push_back(differ(
        "collection", static_cast<std::int64_t>(Tarvik::UserStorageRepository::FindAll().size()),
        static_cast<std::int64_t>(ServerRows("userStorage").size())));
    for (auto& row : ServerRows("userStage")) {
        const std::int64_t id = row.AsDict()->Find("stageId")->AsInteger();
        auto stage = Tarvik::UserStageRepository::FindByStageId(id);
        found.push_back(differ("stage " + std::to_string(id) + " cleared",
                               stage && stage->IsCleared(), ServerStageCleared(id)));
    }
    for (auto& row : ServerRows("userCharacter")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = dict.Find("id")->AsInteger();
        auto character = Tarvik::UserCharacterRepository::FindById(id);
        found.push_back(differ("character " + std::to_string(id) + " level",
                               character ? character->Level() : -1,
                               dict.Find("level")->AsInteger()));
    }
    // Presents received, missions claimed and parties saved, row by row.
    for (auto& row : ServerRows("userPresentBox")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = dict.Find("id")->AsInteger();
        auto present = Tarvik::UserPresentBoxRepository::FindById(id);
        found.push_back(differ("present " + std::to_string(id) + " received",
                               present && present->IsReceived(),
                               dict.Find("isReceived")->AsBool()));
    }
    for (auto& row : ServerRows("userMission")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = dict.Find("missionId")->AsInteger();
        bool received = false;
        for (const auto& mission : Tarvik::UserMissionRepository::FindAll())
            if (mission && mission->MissionId() == id) received = mission->IsReceived();
        found.push_back(differ("mission " + std::to_string(id) + " received", received,
                               dict.Find("isReceived")->AsBool()));
    }
    for (auto& row : ServerRows("userPartyNormal")) {
        const auto& dict = *row.AsDict();
        const std::int64_t number = dict.Find("partyNumber")->AsInteger();
        std::shared_ptr<Tarvik::UserPartyNormalEntity> party;
        for (const auto& p : Tarvik::UserPartyNormalRepository::FindAll())
            if (p && p->PartyNumber() == number) party = p;
        for (int position = 0; position < 10; ++position) {
            const std::string column =
                "position" + std::to_string(position + 1) + "CharacterGroupId";
            const auto* server = dict.Find(column);
            found.push_back(differ("party " + std::to_string(number) + " " + column,
                                   party ? party->FindCharacterGroupIdByPosition(position) : -1,
                                   server && server->IsInteger() ? server->AsInteger() : 0));
        }
    }
    for (const std::string& f : found)
        if (!f.empty()) return f;
    return {};
}

}  // namespace tour_test
