// Draws the alert dialog presets from the shipped template offscreen and writes them as PNGs
// (the yes/no one is the picture in the README); scripts/screenshot-dialog runs it.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "game/client/ClientSetup.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"

namespace {

using Tarvik::AlertDialogUtility;

// The game's ready-made dialogs, each as a player meets it.
struct Preset {
    // Picks the preset when a single picture is drawn and gives the file its name under --all, so
    // "yes-no" here has to match the text main compares with.
    const char* name;
    // Holds the call, not its result: the dialog is built when main calls show, after the runtime,
    // the event system and the level manager have been set up.
    std::function<Vornex::AlertDialog*()> show;
};
const std::vector<Preset>& Presets() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid while main loops over it.
    static const std::vector<Preset> presets{
        {"yes-no",
         [] {
             return AlertDialogUtility::ShowDialogYesNo(
                 "確 認", "追加データをダウンロードします。\nよろしいですか？");
         }},
        {"ok",
         [] { return AlertDialogUtility::ShowDialogOk("確 認", "ダウンロードが完了しました"); }},
        {"retry",
         [] { return AlertDialogUtility::ShowHttpErrorRetryDialog("通信に失敗しました"); }},
        {"download-retry", [] { return AlertDialogUtility::ShowDownloadErrorRetryDialog(); }},
        {"go-title", [] { return AlertDialogUtility::ShowDialogGoTitle(); }},
        {"three-buttons",
         [] {
             // Each call in the chain hands back the object the next one works on, and the closing
             // Show gives the dialog that main later dismisses.
             return AlertDialogUtility::CreateAlertDialogBase("確 認", "どれにしますか？")
                 ->AddNegativeButton("いいえ", 3)
                 ->AddPositiveButton("あとで", 4)
                 ->AddPositiveButton("は\u3000い", 2)
                 ->Show();
         }},
    };
    return presets;
}

}  // namespace

int main(int argc, char** argv) {
    // [--all] [--size WxH] OUT [ASSETS]: the yes/no dialog to OUT, or with --all
    // OUT/<preset>.png for each ready-made dialog.
    bool all = false;
    // These hold unless --size overrides them, and they set the pixel shape of each picture in the
    // run.
    int width = 1136, height = 640;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--all") {
            all = true;
        } else if (arg == "--size" && i + 1 < argc) {
            // Both numbers have to be read and be above zero: "800x600" converts two, "800x"
            // converts one and ends the run with status 2. The ++i also steps past the value, so
            // it is not taken for a path.
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 ||
                height <= 0) {
                std::cerr << "--size takes WIDTHxHEIGHT\n";
                return 2;
            }
        } else {
            positional.push_back(arg);
        }
    }
    // The first positional argument is a folder with --all and a PNG path without it, and the
    // default changes to match.
    std::string out =
        !positional.empty() ? positional[0] : (all ? "build/dialogs" : "docs/alert-dialog.png");
    std::string assets = positional.size() > 1 ? positional[1] : TARVIK_ASSETS_DIR;
    // With --all, OUT has to exist as a folder before the first picture is written into it.
    if (all) std::filesystem::create_directories(out);
    auto data = std::filesystem::temp_directory_path() / "tarvik-dialog-screenshot";
    std::filesystem::create_directories(data);

    engine::RuntimeOptions options;
    options.persistentDataPath = data.string();
    options.resourceRoots = {assets, TARVIK_GENERATED_ASSETS_DIR};
    // Starts as failure and turns to 0 once a picture is written, so a run that draws nothing
    // exits with 1.
    int status = 1;
    {
        // Lives in this inner block so that it is destroyed before its data folder is removed
        // below.
        engine::Runtime runtime(options);
        Tarvik::RegisterClientTypes();
        engine::Screen::SetResolution(width, height);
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
        // Gives the new camera and event system one frame before the first dialog is created.
        runtime.Step(1.0f / 60);

        for (const Preset& preset : Presets()) {
            // Comparing with a std::string compares the characters; two const char pointers would
            // compare addresses.
            if (!all && preset.name != std::string("yes-no")) continue;
            Vornex::AlertDialog* alert = preset.show();
            // Past the window's open animation and the blocker's fade.
            for (int i = 0; i < 90; ++i) runtime.Step(1.0f / 60);
            // With --all and the default folder, the "ok" preset goes to build/dialogs/ok.png;
            // without --all, OUT is used as it stands.
            const std::string file =
                all ? (std::filesystem::path(out) / (std::string(preset.name) + ".png")).string()
                    : out;
            if (!engine::SdlBackend::For(runtime).TakeScreenshot(file)) {
                std::cerr << "could not write " << file << '\n';
                // An earlier preset may already have set this to 0, so a later failure has to put
                // it back before the loop ends.
                status = 1;
                break;
            }
            std::cout << "wrote " << file << '\n';
            status = 0;
            if (alert) alert->Dismiss();
            // Sixty steps of 1/60 give the dismissed dialog a second of game time to go away, so
            // it does not stand in the next preset's picture.
            for (int i = 0; i < 60; ++i) runtime.Step(1.0f / 60);
        }
    }
    // With an error code passed in, a failed cleanup does not throw and leaves the exit status as
    // the drawing set it.
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}
