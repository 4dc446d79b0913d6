// The illustration preview with scripted touches: a drag along its turned axes, a pinch about
// its centre within its limits, and a plain tap that closes it half a second later.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/ScriptedGestures.h"
#include "engine/json/Json.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/album/detail/AlbumCharacterUnitDetailPresenter.h"
#include "game/album/detail/AlbumPreviewPresenter.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "tests/game/album/AlbumDetailFixture.h"

namespace album_test {
namespace {

using Preview = AlbumPreviewPresenter;
using engine::ScriptedGestures;
using engine::Vector2;

class AlbumPreview : public AlbumDetail {
protected:
    static constexpr std::int64_t kArcher = 28;
    Preview* OpenPreview(std::int64_t group = kArcher) {
        Preview* preview = Open<Preview>(LevelState::AlbumPreview, group);
        if (preview) client->StepFrames(2);
        return preview;
    }
    static Vector2 Position(Preview* preview) { return preview->ImageRect()->AnchoredPosition(); }
    static Vector2 ScreenCentre() {
        return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
    }
    // Both fingers down, spread over ten frames, and held there.
    void Pinch(Vector2 centre, float from, float to) {
        ScriptedGestures::Pinch(client->input, centre, from, to, 10, {1, 0}, /*lift=*/false);
        client->StepFrames(11);
    }
    void Lift() { client->PlayInput(); }
};

TEST_F(AlbumPreview, ADragMovesTheIllustrationAlongItsTurnedAxesAndLiftingDoesNotClose) {
    Preview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->ImageRect(), nullptr);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    struct Case {
        Vector2 delta, moved;
    };
    // Right on screen is the picture's -y, up is its +x.
    const Case cases[] = {{{30, 0}, {0, -30}}, {{0, 20}, {20, 0}}, {{-5, -7}, {-7, 5}}};
    for (const Case& c : cases) {
        const Vector2 before = Position(preview);
        engine::PointerEventData drag(engine::EventSystem::Current());
        drag.delta = c.delta;
        preview->OnDrag(drag);
        EXPECT_EQ(Position(preview) - before, c.moved);
    }
    // A finger dragged right across the screen moves it along -y only; lifting it ends the
    // drag and leaves the screen open.
    const Vector2 before = Position(preview);
    const Vector2 from = ScreenCentre();
    client->input.Drag(from, from + Vector2{150, 0}, 15);
    client->PlayInput();
    EXPECT_FALSE(preview->IsDragging());
    EXPECT_FALSE(preview->IsExit());
    EXPECT_NEAR(Position(preview).x, before.x, 1e-3f);
    EXPECT_LT(Position(preview).y, before.y - 100);
    client->StepFrames(60);
    EXPECT_EQ(client->CurrentScreen(), "AlbumPreview");
}

TEST_F(AlbumPreview, APinchScalesAboutItsCentreWithinItsLimitsAndANewOneStartsWhereItStopped) {
    Preview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_FLOAT_EQ(preview->Scale(), 1);
    // About the screen's centre the picture's centre stays put.
    Pinch(ScreenCentre(), 100, 350);
    EXPECT_TRUE(preview->IsZooming());
    EXPECT_NEAR(preview->Scale(), 3.5f, 1e-4f);
    EXPECT_NEAR(Position(preview).x, 0, 1e-3f);
    EXPECT_NEAR(Position(preview).y, 0, 1e-3f);
    // Lifting the fingers ends the pinch; it does not close the screen.
    Lift();
    EXPECT_FALSE(preview->IsZooming());
    EXPECT_FALSE(preview->IsExit());
    struct Case {
        float from, to, scale;
    };
    const Case cases[] = {
        {100, 200, 4.5f},  // from 3.5
        {100, 900, 5},     // stops at 5
        {500, 10, 0.5f},   // stops at 0.5
        {200, 250, 1},     // from 0.5
    };
    for (const Case& c : cases) {
        Pinch(ScreenCentre(), c.from, c.to);
        EXPECT_NEAR(preview->Scale(), c.scale, 1e-4f) << c.from << " to " << c.to;
        Lift();
    }
    client->StepFrames(60);
    EXPECT_EQ(client->CurrentScreen(), "AlbumPreview");
}

// Off the centre the point under the fingers stays in place: with the picture turned, 100 pixels
// right and 50 up of the screen's centre is (50, -100) in its own coordinates.
TEST_F(AlbumPreview, APinchOffTheCentreKeepsThePointUnderTheFingers) {
    Preview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    const Vector2 centre = ScreenCentre() + Vector2{100, 50};
    Pinch(centre, 100, 350);
    EXPECT_NEAR(preview->Scale(), 3.5f, 1e-4f);
    const Vector2 c{50, -100};
    const Vector2 expected = c * (1 - 3.5f);
    EXPECT_NEAR(Position(preview).x, expected.x, 1e-2f);
    EXPECT_NEAR(Position(preview).y, expected.y, 1e-2f);
}

// Both fingers on one point, then moving together: the distance never changes, nor the scale.
TEST_F(AlbumPreview, TwoFingersOnOnePointKeepTheScale) {
    Preview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    const Vector2 p = ScreenCentre() + Vector2{40, -30};
    for (int i = 0; i < 6; ++i) {
        const Vector2 at = p + Vector2{10.0f * i, 5.0f * i};
        engine::RawInputFrame frame;
        frame.contacts.push_back({0, at});
        frame.contacts.push_back({1, at});
        client->input.Frame(frame);
    }
    client->PlayInput();
    EXPECT_FLOAT_EQ(preview->Scale(), 1);
    EXPECT_TRUE(std::isfinite(Position(preview).x) && std::isfinite(Position(preview).y));
    EXPECT_NEAR(Position(preview).x, 0, 1e-3f);
    EXPECT_NEAR(Position(preview).y, 0, 1e-3f);
}

TEST_F(AlbumPreview, APlainTapClosesHalfASecondLaterAndTouchesMeanwhileMoveNothing) {
    Preview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    client->input.Tap(ScreenCentre());
    client->PlayInput();
    EXPECT_TRUE(preview->IsExit());
    const Vector2 before = Position(preview);
    const float scale = preview->Scale();
    client->input.Drag(ScreenCentre(), ScreenCentre() + Vector2{60, 0}, 4);
    ScriptedGestures::Pinch(client->input, ScreenCentre(), 100, 300, 4);
    client->rt.StepFrames(11);  // well inside the half second
    EXPECT_EQ(client->CurrentScreen(), "AlbumPreview");
    EXPECT_EQ(Position(preview), before);
    EXPECT_EQ(preview->Scale(), scale);
    ASSERT_TRUE(Ready("Home"));
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}

// A second tap while the screen closes must not close the screen under it as well.
TEST_F(AlbumPreview, ASecondTapWhileClosingLeavesTheDetailUnderItStanding) {
    auto* detail =
        Open<AlbumCharacterUnitDetailPresenter>(LevelState::AlbumDetailCharacter_Unit, kArcher);
    ASSERT_NE(detail, nullptr);
    const int levels = Vornex::LevelManager::LevelCount();
    TapButton(detail->previewButton.Get());
    ASSERT_TRUE(Ready("AlbumPreview"));
    client->input.Tap(ScreenCentre()).Wait(6).Tap(ScreenCentre());
    client->PlayInput();
    ASSERT_TRUE(Ready("AlbumDetailCharacter_Unit"));
    client->StepFrames(120);
    EXPECT_EQ(client->CurrentScreen(), "AlbumDetailCharacter_Unit");
    EXPECT_EQ(Vornex::LevelManager::LevelCount(), levels);
}

// A character whose illustration cannot be had: the screen stays empty, and a tap still leaves.
TEST_F(AlbumPreview, WithoutAnIllustrationTheScreenIsEmptyAndATapStillCloses) {
    Preview* preview = OpenPreview(999);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->ImageRect(), nullptr);
    ScriptedGestures::Pinch(client->input, ScreenCentre(), 100, 300, 4);
    client->PlayInput();
    EXPECT_FALSE(preview->IsExit());
    client->input.Tap(ScreenCentre());
    client->PlayInput();
    ASSERT_TRUE(Ready("Home"));
    for (auto& e : client->log.Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace album_test
