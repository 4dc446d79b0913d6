// Every registered screen as a player meets it: opened as its declaration opens it for its
// picture, filled from the fixture world (its lists, its summon row, its member grid). At each
// screen shape nothing a player taps is covered, off the screen or under another button, and
// every button it shows does something when tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/net/WebRequestDriver.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Scene.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/screens/LevelData.h"
#include "game/api/ApiCallWait.h"
#include "game/shell/ui/presenter/ScreenOpener.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "tests/game/client/ScreensOverHome.h"
#include "tests/game/layouts/LayoutCheck.h"

namespace tarvik_test {
namespace {

using Tarvik::FeatureRegistry;
using Tarvik::LevelState;
using Tarvik::ScreenOpener;

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// A finding's path (from the view) as the full path of its node.
std::string PathFromLevels(const engine::Node& view, const std::string& path) {
    return view.Parent() ? PathOf(*view.Parent()) + "/" + path : path;
}

// Where buttons stand; what labels hold is the label checks' business.
// (Buttons sharing space are the layout files' own checks: a list's cells and the bar beside
// it are judged by what a tap reaches.)
bool AboutButtons(LayoutFault fault) {
    return fault == LayoutFault::Covered || fault == LayoutFault::OffScreen ||
           fault == LayoutFault::NotTappable;
}

int SortingOrderOf(const engine::Node& view) {
    auto* canvas = view.GetComponent<engine::Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

// TARVIK_SCREENS="Home Shop" narrows a run to those screens (to look at one closely).
bool Chosen(const FeatureRegistry::ScreenEntry& entry) {
    const char* only = std::getenv("TARVIK_SCREENS");
    if (!only || !*only) return true;
    std::istringstream names(only);
    for (std::string name; names >> name;)
        if (name == Tarvik::ToString(entry.state)) return true;
    return false;
}

class FilledScreens : public screens_test::EveryScreenOverHome {
protected:
    // The view a player looks at: the top dialog's, the forefront level's, or the common
    // level's where the forefront's is hidden.
    static engine::Node* ShownView() {
        Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
        if (level && level->View() && level->View()->ActiveInHierarchy()) return level->View();
        Vornex::LevelData* common = Vornex::LevelManager::CommonLevel();
        return common ? common->View() : nullptr;
    }
    void SetShape(ScreenShape shape) {
        engine::Screen::SetResolution(shape.width, shape.height);
        client->StepFrames(3);
    }

    // The common level's buttons that stand below its header bar (a help button) lie over the
    // screen itself: none may sit on a part of it (a panel's title, a caption), only on the
    // pictures behind everything.
    static std::vector<LayoutFinding> CommonButtonsOverTheScreen(const engine::Node& view) {
        std::vector<LayoutFinding> out;
        Vornex::LevelData* common = Vornex::LevelManager::CommonLevel();
        if (!common || !common->View() || common->View() == &view) return out;
        // A pop-up's shade and the screens over the header cover the common level whole.
        if (SortingOrderOf(view) >= SortingOrderOf(*common->View())) return out;
        const engine::Node* bar = common->View()->Find("canvas_group/header_title");
        const engine::Rect header =
            bar && bar->ActiveInHierarchy() ? ScreenRectOf(*bar) : engine::Rect{};
        const float screenArea = static_cast<float>(engine::Screen::Width()) *
                                 static_cast<float>(engine::Screen::Height());
        // The screen's own buttons keep clear of the bar, which draws over them.
        if (header.width > 0)
            for (const engine::Button* button : view.GetComponentsInChildren<engine::Button>()) {
                if (!button->IsActiveAndEnabled()) continue;
                const auto visible = VisibleRectOf(*button->GetNode());
                if (!visible) continue;
                const engine::Rect& r = *visible;
                if (r.width * r.height >= 0.5f * screenArea) continue;  // a tap anywhere
                if (r.yMax() > header.yMin() + 0.5f && r.xMax() > header.xMin() &&
                    r.xMin() < header.xMax())
                    out.push_back({LayoutFault::Overlap, PathOf(*button->GetNode()),
                                   "lies under the common header"});
            }
        for (const engine::Button* button :
             common->View()->GetComponentsInChildren<engine::Button>()) {
            if (!button->IsActiveAndEnabled()) continue;
            const engine::Rect r = ScreenRectOf(*button->GetNode());
            if (header.width > 0 && r.yMin() >= header.yMin() - 0.5f) continue;  // in the bar
            for (const engine::Graphic* g : view.GetComponentsInChildren<engine::Graphic>()) {
                if (!g->IsActiveAndEnabled() || g->GetColor().a <= 0.01f) continue;
                const engine::Rect part = ScreenRectOf(*g->GetNode());
                if (part.width * part.height >= 0.5f * screenArea) continue;  // a backdrop
                const bool apart =
                    std::min(r.xMax(), part.xMax()) - std::max(r.xMin(), part.xMin()) <= 0.5f ||
                    std::min(r.yMax(), part.yMax()) - std::max(r.yMin(), part.yMin()) <= 0.5f;
                if (apart) continue;
                out.push_back({LayoutFault::Overlap, PathOf(*button->GetNode()),
                               "lies over the screen's " + PathOf(*g->GetNode())});
                break;
            }
        }
        return out;
    }

    // The paths of the buttons the shown view offers now.
    static std::set<std::string> ShownButtons() {
        std::set<std::string> paths;
        if (engine::Node* view = ShownView())
            for (const engine::Button* b : view->GetComponentsInChildren<engine::Button>())
                paths.insert(PathOf(*b->GetNode()));
        return paths;
    }

    // Findings on the buttons of `unjudged` are left out.
    void ExpectButtonsClearAtEveryShape(const std::string& name,
                                        const std::set<std::string>& unjudged = {}) {
        // A dialog over the screen takes its taps as it should; its own buttons are its own.
        if (!client->OpenDialogs().empty()) return;
        for (ScreenShape shape : kScreenShapes) {
            SetShape(shape);
            engine::Node* view = ShownView();
            ASSERT_NE(view, nullptr);
            std::vector<LayoutFinding> findings = CommonButtonsOverTheScreen(*view);
            for (const LayoutFinding& f : LayoutCheck().ShownOnly().Run(*view))
                if (AboutButtons(f.fault) && !unjudged.count(PathFromLevels(*view, f.path)))
                    findings.push_back(f);
            EXPECT_TRUE(findings.empty()) << name << " at " << shape.name << ":\n"
                                          << Describe(findings);
        }
        SetShape(kScreenShapes[0]);
    }

    // What a player could tell has changed: the screen stack, the dialogs, the calls to the
    // server and what is drawn (each shown label's text and each shown image's picture), a
    // line each.
    std::set<std::string> WhatShows() const {
        std::set<std::string> lines;
        for (const engine::Graphic* g : engine::FindObjectsOfType<engine::Graphic>()) {
            if (!g->IsActiveAndEnabled() || g->GetColor().a <= 0.01f) continue;
            std::string line = PathOf(*g->GetNode());
            if (auto* text = dynamic_cast<const engine::Text*>(g)) line += " \"" + text->GetText();
            if (auto* image = dynamic_cast<const engine::Image*>(g)) line += " [" + image->Sprite();
            const engine::Color c = g->GetColor();
            char colour[48];
            std::snprintf(colour, sizeof colour, " #%.1f,%.1f,%.1f,%.1f", c.r, c.g, c.b, c.a);
            lines.insert(line + colour);
        }
        // What stands in the scenes besides what is drawn on the canvases: a summoned figure.
        std::map<std::string, int> nodes;
        for (engine::Scene* scene : client->Runtime().LoadedScenes())
            for (engine::Node* root : scene->Roots())
                for (engine::Node* node : root->Descendants(true))
                    if (node->ActiveInHierarchy()) ++nodes[PathOf(*node)];
        for (const auto& [path, count] : nodes) lines.insert(path + " x" + std::to_string(count));
        // A look an animator plays (a speed button's "on"), and the game's speed itself.
        for (const engine::Animator* animator : engine::FindObjectsOfType<engine::Animator>()) {
            if (!animator->IsActiveAndEnabled() || !animator->Controller()) continue;
            try {
                lines.insert(
                    PathOf(*animator->GetNode()) + " state " +
                    std::to_string(animator->GetCurrentAnimatorStateInfo(0).shortNameHash));
            } catch (const std::exception&) {
                // a controller without layers plays nothing
            }
        }
        lines.insert("time scale " + std::to_string(client->Runtime().GetClock().timeScale));
        // A drawn figure's motion and where it stands (a motion changed, a knock-back).
        for (const engine::SkeletonGraphic* figure :
             engine::FindObjectsOfType<engine::SkeletonGraphic>()) {
            if (!figure->IsActiveAndEnabled()) continue;
            std::string line = PathOf(*figure->GetNode()) + " figure";
            if (const engine::AnimationState* state = figure->State())
                if (auto track = state->GetCurrent(0)) line += " " + track->Animation().name;
            const engine::Vector3 at = figure->GetNode()->Position();
            line += " at " + std::to_string(static_cast<int>(std::lround(at.x))) + "," +
                    std::to_string(static_cast<int>(std::lround(at.y)));
            lines.insert(line);
        }
        // A field that has the focus (its caret, the keyboard up).
        for (const engine::InputField* field : engine::FindObjectsOfType<engine::InputField>())
            if (field->IsActiveAndEnabled() && field->IsFocused())
                lines.insert(PathOf(*field->GetNode()) + " focused");
        // Where a list or a banner stands (an arrow turns the page).
        for (const engine::ScrollRect* scroll : engine::FindObjectsOfType<engine::ScrollRect>())
            if (scroll->IsActiveAndEnabled() && scroll->Content()) {
                const engine::Vector2 at = scroll->Content()->AnchoredPosition();
                lines.insert(PathOf(*scroll->GetNode()) + " at " +
                             std::to_string(static_cast<int>(std::lround(at.x))) + "," +
                             std::to_string(static_cast<int>(std::lround(at.y))));
            }
        std::ostringstream stack;
        stack << Screen() << ' ' << client->LevelCount() << ' ' << client->SubLevelCount() << ' '
              << client->OpenDialogs().size() << ' ' << server->Calls().size();
        // What reaches past the client: an address opened, a web page or an SDK asked.
        if (auto* urls = dynamic_cast<engine::RecordingUrlOpener*>(&engine::UrlOpener::Current()))
            stack << " urls " << urls->opened.size();
        if (auto* web = dynamic_cast<engine::SdkCallLog*>(&engine::Sdk::WebView()))
            stack << " web " << web->Calls().size();
        if (auto* offers = dynamic_cast<engine::SdkCallLog*>(&engine::Sdk::Offerwall()))
            stack << " offers " << offers->Calls().size();
        lines.insert(stack.str());
        return lines;
    }
    // The lines that differ between the two.
    static std::set<std::string> Changed(const std::set<std::string>& a,
                                         const std::set<std::string>& b) {
        std::set<std::string> out;
        std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                      std::inserter(out, out.end()));
        return out;
    }

    // The buttons of the view a tap can reach now, by path: shown, interactable, and the
    // topmost thing at their centre (one under something else is the layout check's finding).
    static std::vector<std::string> TappableButtons(const engine::Node& view) {
        std::vector<std::string> paths;
        std::vector<engine::RaycastResult> hits;
        const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                                  static_cast<float>(engine::Screen::Height())};
        for (const engine::Button* button : view.GetComponentsInChildren<engine::Button>()) {
            const engine::Node& node = *button->GetNode();
            if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
            const engine::Vector2 centre = ScreenRectOf(node).center();
            if (!screen.Contains(centre)) continue;
            hits.clear();
            engine::GraphicRaycaster::RaycastAll(centre, hits);
            std::sort(hits.begin(), hits.end(), &engine::EventSystem::RaycastComparer);
            const engine::Node* top = hits.empty() ? nullptr : hits.front().node.Get();
            if (!top || (top != &node && !top->IsChildOf(&node))) continue;
            const std::string path = PathOf(node);
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
        }
        return paths;
    }
    static engine::Node* FindShown(const std::string& path) {
        engine::Node* view = ShownView();
        if (!view) return nullptr;
        for (engine::Button* button : view->GetComponentsInChildren<engine::Button>())
            if (PathOf(*button->GetNode()) == path && button->IsActiveAndEnabled() &&
                button->IsInteractable())
                return button->GetNode();
        return nullptr;
    }

