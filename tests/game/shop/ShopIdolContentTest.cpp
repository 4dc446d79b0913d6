// The shop idol over the fake content server: the stand is the template the café's bundles
// deliver, not the kit's figure the client builds without one.
#include <gtest/gtest.h>

#include "framework/scenario/AdvStoryCharacter.h"
#include "framework/scenario/TarvikAdvCharacterFaceChanger.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shop/ShopPresenter.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace {

class ShopIdolContent : public title_test::TitleFixture {};

TEST_F(ShopIdolContent, TheIdolIsTheDownloadedTemplate) {
    LogInToHomeWithWorldContent();
    if (HasFatalFailure()) return;
    client->log.Clear();
    Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Shop));
    ASSERT_TRUE(RunUntilScreen("Shop"));
    auto* shop = Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::ShopPresenter>();
    ASSERT_NE(shop, nullptr);
    Tarvik::ShopIdolController* idol = shop->shopIdolController.Get();
    ASSERT_NE(idol, nullptr);
    ASSERT_TRUE(client->RunUntil(
        [idol] { return idol->ShowTween() && idol->ShowTween()->IsComplete(); }, kPatientFrames));
    engine::Node* holder = idol->parent.Get();
    ASSERT_EQ(holder->ChildCount(), 1u);
    engine::Node* stand = holder->GetChild(0);
    EXPECT_EQ(stand->Name(), Vornex::Scenario::AdvStoryCharacter::TemplateName(
                                 Tarvik::ShopIdolController::kIdolCharacterId));
    // The served template carries a shadow at its feet; the kit's figure has none.
    EXPECT_NE(Vornex::Scenario::TarvikAdvCharacterFaceChanger::FindDescendant(stand, "Shadow"),
              nullptr);
    EXPECT_TRUE(stand->ActiveInHierarchy());
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

}  // namespace
