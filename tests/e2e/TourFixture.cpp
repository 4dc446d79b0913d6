/*
 * Takes a test from a bare device to a played route, then reads the server's side back for its
 * checks. ReachHome comes first: it brings up the content and game servers, writes the player into
 * both the server's world and the device, boots the client and hands over to StartTo. PlayTour
 * then drives the running client through a TourRunner and compares the tables after each step. The
 * server readers go through ServerRows, which copies rows out of AccountWorld, so each call shows
 * the server as it stands at that moment.
 */
#include "tests/e2e/TourFixture.h"

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "tests/e2e/TablesDiffer.h"

namespace tour_test {

void TourFixture::TearDown() {
    // A test that ended before Boot made a client has no log to check.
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
    // dailyReset is copied into the closure here, so a test has to set it before calling
    // ReachHome. The amulet row is added for both kinds of player; only the account edits below
    // the early return belong to the one who has not started.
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
    // The device takes the uuid of an account the server already holds, so StartServer must have
    // run, and the uuid must be saved before Boot.
    Tarvik::LocalUserRepository::SaveUUId(server->FixtureUuid());
    Tarvik::LocalUserRepository::SaveAgreedTerms(true);
    Boot();
    // A failed ASSERT only returns from the helper it stands in, so the caller has to ask for it.
    if (HasFatalFailure()) return;
    StartTo(played ? "Home" : "TutorialBase");
}

// Its ASSERTs end only this function; a caller that goes on afterwards checks HasFatalFailure
// first.
void TourFixture::StartTo(const std::string& target) {
    TapStart();
    ASSERT_TRUE(client->RunUntil(
        [&] {
            // Either screen ends the wait, since the download is not always asked for. The
            // transition must be over as well, because the presenter is looked up on the front
            // level right after.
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
            // There may be no dialog in some frames, so the pointer is tested before its message
            // is read. The text has to match exactly.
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
    // The route moves between levels, and the runner's node has to outlive each change.
    engine::DontDestroyOnLoad(node);
    runner = node->AddComponent<tarvik_app::TourRunner>();
    tarvik_app::TourRunner::Hooks hooks;
    // errorsBefore is fixed when the hook is made, so errors logged before the tour do not count
    // against a step. With 2 before and 3 now, the text says 1 and quotes errors[2].
    hooks.afterStep = [this, errorsBefore = client->log.Errors().size()](
                          const tarvik_app::TourStep& step) mutable {
        // Recorded before the checks, so a step that fails them is listed too.
        stepsChecked.push_back(step.name);
        // An error logged on the way stops the tour at the step that logged it.
        const auto errors = client->log.Errors();
        if (errors.size() > errorsBefore)
            return std::to_string(errors.size() - errorsBefore) +
                   " errors logged, the first: " + errors[errorsBefore];
        return TablesDiffer();
    };
    runner->Configure(std::move(route), &client->input, std::move(hooks));
    // The result is not used: when the frames run out, Passed() below still decides.
    client->RunUntil([&] { return runner->Finished(); }, maxFrames);
    return runner->Passed();
}

engine::JsonDict TourFixture::AccountWorld() const {
    // Follows one migration only: the world found under migratedTo is returned without looking for
    // a further one.
    engine::JsonDict world = server->World();
    // An account taken over lives on under the uuid of its new device.
    if (const auto* moved = world.Find("migratedTo"); moved && moved->IsString())
        world = server->World(moved->AsString());
    return world;
}

// A missing or malformed table reads as an empty list. The rows are returned by value because
// world is a local copy that ends with the call.
engine::JsonList TourFixture::ServerRows(const char* table) const {
    const engine::JsonDict world = AccountWorld();
    const auto* tables = world.Find("tables");
    if (!tables || !tables->IsDict()) return {};
    auto* rows = tables->AsDict()->Find(table);
    return rows && rows->IsList() ? *rows->AsList() : engine::JsonList{};
}

// The first row with the item decides. Zero means either no row or a quantity of zero.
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

// -1 tells a missing account row from stamina that is spent to 0.
std::int64_t TourFixture::ServerStamina() const {
    auto rows = ServerRows("userBasicInfo");
    return rows.empty() ? -1 : rows.front().AsDict()->Find("stamina")->AsInteger();
}

std::int64_t TourFixture::ServerAccount(const char* column) const {
    // Kept in a local because value points into these rows.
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
    // Only the screen named "Battle" counts as a running battle; on "BattleResult" the amulets are
    // compared again.
    return tour_test::TablesDiffer(AccountWorld(), client->CurrentScreen() == "Battle");
}

}  // namespace tour_test
