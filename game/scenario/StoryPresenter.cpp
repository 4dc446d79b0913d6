/*
 * Assembles the scenario engine on top of the "Story" layout. Awake binds the layout's parts,
 * checks them, creates an inactive child node carrying the engine and its managers, wires the
 * parts and data into them, and switches the node on last. The host comes from a factory kept as a
 * runtime service, the scenario texts and entry templates from resources. A missing part or
 * template stops the setup with an exception, while a missing text is only logged.
 */
#include "game/scenario/StoryPresenter.h"

#include <stdexcept>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/scenario/AdvScenarioButtons.h"
#include "framework/scenario/SceneTransitionTweenAnim.h"
#include "framework/scenario/TarvikAdvAnimationManager.h"
#include "framework/scenario/TarvikAdvAudioManager.h"
#include "framework/scenario/TarvikAdvBackLogManager.h"
#include "framework/scenario/TarvikAdvCharacterLayersManager.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvGraphicManager.h"
#include "framework/scenario/TarvikAdvImageEffectManager.h"
#include "framework/scenario/TarvikAdvInitializer.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvMessageReciever.h"
#include "framework/scenario/TarvikAdvMessageSender.h"
#include "framework/scenario/TarvikAdvMessageWindowManager.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"
#include "framework/scenario/TarvikAdvScreenEffectManager.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"
#include "game/scenario/ScenarioCatalog.h"
#include "game/scenario/ScenarioGameHost.h"

