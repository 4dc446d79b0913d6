/*
 * Builds the client's screens and scenes in code. Each screen is registered under its level name
 * with a factory that adds the presenter, runs an optional extra step and then lays the nodes out
 * so that taps reach the buttons. The layout depends on a band, which sets both the row's height
 * on screen and the canvas order. Scenes are registered separately on a runtime, whereas screen
 * registrations belong to the process.
 */
#include "game/client/ClientScreens.h"

#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/FadeTexture.h"
#include "framework/screens/LevelConfig.h"
#include "game/album/AlbumPresenter.h"
#include "game/bridges/AndroidBackButtonHandler.h"
#include "game/home/HomePresenter.h"
#include "game/loginbonus/LoginBonusPresenter.h"
#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/OtherPresenter.h"
#include "game/profile/ProfilePopups.h"
#include "game/scenario/ScenarioScene.h"
#include "game/shell/boot/SceneEnum.h"
#include "game/shell/boot/TarvikBoot.h"
#include "game/shell/common/CommonPresenter.h"
#include "game/shell/title/CommonTitleMenuPresenter.h"
#include "game/shell/title/TitlePresenter.h"
#include "game/shop/ShopPopups.h"
#include "game/shop/ShopPresenter.h"
#include "game/tutorial/TutorialBasePresenter.h"
#include "game/tutorial/TutorialFastPopupPresenter.h"
#include "game/tutorial/TutorialManager.h"

namespace Tarvik {

namespace {

// Both tables are indexed by band without a check, so a band must be 0, 1 or 2. Band 2, for
// example, puts its row at y = -200 and its canvas at order 20, above the other two.
constexpr float kBandY[] = {0, 260, -200};
constexpr int kBandSortOrder[] = {0, 10, 20};

// Walks the tree depth first. The column is passed by reference, so buttons at any depth share one
// running count: the first lands at x = -520, the second at -450, the third at -380. With a width
// of 60 and a step of 70, neighbours under the same parent stay 10 apart.
void LayOutDescendants(engine::Node& node, int band, int& column) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        engine::Node* child = node.GetChild(i);
        if (child->GetComponent<engine::Button>()) {
            auto* rect = child->GetOrAddComponent<engine::RectTransform>();
            rect->SetSizeDelta({60, 40});
            rect->SetAnchoredPosition(
                {-520.0f + 70.0f * static_cast<float>(column++), kBandY[band]});
            // A button needs a graphic for the raycaster to hit; an image it already has is kept.
            if (!child->GetComponent<engine::Image>()) child->AddComponent<engine::Image>();
        } else if (child->GetComponent<engine::Text>()) {
            // A zero size leaves the text no area that could catch a tap meant for a button.
            child->GetOrAddComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
        } else {
            // Nodes that are neither button nor text get a rectangle too, so each level between
            // the root and a nested button has one.
            child->GetOrAddComponent<engine::RectTransform>();
        }
        LayOutDescendants(*child, band, column);
    }
}

// The view of a screen: the presenter with one child per bound field, laid out.
template <class P>
Vornex::LevelConfig::PresenterFactory Screen(int band,
                                             std::function<void(engine::Node&)> extra = {}) {
    // Band and extra are captured by value because the factory runs after this call has returned.
    // The presenter comes first, then the extra step, then the layout, so that nodes added by the
    // first two are given places as well.
    return [band, extra](engine::Node& root) {
        engine::Component* presenter = Vornex::LevelConfig::AddPresenter<P>(root);
        if (extra) extra(root);
        LayOutSynthesizedView(root, band);
        return presenter;
    };
}

// Only buttons take taps: pictures and gauges let them through to what lies beneath.
void PassTapsThroughDecoration(engine::Node& node) {
    // The walk goes into buttons too: a label inside one stops being a target, while the button's
    // own graphic stays one.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        engine::Node* child = node.GetChild(i);
        if (!child->GetComponent<engine::Button>())
            if (auto* graphic = child->GetComponent<engine::Graphic>())
                graphic->SetRaycastTarget(false);
        PassTapsThroughDecoration(*child);
    }
}

// The header's fields are created before the pass so that it covers them. The layout runs after
// this function, but it adds images to buttons only, so no new decoration can block taps.
void DressCommonLevel(engine::Node& root) {
    // The header carries its own fields below its node.
    if (engine::Node* header = root.Find("headerPresenter"))
        CommonHeaderPresenter::SynthesizeViewFields(*header);
    // The common level stands over every screen; its unplaced pictures sit mid-screen.
    PassTapsThroughDecoration(root);
}

void BuildBootScene(engine::Scene&) {
    engine::Node* camera = engine::Node::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // The fade overlay stays for the whole run, above every screen and below the dialogs.
    engine::Node* fade = engine::Node::Create("Fade");
    fade->GetOrAddComponent<engine::RectTransform>();
    auto* canvas = fade->AddComponent<engine::Canvas>();
    // Above the highest band's order, 20, so the fade covers main screens, the common level and
    // pop-ups alike.
    canvas->SetSortingOrder(50);
    fade->AddComponent<engine::GraphicRaycaster>();
    engine::Node* cover = engine::Node::Create("FadeTexture", fade);
    auto* rect = cover->GetOrAddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* texture = cover->AddComponent<Vornex::FadeTexture>();
    // Opaque from the start, so nothing beneath shows until the alpha is lowered.
    texture->SetColor({0, 0, 0, 1});
    auto* manager = cover->AddComponent<Vornex::FadeManager>();
    manager->fadeTime = 0.3f;
    // Keeps the cover and its FadeManager as well, since both hang below this node.
    engine::DontDestroyOnLoad(fade);
    engine::Node::Create("TarvikBoot")->AddComponent<TarvikBoot>();
}