    // Taps the button and steps until something a player could tell changes, or four seconds
    // pass; true when something did.
    bool TapChangesSomething(engine::Node& button) {
        // What changes by itself (a clock, a looping picture) tells nothing about the tap.
        const std::set<std::string> before = WhatShows();
        client->StepFrames(20);
        const std::set<std::string> moving = Changed(before, WhatShows());
        auto changedByTheTap = [&] {
            for (const std::string& line : Changed(before, WhatShows()))
                if (!moving.count(line)) return true;
            return false;
        };
        client->Tap(button);
        for (int frame = 0; frame < 240; ++frame) {
            client->Step();
            if (!client->input.IsIdle() || frame % 4 != 0 || !changedByTheTap()) continue;
            // Past the press's own tint: what the tap did stays.
            client->StepFrames(20);
            if (changedByTheTap()) return true;
        }
        // A button held for what it shows (an item's detail under the finger).
        client->input.PressAndHold(engine::ScriptedInput::ScreenPointOf(button), 90);
        for (int frame = 0; frame < 90; ++frame) {
            client->Step();
            if (frame > 30 && changedByTheTap()) {
                client->PlayInput();
                return true;
            }
        }
        client->PlayInput();
        return false;
    }

    // Back on the screen as a player comes back: the levels the tap pushed over it popped.
    // False when the tap left it some other way (the stack reset, another scene).
    bool BackTo(const std::string& name, int levels, int subLevels) {
        try {
            return PopBackTo(name, levels, subLevels);
        } catch (const std::exception&) {
            return false;  // the stack is not one to pop back on
        }
    }
    bool PopBackTo(const std::string& name, int levels, int subLevels) {
        for (int round = 0; round < 4 && Screen() != name; ++round) {
            if (client->LevelCount() > levels)
                Vornex::LevelManager::PopLevel(false);
            else if (client->LevelCount() == levels && client->SubLevelCount() > subLevels)
                Vornex::LevelManager::PopSubLevel();
            else
                return false;
            for (int frame = 0; frame < 600; ++frame) {
                client->Step();
                if (!Vornex::LevelManager::IsTransitioningLevel()) break;
            }
            client->StepFrames(10);
        }
        return Screen() == name && client->LevelCount() == levels &&
               client->SubLevelCount() == subLevels;
    }