namespace Tarvik {

namespace sc = Vornex::Scenario;

namespace {

using HostFactory = std::function<std::shared_ptr<sc::IAdvHost>()>;

// Per runtime, so a test's host never reaches the next test.
struct StoryHostFactory {
    explicit StoryHostFactory(engine::Runtime&) {}
    // Empty until SetHostFactory is called; Awake then falls back to ScenarioGameHost.
    HostFactory factory;
};

// The position is the contract: entry i is loaded into slot i of AdvTextAssets, so reordering
// names moves their texts to other slots. LoadTextAssets loops over exactly ten, so the list and
// that bound must change together.
constexpr const char* kTextAssetNames[] = {
    "advCharacterData",     "advBackgroundData",    "advCharacterLayerData", "tutorialScenarioData",
    "chapter1ScenarioData", "chapter2ScenarioData", "chapter3ScenarioData",  "episodeScenarioData",
    "eventScenarioData",    "extraScenarioData"};

}  // namespace

// A layout's template: copies made from it wake, the template never does.
engine::Node* StoryPresenter::Template(const std::string& path) {
    auto layout = engine::Resources::Load<engine::LayoutAsset>(path);
    if (!layout) throw std::runtime_error("screen \"Story\": no layout \"" + path + "\"");
    // The caller gets a raw pointer into the layout, so the presenter holds the shared asset for
    // as long as it lives.
    layouts_.push_back(layout);
    return layout->Root();
}

// Affects only the current runtime. Awake calls the factory once, so setting it later leaves an
// existing presenter's host as it is; an empty function restores the default.
void StoryPresenter::SetHostFactory(HostFactory f) {
    engine::Runtime::Get().Service<StoryHostFactory>().factory = std::move(f);
}

// Fills every slot even when files are missing: slot 3, for example, still carries the name
// "tutorialScenarioData" with an empty text.
sc::AdvTextAssets StoryPresenter::LoadTextAssets() {
    sc::AdvTextAssets assets;
    for (int i = 0; i < 10; ++i) {
        const std::string path = std::string("Scenario/") + kTextAssetNames[i];
        auto text = engine::Resources::Load<engine::TextAsset>(path);
        // A missing file reads as a format fault of its own, named in the log.
        assets[i] = {kTextAssetNames[i], text ? text->Text() : std::string()};
        if (!text) engine::Log::Error("Story: no scenario text \"" + path + "\"");
    }
    return assets;
}

// Reports the first unbound field in table order, so several missing nodes surface one at a time.
// A field added to the presenter's bound list needs a row here too, or Awake may dereference it
// unbound.
void StoryPresenter::RequireBound() const {
    struct Field {
        const char* name;
        bool bound;
    } fields[] = {{"messageLabel", static_cast<bool>(messageLabel)},
                  {"nameLabel", static_cast<bool>(nameLabel)},
                  {"nextObject", static_cast<bool>(nextObject)},
                  {"layerRoot", static_cast<bool>(layerRoot)},
                  {"tapSurface", static_cast<bool>(tapSurface)},
                  {"backLogButton", static_cast<bool>(backLogButton)},
                  {"skipButton", static_cast<bool>(skipButton)},
                  {"selectionParent", static_cast<bool>(selectionParent)},
                  {"backLogView", static_cast<bool>(backLogView)},
                  {"backLogContents", static_cast<bool>(backLogContents)},
                  {"backLogCloseButton", static_cast<bool>(backLogCloseButton)},
                  {"background", static_cast<bool>(background)},
                  {"messageWindow", static_cast<bool>(messageWindow)},
                  {"fadeTexture", static_cast<bool>(fadeTexture)},
                  {"screenEffectImage", static_cast<bool>(screenEffectImage)},
                  {"transitionCover", static_cast<bool>(transitionCover)}};
    for (const auto& f : fields)
        if (!f.bound)
            throw std::runtime_error(std::string("screen \"Story\": the bound field \"") + f.name +
                                     "\" has no node in the layout");
}

void StoryPresenter::Awake() {
    SetFieldsFromSceneNodes();
    // Everything below dereferences these fields without further checks, so this has to follow the
    // binding and come before any node is created.
    RequireBound();

    engine::Node* e = engine::Node::Create(sc::TarvikAdvEngine::kNodeName, GetNode());
    e->SetActive(false);  // every part set before the engine's first frame
    e->AddComponent<sc::TarvikAdvDataManager>();
    auto* player = e->AddComponent<sc::TarvikAdvScenarioPlayer>();
    e->AddComponent<sc::TarvikAdvMessageSender>();
    e->AddComponent<sc::TarvikAdvMessageReciever>();
    auto* graphics = e->AddComponent<sc::TarvikAdvGraphicManager>();
    e->AddComponent<sc::TarvikAdvAnimationManager>();
    auto* backLog = e->AddComponent<sc::TarvikAdvBackLogManager>();
    auto* selection = e->AddComponent<sc::TarvikAdvSelectionManager>();
    auto* screenEffects = e->AddComponent<sc::TarvikAdvScreenEffectManager>();
    auto* imageEffects = e->AddComponent<sc::TarvikAdvImageEffectManager>();
    auto* window = e->AddComponent<sc::TarvikAdvMessageWindowManager>();
    e->AddComponent<sc::TarvikAdvAudioManager>();
    auto* fade = e->AddComponent<sc::SceneTransitionTweenAnim>();
    auto* init = e->AddComponent<sc::TarvikAdvInitializer>();
    auto* adv = e->AddComponent<sc::TarvikAdvEngine>();
    // From here Engine() returns the engine, although its node is still inactive and its parts are
    // not yet wired.
    engine_ = adv;

    const HostFactory& factory = engine::Runtime::Get().Service<StoryHostFactory>().factory;
    adv->SetHost(factory ? factory() : std::make_shared<ScenarioGameHost>());
    adv->transitionAnim = fade;
    // Only the backlog and skip buttons are handed over for disabling at the end; the close button
    // is not in the list.
    adv->disableAtEndObjectList = {engine::Ref<engine::Node>(backLogButton->GetNode()),
                                   engine::Ref<engine::Node>(skipButton->GetNode())};

    graphics->backgroundImage = background;
    graphics->fadeTexture = fadeTexture;
    fadeTexture->GetNode()->SetActive(false);
    screenEffects->screenEffectImage = screenEffectImage;
    // The stage shakes; the message window and the buttons stay put.
    screenEffects->shakeObjectList = {engine::Ref<engine::Node>(background->GetNode()), layerRoot};
    // The field named targetCamera is given this presenter's own node, which is also the parent of
    // the engine's node.
    imageEffects->targetCamera = engine::Ref<engine::Node>(GetNode());
    window->messageWindowImage = messageWindow;
    fade->image = transitionCover;
    // This manager sits on the layer root rather than the engine's node, so it is handed the
    // engine directly. The tap surface and button components below are wired the same way.
    layerRoot->AddComponent<sc::TarvikAdvCharacterLayersManager>()->engine = adv;

    player->targetLabel = messageLabel;
    player->nameLabel = nameLabel;
    player->nextObject = nextObject;
    init->layerRootRectTransform = layerRoot;
    init->textAssets = LoadTextAssets();
    init->catalog = std::make_shared<ScenarioCatalog>();
    backLog->backLogContentsRootObject = backLogContents;
    // Throws when the layout is missing, which leaves the engine's node inactive; the same goes
    // for the selection template below.
    backLog->logContentTemplate = Template("Layouts/Story/LogContent");
    selection->selectionParent = selectionParent;
    selection->selectionTemplate = Template("Layouts/Story/Selection");
    // The choices and the backlog start hidden, whatever state the layout saved them in.
    selectionParent->SetActive(false);
    backLogView->SetActive(false);

    auto* input = tapSurface->AddComponent<sc::TarvikAdvInputManager>();
    input->engine = adv;
    auto* open = backLogButton->GetNode()->AddComponent<sc::OpenBackLog>();
    open->engine = adv;
    // The same view goes to both the opening and the closing component, so the two buttons act on
    // one node.
    open->backLogObject = backLogView;
    auto* close = backLogCloseButton->GetNode()->AddComponent<sc::Close>();
    close->engine = adv;
    close->targetObject = backLogView;
    skipButton->GetNode()->AddComponent<sc::OpenSkipComfirmation>()->engine = adv;
    // Has to stay last: anything assigned after this could come too late for code that runs when
    // the components wake.
    e->SetActive(true);
}

}  // namespace Tarvik