void BuildPlainScene(engine::Scene&) {
    engine::Node* camera = engine::Node::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
}

}  // namespace

// Existing canvases and raycasters are left as they are, so a view that brings its own canvas
// keeps its sorting order. The column restarts at 0 on each call, so laying out an unchanged tree
// again puts its buttons in the same places.
void LayOutSynthesizedView(engine::Node& root, int band) {
    root.GetOrAddComponent<engine::RectTransform>();
    if (!root.GetComponent<engine::Canvas>())
        root.AddComponent<engine::Canvas>()->SetSortingOrder(kBandSortOrder[band]);
    if (!root.GetComponent<engine::GraphicRaycaster>())
        root.AddComponent<engine::GraphicRaycaster>();
    int column = 0;
    LayOutDescendants(root, band, column);
}

namespace {

// Registrations are per process; a second set-up must not add the presenters twice.
void Register(const std::string& name, const std::string& identificationName,
              Vornex::LevelConfig::PresenterFactory factory) {
    // The first registration of a name wins: if a feature has already registered it, the title and
    // factory given here are dropped.
    if (!Vornex::LevelConfig::IsRegistered(name))
        Vornex::LevelConfig::RegisterView(name, identificationName, std::move(factory));
}

// A screen registered with its presenter alone gets the canvas and the button places that
// the screens built here have, so that a tap reaches its buttons.
void LayOutRegistered(const std::string& name, int band) {
    // Adds a second factory under an existing name. It returns null because it only lays out the
    // root and has no presenter of its own to hand back.
    Vornex::LevelConfig::RegisterView(name, "", [band](engine::Node& root) -> engine::Component* {
        LayOutSynthesizedView(root, band);
        return nullptr;
    });
}

}  // namespace

void RegisterClientScreens() {
    Register("Title", "", Screen<TitlePresenter>(0));
    // These are plain components rather than screens, so they go to the component registry and get
    // no view or band.
    engine::ComponentRegistry::Register<TarvikBoot>();
    engine::ComponentRegistry::Register<AndroidBackButtonHandler>();
    engine::ComponentRegistry::Register<TutorialManager>();

    Register("CommonTitleMenuPop", "", Screen<CommonTitleMenuPresenter>(2));
    Register("CommonTitleMigrationPop", "", Screen<CommonTitleMigrationPopPresenter>(2));
    Register("OtherInquiryPop", "お問い合わせ", Screen<OtherInquiryPopPresenter>(2));
    Register("OtherWebView", "", Screen<CommonWebviewPopupPresenter>(2));
    Register("CommonUserAgreementPop", "", Screen<CommonUserAgreementPresenter>(2));
    // The only screen with an extra step, and the only one in band 1: it lies over main screens at
    // order 10 and under pop-ups at 20.
    Register("Common", "", Screen<CommonPresenter>(1, &DressCommonLevel));
    Register("TutorialBase", "", Screen<TutorialBasePresenter>(0));
    Register("TutorialFastPopup", "", Screen<TutorialFastPopupPresenter>(2));
    Register("Home", "ホーム", Screen<HomePresenter>(0));
    Register("LoginBonus", "ログインボーナス", Screen<LoginBonusPresenter>(0));
    Register("Shop", "ショップ", Screen<ShopPresenter>(0));
    Register("CommonGem", "", Screen<CommonGemPresenter>(2));
    Register("CommonAgeGroupPopup", "", Screen<CommonAgeGroupPopupPresenter>(2));
    Register("CommonStaminaPop", "", Screen<CommonStaminaRecoverPresenter>(2));
    Register("Other", "その他", Screen<OtherPresenter>(0));
    Register("OtherSoundPop", "", Screen<OtherSoundPopPresenter>(2));
    Register("OtherBattlePop", "", Screen<OtherBattlePopPresenter>(2));
    Register("OtherNoticcePop", "通　知", Screen<OtherNoticcePopPresenter>(2));
    Register("OtherMigration01Pop", "", Screen<OtherMigration01PopPresenter>(2));
    Register("Album", "図　鑑", Screen<AlbumPresenter>(0));
    // Takes effect only if the name was registered before this function runs; otherwise the layout
    // is not added.
    if (Vornex::LevelConfig::IsRegistered("DonwloadPop")) LayOutRegistered("DonwloadPop", 2);
}

void RegisterClientScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(Vornex::ExEnum::NameOf(SceneEnum::TarvikBoot), &BuildBootScene);
    for (SceneEnum scene : {SceneEnum::TarvikMain, SceneEnum::TarvikBattle, SceneEnum::TarvikArena,
                            SceneEnum::TarvikScenario})
        runtime.RegisterScene(Vornex::ExEnum::NameOf(scene), &BuildPlainScene);
    // Comes last, so the plain scenes are already registered when the scenario feature adds its
    // part.
    RegisterScenarioFeature(runtime);
}

}  // namespace Tarvik
