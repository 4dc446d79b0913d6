// Draws the alert dialog preset from the shipped template offscreen and writes it as a PNG
// (the picture in the README); scripts/screenshot-dialog runs it.
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/dialogs/AlertDialogUtility.h"

namespace {

void Lay(engine::Node* node, engine::Vector2 position, engine::Vector2 size) {
    auto* rect = node->GetOrAddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

void Style(engine::Text* text, int size, engine::Color color) {
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
}

// The template carries names and components but no art: give its parts the rectangles and
// colours of a dialog window, as the art would.
void LayOut(Vornex::AlertDialog* alert) {
    const engine::Color ink{0.2f, 0.2f, 0.2f, 1};
    if (engine::Node* window = alert->GetNode()->Find("window")) {
        Lay(window, {0, 0}, {620, 340});
        window->GetComponent<engine::Image>()->SetColor({0.98f, 0.96f, 0.9f, 1});
    }
    if (auto* title = alert->titleText.Get()) {
        Lay(title->GetNode(), {0, 125}, {560, 50});
        Style(title, 30, {0.55f, 0.3f, 0.1f, 1});
    }
    if (auto* message = alert->messageText.Get()) {
        Lay(message->GetNode(), {0, 20}, {560, 140});
        Style(message, 26, ink);
    }
    float x = -140;
    for (const auto& info : alert->ButtonInfoList()) {
        engine::Node* button = info.Button->GetNode();
        Lay(button, {x, -110}, {220, 70});
        bool positive = info.Id == static_cast<int>(Vornex::AlertButtonType::Yes);
        button->GetComponent<engine::Image>()->SetColor(
            positive ? engine::Color{0.95f, 0.55f, 0.2f, 1} : engine::Color{0.55f, 0.6f, 0.68f, 1});
        if (auto* label = info.Button->labelText.Get()) {
            engine::Node* n = label->GetNode();
            auto* rect = n->GetOrAddComponent<engine::RectTransform>();
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
            Style(label, 28, {1, 1, 1, 1});
        }
        x += 280;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "docs/alert-dialog.png";
    std::string assets = argc > 2 ? argv[2] : TARVIK_ASSETS_DIR;
    auto data = std::filesystem::temp_directory_path() / "tarvik-dialog-screenshot";
    std::filesystem::create_directories(data);

    engine::RuntimeOptions options;
    options.persistentDataPath = data.string();
    options.resourceRoots = {assets, TARVIK_GENERATED_ASSETS_DIR};
    int status = 1;
    {
        engine::Runtime runtime(options);
        engine::Screen::SetResolution(1136, 640);
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::SdlBackendOptions backEnd;
        backEnd.headless = true;
        backEnd.sound = false;
        if (!engine::SdlBackend::For(runtime).Start(backEnd)) return 1;

        // A plain backdrop behind the dialog, so the blocker's dimming shows.
        engine::Node* cameraNode = engine::Node::Create("Main Camera");
        cameraNode->SetTag("MainCamera");
        auto* camera = cameraNode->AddComponent<engine::Camera>();
        camera->backgroundColor = {0.36f, 0.55f, 0.75f, 1};
        engine::Node* es = engine::Node::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        Vornex::LevelManager::SetActiveEventSystem(true);
        runtime.Step(1.0f / 60);

        Vornex::AlertDialog* alert = Tarvik::AlertDialogUtility::ShowDialogYesNo(
            "確 認", "追加データをダウンロードします。\nよろしいですか？");
        if (alert) LayOut(alert);
        // Past the window's open animation and the blocker's fade.
        for (int i = 0; i < 90; ++i) runtime.Step(1.0f / 60);
        if (engine::SdlBackend::For(runtime).TakeScreenshot(out)) {
            std::cout << "wrote " << out << '\n';
            status = 0;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}