    // The buttons of the screen a tap (or a hold) changes nothing on, by path.
    std::vector<std::string> TapEveryButton(ScreenOpener& opener,
                                            const FeatureRegistry::ScreenEntry& entry);

    // The shown screen's name; "" while no main level stands (a scene on its way in).
    std::string Screen() const {
        try {
            return client->CurrentScreen();
        } catch (const std::exception&) {
            return "";
        }
    }

    // Replies from the loopback servers come in milliseconds: a screen that has not stood
    // after its frames will not.
    ScreenOpener OpenerOn(const FeatureRegistry& registry) {
        ScreenOpener opener(client->Runtime(), registry);
        opener.SetPatience(2);
        return opener;
    }

    void DismissDialogs() {
        for (Vornex::AlertDialog* dialog : client->OpenDialogs()) dialog->Dismiss();
        client->StepFrames(30);
    }
    // What a tap set going has ended: its calls answered (their dialogs come with the reply,
    // in real time), no level moving, each dialog it brought closed, and all of it quiet for
    // half a second.
    void SettleAfterTap() {
        auto quiet = [this] {
            return Tarvik::ApiCallWait::RunningCount() == 0 &&
                   engine::Runtime::Get().Service<engine::WebRequestDriver>().ActiveCount() == 0 &&
                   !Vornex::LevelManager::IsTransitioningLevel() && client->OpenDialogs().empty();
        };
        int quietFrames = 0;
        for (int stretch = 0; stretch < 8 && quietFrames < 30;) {
            if (!client->OpenDialogs().empty()) DismissDialogs();
            if (quiet()) {
                client->Step();
                ++quietFrames;
                continue;
            }
            quietFrames = 0;
            ++stretch;
            Tarvik::ScreenSampleSteps::StepUntil(
                client->Runtime(), [&] { return quiet() || !client->OpenDialogs().empty(); }, 600,
                2);
        }
    }
};

TEST_F(FilledScreens, NothingAPlayerTapsIsCoveredAtAnyScreenShape) {
    ReachHome(true);
    if (HasFatalFailure()) return;
    const FeatureRegistry registry = screens_test::RecordedRegistrations();
    ScreenOpener opener = OpenerOn(registry);
    for (const FeatureRegistry::ScreenEntry* entry : ScreenOpener::InOpeningOrder(registry)) {
        // It replaces the stack and reloads the content every other screen stands on.
        if (entry->state == LevelState::Download || !Chosen(*entry)) continue;
        const std::string name(Tarvik::ToString(entry->state));
        SCOPED_TRACE(name);
        if (std::string problem = opener.Open(*entry); !problem.empty()) {
            ADD_FAILURE() << name << " " << problem;
            DismissDialogs();
            opener.Forget();
            continue;
        }
        ExpectButtonsClearAtEveryShape(name);
        // Its later moments (a list opened, a detail shown) are as a player meets them too;
        // what the moment opens over the screen may cover the screen's own buttons.
        const std::set<std::string> own = ShownButtons();
        for (const FeatureRegistry::Moment& moment : entry->moments) {
            if (moment.suffix.empty()) continue;
            if (!opener.PlayMoment(moment)) {
                ADD_FAILURE() << name << "_" << moment.suffix << " was not reached";
                break;
            }
            ExpectButtonsClearAtEveryShape(name + "_" + moment.suffix, own);
        }
        DismissDialogs();
    }
}

// Home's every button opens what it names (the café and the profile included), filled from
// the world as a player meets it.
TEST_F(FilledScreens, EveryButtonOfHomeDoesSomething) {
    ReachHome(true);
    if (HasFatalFailure()) return;
    const FeatureRegistry registry = screens_test::RecordedRegistrations();
    ScreenOpener opener = OpenerOn(registry);
    const FeatureRegistry::ScreenEntry* home = registry.Find(LevelState::Home);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(TapEveryButton(opener, *home), std::vector<std::string>());
}

class DeadButtonPresenter : public Tarvik::TarvikPresenter {
    ENGINE_COMPONENT(DeadButtonPresenter)
};

// The pass itself: a screen whose button nobody answers is named with that button.
TEST_F(FilledScreens, AButtonThatDoesNothingIsNamed) {
    ReachHome();
    if (HasFatalFailure()) return;
    const std::optional<LevelState> free = PlantLayout("DeadButton");
    if (!free) GTEST_SKIP() << "every screen state is registered";
    FeatureRegistry planted;
    planted.BeginFolder("planted");
    planted.Screen<DeadButtonPresenter>(*free).Main();
    ScreenOpener opener = OpenerOn(planted);
    const std::vector<std::string> dead = TapEveryButton(opener, planted.Screens().front());
    ASSERT_EQ(dead.size(), 1u) << ::testing::PrintToString(dead);
    EXPECT_TRUE(dead.front().ends_with("/dead_button")) << dead.front();
}

// The whole pass, every screen as declared, in shards of whole features that ctest runs side
// by side: a feature's screens open after one another as a player goes through them (the café
// with its rooms, "cafe_result" among them).
constexpr int kButtonShards = 6;

std::string FeatureOf(const std::string& folder) {
    return folder.substr(0, folder.find('_'));
}

// The shard of each feature: the features in their opening order, each to the shard with the
// fewest screens so far.
std::map<std::string, int> ShardOfFeatures(
    const std::vector<const FeatureRegistry::ScreenEntry*>& entries) {
    std::map<std::string, int> screens;
    std::vector<std::string> order;
    for (const auto* entry : entries)
        if (screens[FeatureOf(entry->folder)]++ == 0) order.push_back(FeatureOf(entry->folder));
    std::map<std::string, int> shard;
    std::vector<int> load(kButtonShards, 0);
    for (const std::string& feature : order) {
        const auto least = std::min_element(load.begin(), load.end());
        shard[feature] = static_cast<int>(least - load.begin());
        *least += screens[feature];
    }
    return shard;
}

class EveryButtonOfEveryScreen : public FilledScreens, public ::testing::WithParamInterface<int> {};

TEST_P(EveryButtonOfEveryScreen, DoesSomething) {
    ReachHome(true);
    if (HasFatalFailure()) return;
    const FeatureRegistry registry = screens_test::RecordedRegistrations();
    ScreenOpener opener = OpenerOn(registry);
    std::vector<const FeatureRegistry::ScreenEntry*> entries;
    for (const FeatureRegistry::ScreenEntry* entry : ScreenOpener::InOpeningOrder(registry))
        // The battle (its summon bar, its speed) is played by the battle screen's own tests
        // from a started battle, as the every-screen pass leaves it.
        if (entry->state != LevelState::Download && entry->notOpenedOverHome.empty())
            entries.push_back(entry);
    const std::map<std::string, int> shards = ShardOfFeatures(entries);
    for (const FeatureRegistry::ScreenEntry* entry : entries) {
        if (shards.at(FeatureOf(entry->folder)) != GetParam() || !Chosen(*entry)) continue;
        const std::string name(Tarvik::ToString(entry->state));
        SCOPED_TRACE(name);
        try {
            const std::vector<std::string> dead = TapEveryButton(opener, *entry);
            EXPECT_TRUE(dead.empty()) << name << ": a tap on these changes nothing:\n  "
                                      << ::testing::PrintToString(dead);
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << " threw while its buttons were tapped: " << e.what();
        }
        DismissDialogs();
        opener.Forget();
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryButtonOfEveryScreen, ::testing::Range(0, kButtonShards));

// Opens the screen as declared and taps each button it offers, the screen standing as it first
// stood for each: back to it after a button that opened something over it, opened again after
// one that left it.
std::vector<std::string> FilledScreens::TapEveryButton(ScreenOpener& opener,
                                                       const FeatureRegistry::ScreenEntry& entry) {
    const std::string name(Tarvik::ToString(entry.state));
    std::vector<std::string> dead;
    if (std::string problem = opener.Open(entry); !problem.empty()) {
        ADD_FAILURE() << name << " " << problem;
        return dead;
    }
    engine::Node* view = ShownView();
    if (!view) {
        ADD_FAILURE() << name << " shows no view";
        return dead;
    }
    const std::vector<std::string> buttons = TappableButtons(*view);
    // The view goes when a tap leaves the screen and it opens again: its path stays.
    const std::string viewPath = PathOf(*view);
    auto atRest = [&](const std::string& path) {
        for (const auto& [rest, why] : entry.atRest)
            if (path == viewPath + "/" + rest || path.ends_with("/" + rest)) return true;
        return false;
    };
    for (const std::string& path : buttons) {
        if (atRest(path)) continue;
        SettleAfterTap();
        engine::Node* button = FindShown(path);
        if (!button) {
            // What the tap before it did hid it.
            DismissDialogs();
            opener.Forget();
            if (!opener.Open(entry).empty()) break;
            button = FindShown(path);
            if (!button) continue;
        }
        const int levels = client->LevelCount(), subLevels = client->SubLevelCount();
        if (!TapChangesSomething(*button)) {
            dead.push_back(path);
            continue;
        }
        SettleAfterTap();
        if (!BackTo(name, levels, subLevels)) {
            opener.Forget();
            if (!opener.Open(entry).empty()) break;
        }
    }
    return dead;
}

}  // namespace
}  // namespace tarvik_test
