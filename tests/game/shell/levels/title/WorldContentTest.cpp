// The fixture world's content over the fake content server: what every screen test that
// needs master rows stands on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scenario/AdvCharacterStand.h"
#include "framework/scenario/TarvikAdvCharacterFaceChanger.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/home/HomePresenter.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/ui/dialogs/GetItemPopCellView.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace {

// How many rows the world's master file of that table holds.
std::size_t WorldMasterRows(const char* table) {
    std::ifstream in(std::filesystem::path(TARVIK_FAKE_WORLD).parent_path() / "masters" /
                     (std::string(table) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::Parse(text.str()).AsList()->size();
}

class WorldContent : public title_test::TitleFixture {};

TEST_F(WorldContent, TheLoginDownloadsTheWorldsMasterRowsAndIconsAndStandsOnHome) {
    LogInToHomeWithWorldContent();
    if (HasFatalFailure()) return;
    auto potion = Tarvik::MasterItemRepository::FindById(2001);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->NameText(), "霊薬（小）");
    ASSERT_NE(Tarvik::MasterItemRepository::FindById(2002), nullptr);
    // Nothing but the world's rows: no generated table stands beside them.
    EXPECT_EQ(Tarvik::MasterItemRepository::FindAll().size(), WorldMasterRows("Item"));
    // The rank shop's new offers are announced on arrival.
    ASSERT_EQ(arrivalNotices.size(), 1u);
    EXPECT_NE(arrivalNotices[0].find(Tarvik::HomePresenter::kRankShopAddedLine), std::string::npos);
    for (auto* dialog : client->OpenDialogs())
        ADD_FAILURE() << "a dialog stands on Home: " << tarvik_test::ClientHarness::TitleOf(*dialog)
                      << " / " << tarvik_test::ClientHarness::MessageOf(*dialog);
    EXPECT_GT(content->CountFileRequests(), 0);
}

// A received item's icon is its master row's downloaded picture, drawn from its bundle.
TEST_F(WorldContent, TheItemGetCellDrawsTheItemsDownloadedIcon) {
    LogInToHomeWithWorldContent();
    if (HasFatalFailure()) return;
    auto potion = Tarvik::MasterItemRepository::FindById(2001);
    ASSERT_NE(potion, nullptr);
    engine::Node* cell = engine::Node::Create("cell");
    auto* view = cell->AddComponent<Tarvik::GetItemPopCellView>();
    view->iconImage = engine::Ref<engine::Image>(
        engine::Node::Create("icon_image", cell)->AddComponent<engine::Image>());
    view->titleAndQuantityText = engine::Ref<engine::Text>(
        engine::Node::Create("title_and_quantity_text", cell)->AddComponent<engine::Text>());
    Tarvik::GetItemData row(*potion, 2);
    view->SetData(&row);
    EXPECT_EQ(view->iconImage->Sprite(), "co_icon_item_2001");
    auto picture = engine::SpriteLibrary::Current().Find(view->iconImage->Sprite());
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->Width(), 1);
    engine::Destroy(cell);
}

// Every scenario row of the world names a sample the client ships, and each plays to its end
// from the album (taps, and the first of any choice), back on the main scene without an error.
TEST_F(WorldContent, EachScenarioOfTheWorldPlaysToItsEndFromTheAlbum) {
    LogInToHomeWithWorldContent();
    if (HasFatalFailure()) return;
    const auto& scenarios = Tarvik::MasterScenarioRepository::FindAll();
    ASSERT_FALSE(scenarios.empty());
    auto engineOf = [] {
        auto* story = engine::Runtime::Get().FindObjectOfType<Tarvik::StoryPresenter>();
        return story ? story->Engine() : nullptr;
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario->Id());
        client->log.Clear();
        Tarvik::ScenarioEntry::WriteById(scenario->Id(), static_cast<int>(scenario->TypeId()));
        Tarvik::ScenarioEntry::LoadScene();
        ASSERT_TRUE(client->RunUntil([&] { return engineOf() != nullptr; }, 600));
        ASSERT_TRUE(client->RunUntil(
            [&] {
                Vornex::Scenario::TarvikAdvEngine* e = engineOf();
                if (!e || e->HasEnded()) return true;
                if (auto* input = e->InputManager(); input && input->IsReady()) {
                    engine::PointerEventData tap;
                    input->OnPointerDown(tap);
                }
                auto* choices = e->SelectionManager();
                if (choices->IsActive() && !choices->SelectionItemList().empty())
                    choices->SelectionItemList().front()->OnSelect();
                return false;
            },
            20000));
        ASSERT_TRUE(client->RunUntil(
            [] {
                auto* scene = engine::Runtime::Get().ActiveScene();
                return scene && scene->Name() == "TarvikMain" &&
                       !Vornex::LevelManager::IsTransitioningLevel();
            },
            kPatientFrames));
        EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
    }
}

// The stands of a story come from the templates the content server sends as bundles (their
// shadow tells them from the kit's figures the client builds without one).
TEST_F(WorldContent, StoryStandsAreTheDownloadedTemplates) {
    LogInToHomeWithWorldContent();
    if (HasFatalFailure()) return;
    client->log.Clear();
    Tarvik::ScenarioEntry::WriteById(9001, 1);
    Tarvik::ScenarioEntry::LoadScene();
    std::vector<Vornex::Scenario::AdvCharacterStand*> stands;
    ASSERT_TRUE(client->RunUntil(
        [&] {
            stands = engine::FindObjectsOfType<Vornex::Scenario::AdvCharacterStand>();
            auto* story = engine::Runtime::Get().FindObjectOfType<Tarvik::StoryPresenter>();
            auto* e = story ? story->Engine() : nullptr;
            if (!stands.empty() || !e || e->HasEnded()) return !stands.empty();
            if (auto* input = e->InputManager(); input && input->IsReady()) {
                engine::PointerEventData tap;
                input->OnPointerDown(tap);
            }
            return false;
        },
        3000));
    for (auto* stand : stands) {
        SCOPED_TRACE(stand->GetNode()->Name());
        EXPECT_NE(Vornex::Scenario::TarvikAdvCharacterFaceChanger::FindDescendant(stand->GetNode(),
                                                                                  "Shadow"),
                  nullptr);
        // The template's parts are the ones the stage dims and the faces switch.
        EXPECT_EQ(stand->ColorableImageList().size(), 7u);
    }
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

}  // namespace
