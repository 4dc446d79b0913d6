// Draws layout files offscreen, one PNG each, without the screens' presenters or data: a quick
// look at a layout while it is written. Usage: tarvik_layout_preview OUT_DIR WIDTH HEIGHT FILE...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "game/client/ClientSetup.h"

int main(int argc, char** argv) {
    // Five counts the program name, OUT_DIR, WIDTH, HEIGHT and at least one FILE.
    if (argc < 5) {
        std::cerr << "usage: tarvik_layout_preview OUT_DIR WIDTH HEIGHT FILE...\n";
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    auto data = std::filesystem::temp_directory_path() / "tarvik-layout-preview";
    std::filesystem::create_directories(data);
    int status = 0;
    // Files begin at argument 4. Each gets a runtime of its own, destroyed at the end of the pass,
    // so nodes of one layout do not show up in the picture of the next.
    for (int i = 4; i < argc; ++i) {
        engine::RuntimeOptions options;
        options.persistentDataPath = data.string();
        engine::Runtime runtime(options);
        Tarvik::RegisterClientTypes();
        engine::Screen::SetResolution(std::stoi(argv[2]), std::stoi(argv[3]));
        // Run from a folder that holds the resources (assets/ beside the drawn kit).
        engine::Resources::SetRoot(std::filesystem::current_path().string());
        engine::SdlBackendOptions backEnd;
        backEnd.headless = true;
        backEnd.sound = false;
        if (!engine::SdlBackend::For(runtime).Start(backEnd)) return 1;
        engine::Node* cameraNode = engine::Node::Create("Main Camera");
        cameraNode->SetTag("MainCamera");
        cameraNode->AddComponent<engine::Camera>()->backgroundColor = {0.3f, 0.4f, 0.5f, 1};
        const std::filesystem::path file(argv[i]);
        // A layout that fails to parse or instantiate is reported with its path, and the loop goes
        // on to the next file.
        try {
            // Binary mode hands the bytes to the parser unchanged, without line-end translation.
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            auto asset = engine::LayoutAsset::Parse(file.stem().string(), text.str());
            engine::Node* root = asset->Instantiate();
            // Shows the layout even where its root was instantiated inactive.
            root->SetActive(true);
            // One second of game time, so that layout and opening animations can run before the
            // picture.
            for (int f = 0; f < 60; ++f) runtime.Step(1.0f / 60);
            // The PNG takes the file's stem: menus/home.json with OUT_DIR previews becomes
            // previews/home.png.
            const auto png = (out / (file.stem().string() + ".png")).string();
            if (!engine::SdlBackend::For(runtime).TakeScreenshot(png)) status = 1;
            std::cout << "wrote " << png << '\n';
        } catch (const std::exception& e) {
            std::cerr << file << ": " << e.what() << '\n';
            status = 1;
        }
    }
    // One failed file is enough to make this 1, even when files after it were drawn.
    return status;
}
