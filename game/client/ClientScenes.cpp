/*
 * Gives the runtime one builder per scene, keyed by the enumerator's name. The boot scene gets a
 * camera, the fade overlay and the boot component, while the other four share a builder that makes
 * only a camera.
 */
#include "game/client/ClientScenes.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/FadeTexture.h"
#include "game/shell/core/constants/CanvasOrders.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/levels/boot/TarvikBoot.h"

namespace Tarvik {

namespace {

void BuildBootScene(engine::Scene&) {
    engine::Node* camera = engine::Node::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // The fade overlay stays for the whole run, above every screen and below the dialogs
    // (they sort from TarvikBoot's dialog base up).
    engine::Node* fade = engine::Node::Create("Fade");
    fade->GetOrAddComponent<engine::RectTransform>();
    auto* canvas = fade->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kFadeSortingOrder);
    fade->AddComponent<engine::GraphicRaycaster>();
    engine::Node* cover = engine::Node::Create("FadeTexture", fade);
    auto* rect = cover->GetOrAddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero size delta stretch the cover over its whole parent,
    // whatever the screen's size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* texture = cover->AddComponent<Vornex::FadeTexture>();
    // Alpha starts at 1, so the screen is black from the start until something lowers it.
    texture->SetColor({0, 0, 0, 1});
    auto* manager = cover->AddComponent<Vornex::FadeManager>();
    manager->fadeTime = 0.3f;
    // Marking the root is enough: the cover and its FadeManager are children and survive scene
    // loads with it.
    engine::DontDestroyOnLoad(fade);
    engine::Node::Create("TarvikBoot")->AddComponent<TarvikBoot>();
}

// The boot scene's camera is not kept across loads here, so each of these scenes brings its own.
void BuildPlainScene(engine::Scene&) {
    engine::Node* camera = engine::Node::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
}

}  // namespace

void RegisterClientScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(Vornex::ExEnum::NameOf(SceneEnum::TarvikBoot), &BuildBootScene);
    // Renaming an enumerator also changes the name its scene is registered under.
    for (SceneEnum scene : {SceneEnum::TarvikMain, SceneEnum::TarvikBattle, SceneEnum::TarvikArena,
                            SceneEnum::TarvikScenario})
        runtime.RegisterScene(Vornex::ExEnum::NameOf(scene), &BuildPlainScene);
}

}  // namespace Tarvik
