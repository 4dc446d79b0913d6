// Draws every registered screen offscreen on the data of the game server it is pointed at, its
// pop-ups over the screen they belong to: DIR/<LevelState>.png for each and a labelled contact
// sheet DIR/contact-sheet.png. scripts/screens starts the fake servers and runs it. Exits 1 when
// a screen fails to open, logs an error while opening, or draws nothing but its background.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/RunWatcher.h"
#include "app/TourRoute.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/PathManager.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiManager.h"
#include "game/client/ClientSetup.h"
#include "game/client/FeatureFolders.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace {

using Tarvik::FeatureRegistry;
using Tarvik::LevelState;
constexpr float kFrame = Tarvik::ScreenSampleSteps::kFrame;

// Registers the screen's entrance hook with its declared argument, when it has both.
void HookEntrance(const FeatureRegistry::ScreenEntry& entry) {
    if (!entry.entranceArgument) return;
    Tarvik::ScreenEntrance::Open open = Tarvik::ScreenEntrance::Find(entry.state);
    if (!open) return;
    const std::int64_t value = *entry.entranceArgument;
    Vornex::LevelManager::OnViewDidLoad(
        [open, value](Vornex::LevelData& level) { return open(level, value); });
}

// The screens under a screen, then the screen: its pictures are drawn after its main screen's,
// so a parent opens once for all the pop-ups over it.
std::string SortKey(const FeatureRegistry& registry, const FeatureRegistry::ScreenEntry& entry) {
    // The download screen replaces the whole stack and reloads the content: drawn last, so no
    // screen after it opens on the stack it leaves.
    if (entry.state == LevelState::Download) return "~";
    std::string key;
    for (LevelState under : registry.StackUnder(entry.state))
        key += std::string(Tarvik::ToString(under)) + "/";
    return key + std::string(Tarvik::ToString(entry.state));
}

// Error lines logged since the last Take().
class ErrorLog {
public:
    ErrorLog() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) {
                std::lock_guard lock(mutex_);
                lines_.emplace_back(message);
            }
            if (previous_) previous_(level, message);
        });
    }
    ~ErrorLog() { engine::Log::SetSink(std::move(previous_)); }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::Log::Sink previous_;
};

bool Settled() {
    auto* manager = Vornex::LevelManager::ExistingInstance();
    return manager && manager->IsStarted() && !Vornex::LevelManager::IsTransitioningLevel() &&
           !Vornex::FadeManager::IsFading();
}

bool RunUntil(engine::Runtime& runtime, const std::function<bool()>& condition, int frames) {
    return Tarvik::ScreenSampleSteps::StepUntil(runtime, condition, frames);
}

bool Shows(const std::string& name) {
    return Tarvik::ScreenSampleSteps::Shows(name);
}

// Something of the screen's own view is drawn besides pictures that fill the whole screen.
bool DrawsMoreThanABackground(const engine::Node& view) {
    const float screenArea =
        static_cast<float>(engine::Screen::Width()) * static_cast<float>(engine::Screen::Height());
    for (const engine::Graphic* g : view.GetComponentsInChildren<engine::Graphic>()) {
        if (!g->IsActiveAndEnabled() || g->GetColor().a <= 0.01f) continue;
        auto* rect = g->GetNode()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        auto corners = rect->GetWorldCorners();
        float w = std::abs(corners[2].x - corners[0].x), h = std::abs(corners[2].y - corners[0].y);
        if (w >= 1 && h >= 1 && w * h < 0.95f * screenArea) return true;
    }
    return false;
}

// Dialogs shown and not yet dismissed, the newest last.
std::vector<Vornex::AlertDialog*> OpenDialogs() {
    std::vector<Vornex::AlertDialog*> open;
    for (Vornex::AlertDialog* d : engine::FindObjectsOfType<Vornex::AlertDialog>())
        if (d->GetNode()->ActiveInHierarchy() && !d->HasDismissed()) open.push_back(d);
    return open;
}

std::string DescribeDialog(const Vornex::AlertDialog& dialog) {
    auto text = [](const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string(); };
    return "\"" + text(dialog.titleText) + "\": \"" + text(dialog.messageText) + "\"";
}

// Answers the dialogs left open as a player would: taps the only button of each, newest
// first. A dialog that asks a question (more than one button) is not answered for the
// player: it is returned, and nothing after it is drawn.
Vornex::AlertDialog* CloseLeftoverDialogs(engine::Runtime& runtime, engine::ScriptedInput& input) {
    for (int round = 0; round < 16; ++round) {
        auto open = OpenDialogs();
        if (open.empty()) return nullptr;
        Vornex::AlertDialog* top = open.back();
        if (top->ButtonInfoList().size() != 1 || !top->ButtonInfoList().front().Button) return top;
        std::cout << "screens: answering the dialog left open " << DescribeDialog(*top) << '\n';
        engine::Ref<Vornex::AlertDialog> ref(top);
        // Past the window's open animation, so the tap lands where the button rests.
        for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
        input.Tap(*top->ButtonInfoList().front().Button->GetNode());
        RunUntil(
            runtime, [&] { return input.IsIdle() && (!ref || ref->HasDismissed()); }, 120);
        if (ref && !ref->HasDismissed()) return top;
        // Past the close animation and what the answer set going.
        RunUntil(
            runtime, [&] { return !ref && Settled(); }, 600);
    }
    auto open = OpenDialogs();
    return open.empty() ? nullptr : open.back();
}

struct Shot {
    std::string name;
    std::string file;
    std::string problem;  // empty when the screen opened and drew
    std::string warning;  // an error line logged while it opened
};

// Whether the stack may be reused for the next screen: a screen opened by its own step (a
// battle, the common level with Home hidden) leaves a stack no other screen stands on.
bool stackReusable = true;

// The main screen a pop-up or a pushed level stands on, unless it already shows with nothing
// over it.
void OpenUnder(engine::Runtime& runtime, const FeatureRegistry& registry, LevelState parent) {
    const std::string name(Tarvik::ToString(parent));
    if (stackReusable && Shows(name) && Vornex::LevelManager::SubLevelCount() == 0) return;
    stackReusable = true;
    const FeatureRegistry::ScreenEntry* entry = registry.Find(parent);
    if (entry && entry->open) {
        if (entry->sample) entry->sample(runtime);
        entry->open(runtime);
        return;
    }
    if (entry) {
        if (entry->sample) entry->sample(runtime);
        HookEntrance(*entry);
    }
    Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources(name), false);
    RunUntil(
        runtime, [&] { return Shows(name); }, 900);
}

// The view a picture is judged by: the forefront level's, or the common level's where the
// forefront's is hidden.
engine::Node* ShownView() {
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    if (level && level->View() && level->View()->ActiveInHierarchy()) return level->View();
    Vornex::LevelData* common = Vornex::LevelManager::CommonLevel();
    return common ? common->View() : nullptr;
}

bool TakePicture(engine::Runtime& runtime, Shot& shot) {
    if (engine::SdlBackend::For(runtime).TakeScreenshot(shot.file)) return true;
    if (shot.problem.empty()) shot.problem = "no picture was drawn";
    shot.file.clear();
    return false;
}

// Opens the screen as its registration declares, plays it to each of its moments and draws a
// picture of each: the screen's own first, then <name>_<moment>.
std::vector<Shot> Capture(engine::Runtime& runtime, const FeatureRegistry& registry,
                          const FeatureRegistry::ScreenEntry& entry,
                          const std::filesystem::path& dir, ErrorLog& errors) {
    const std::string name(Tarvik::ToString(entry.state));
    Shot shot{name, (dir / (name + ".png")).string(), "", ""};
    errors.Take();
    // A dialog the screen did not open would stand over its picture.
    if (auto open = OpenDialogs(); !open.empty()) {
        shot.problem = "a dialog opened before it is still open: " + DescribeDialog(*open.back());
        shot.file.clear();
        return {shot};
    }
    const auto opening = entry.opening.value_or(FeatureRegistry::Opening::Main);
    try {
        if (entry.open) {
            if (entry.sample) entry.sample(runtime);
            entry.open(runtime);
            stackReusable = false;
        } else if (opening == FeatureRegistry::Opening::Main) {
            if (entry.sample) entry.sample(runtime);
            HookEntrance(entry);
            Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources(name), false);
        } else {
            const std::vector<LevelState> under = registry.StackUnder(entry.state);
            OpenUnder(runtime, registry, under.front());
            // A pop-up over a pop-up keeps the one under it in sight, as the game opens it.
            for (std::size_t i = 1; i < under.size(); ++i) {
                const std::string between(Tarvik::ToString(under[i]));
                if (const auto* below = registry.Find(under[i])) {
                    if (below->sample) below->sample(runtime);
                    HookEntrance(*below);
                }
                Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources(between));
                RunUntil(
                    runtime, [&] { return Shows(between); }, 900);
            }
            errors.Take();  // the screens under it log as their own
            if (entry.sample) entry.sample(runtime);
            HookEntrance(entry);
            if (opening == FeatureRegistry::Opening::Popup)
                Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources(name),
                                                   under.size() == 1);
            else
                Vornex::LevelManager::PushLevel(Vornex::LevelConfig::LoadFromResources(name),
                                                false);
        }
        if (!entry.open && !RunUntil(
                               runtime, [&] { return Shows(name); }, 900))
            shot.problem =
                "did not open (showing \"" + Vornex::LevelManager::CurrentStateName() + "\")";
        for (int i = 0; i < entry.settleFrames; ++i) runtime.Step(kFrame);
    } catch (const std::exception& e) {
        shot.problem = std::string("threw: ") + e.what();
    }
    std::vector<Shot> shots;
    for (const auto& moment : entry.moments) {
        if (!moment.suffix.empty()) continue;
        if (shot.problem.empty() && !moment.step(runtime))
            shot.problem = "did not reach the moment it is pictured at";
    }
    if (auto lines = errors.Take(); !lines.empty()) shot.warning = lines.front();
    if (shot.problem.empty()) {
        engine::Node* view = ShownView();
        if (!view || !DrawsMoreThanABackground(*view))
            shot.problem = "draws nothing but its background";
    }
    TakePicture(runtime, shot);
    const bool opened = shot.problem.empty();
    shots.push_back(std::move(shot));
    for (const auto& moment : entry.moments) {
        if (moment.suffix.empty() || !opened) continue;
        Shot later{name + "_" + moment.suffix,
                   (dir / (name + "_" + moment.suffix + ".png")).string(), "", ""};
        if (!moment.step(runtime))
            later.problem = "the moment \"" + moment.suffix + "\" was not reached";
        if (auto lines = errors.Take(); !lines.empty()) later.warning = lines.front();
        TakePicture(runtime, later);
        shots.push_back(std::move(later));
        // A later moment is only reachable from the one before.
        if (!shots.back().problem.empty()) break;
    }
    // The screen's own dialogs are in its picture; the next screen starts without them.
    for (Vornex::AlertDialog* own : OpenDialogs()) own->Dismiss();
    RunUntil(
        runtime, [] { return !Vornex::AlertDialogManager::IsShow(); }, 120);
    if (!entry.moments.empty()) stackReusable = false;
    return shots;
}

// Thumbnails in rows, each with its name (and its problem, in red) below.
bool WriteContactSheet(const std::vector<Shot>& shots, const std::string& path) {
    constexpr int kColumns = 5, kThumbW = 284, kThumbH = 160, kLabelH = 26, kGap = 8;
    const int rows = static_cast<int>((shots.size() + kColumns - 1) / kColumns);
    const int width = kColumns * (kThumbW + kGap) + kGap;
    const int height = std::max(1, rows) * (kThumbH + kLabelH + kGap) + kGap;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 38, 40, 48, 255));
    if (!TTF_WasInit()) TTF_Init();
    const std::string fontPath = engine::GlyphAtlas::FindFont();
    TTF_Font* font = fontPath.empty() ? nullptr : TTF_OpenFont(fontPath.c_str(), 15);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const int x = kGap + static_cast<int>(i % kColumns) * (kThumbW + kGap);
        const int y = kGap + static_cast<int>(i / kColumns) * (kThumbH + kLabelH + kGap);
        SDL_Rect box{x, y, kThumbW, kThumbH};
        SDL_Surface* picture = shots[i].file.empty() ? nullptr : IMG_Load(shots[i].file.c_str());
        if (picture) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
            // Keep the screen's shape inside the thumbnail's box.
            const float scale = std::min(static_cast<float>(kThumbW) / rgba->w,
                                         static_cast<float>(kThumbH) / rgba->h);
            SDL_Rect fit{x + (kThumbW - static_cast<int>(rgba->w * scale)) / 2,
                         y + (kThumbH - static_cast<int>(rgba->h * scale)) / 2,
                         static_cast<int>(rgba->w * scale), static_cast<int>(rgba->h * scale)};
            SDL_BlitScaled(rgba, nullptr, sheet, &fit);
            SDL_FreeSurface(rgba);
            SDL_FreeSurface(picture);
        } else {
            SDL_FillRect(sheet, &box, SDL_MapRGBA(sheet->format, 90, 20, 20, 255));
        }
        if (font) {
            const bool failed = !shots[i].problem.empty();
            const bool warned = !shots[i].warning.empty();
            SDL_Color ink = failed   ? SDL_Color{255, 110, 110, 255}
                            : warned ? SDL_Color{255, 200, 90, 255}
                                     : SDL_Color{235, 235, 240, 255};
            std::string text = shots[i].name + (failed   ? " (failed)"
                                                : warned ? " (error logged)"
                                                         : "");
            if (SDL_Surface* label = TTF_RenderUTF8_Blended(font, text.c_str(), ink)) {
                SDL_Rect at{x + 2, y + kThumbH + 3, std::min(label->w, kThumbW - 4), label->h};
                SDL_Rect src{0, 0, at.w, label->h};
                SDL_BlitSurface(label, &src, sheet, &at);
                SDL_FreeSurface(label);
            }
        }
    }
    if (font) TTF_CloseFont(font);
    const bool ok = IMG_SavePNG(sheet, path.c_str()) == 0;
    SDL_FreeSurface(sheet);
    return ok;
}

void PrintUsage() {
    std::cout << "usage: tarvik_screen_gallery --server URL --content URL --device-uuid UUID\n"
                 "                             [--out DIR] [--data DIR] [--only STATE]...\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string server, content, uuid, out = "build/screens", data;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--server")
            server = value();
        else if (arg == "--content")
            content = value();
        else if (arg == "--device-uuid")
            uuid = value();
        else if (arg == "--out")
            out = value();
        else if (arg == "--data")
            data = value();
        else if (arg == "--only")
            only.push_back(value());
        else {
            PrintUsage();
            return arg == "--help" ? 0 : 2;
        }
    }
    if (server.empty() || content.empty() || uuid.empty()) {
        PrintUsage();
        return 2;
    }
    const std::filesystem::path dir(out);
    std::filesystem::create_directories(dir);
    if (data.empty()) data = (dir / "data").string();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    engine::RuntimeOptions options;
    options.persistentDataPath = data;
    options.resourceRoots = {TARVIK_ASSETS_DIR, TARVIK_GENERATED_ASSETS_DIR};
    engine::Runtime runtime(options);
    Tarvik::SetUpClient(runtime);
    tarvik_app::StockStoreStandIn();
    engine::SdlBackendOptions backEnd;
    backEnd.headless = true;
    backEnd.sound = false;
    if (!engine::SdlBackend::For(runtime).Start(backEnd)) {
        std::cerr << "screens: the offscreen renderer did not start\n";
        return 1;
    }
    engine::Screen::SetResolution(1136, 640);
    Tarvik::ApiManager::OverrideBaseUrl(server);
    Tarvik::AppConfig::SetContentUrl(content);
    // A device that played before: the chain runs through sign-in and the update to Home.
    Vornex::PathManager::Initialize();
    Tarvik::LocalUserRepository::LoadSync(true);
    Tarvik::LocalUserRepository::SaveUUId(uuid);
    Tarvik::LocalUserRepository::SaveAgreedTerms(true);
    Tarvik::LocalUserRepository::SaveReadHelp(Tarvik::GameExplanationType::Home);

    ErrorLog errors;
    engine::ScriptedInput input(runtime);
    engine::Node* watcherNode = engine::Node::Create("RunWatcher");
    engine::DontDestroyOnLoad(watcherNode);
    auto* watcher = watcherNode->AddComponent<tarvik_app::RunWatcher>();
    watcher->Configure({std::nullopt, true}, &input);
    runtime.LoadScene(Vornex::ExEnum::NameOf(Tarvik::SceneEnum::TarvikBoot));
    if (!RunUntil(
            runtime, [] { return Shows("Home"); }, 3600)) {
        std::cerr << "screens: Home not reached; " << watcher->Describe() << '\n';
        return 1;
    }
    engine::Destroy(watcherNode);
    runtime.Step(kFrame);
    if (Vornex::AlertDialog* left = CloseLeftoverDialogs(runtime, input)) {
        std::cerr << "screens: a dialog the login left on Home stays open: "
                  << DescribeDialog(*left) << '\n';
        return 1;
    }
    for (const auto& line : errors.Take())
        std::cerr << "screens: on the way to Home: " << line << '\n';

    FeatureRegistry registered(FeatureRegistry::Mode::Record);
    Tarvik::RegisterAllFeatures(registered);
    if (auto problems = registered.DeclarationProblems(); !problems.empty()) {
        for (const auto& problem : problems) std::cerr << "screens: " << problem << '\n';
        return 1;
    }
    std::vector<const FeatureRegistry::ScreenEntry*> entries;
    for (const auto& screen : registered.Screens()) {
        const std::string name(Tarvik::ToString(screen.state));
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
        entries.push_back(&screen);
    }
    std::stable_sort(entries.begin(), entries.end(), [&](const auto* a, const auto* b) {
        return SortKey(registered, *a) < SortKey(registered, *b);
    });

    std::vector<Shot> shots;
    int failures = 0;
    for (const FeatureRegistry::ScreenEntry* entry : entries) {
        for (Shot& shot : Capture(runtime, registered, *entry, dir, errors)) {
            if (!shot.warning.empty())
                std::cerr << "screens: " << shot.name << ": logged an error: " << shot.warning
                          << '\n';
            if (shot.problem.empty()) {
                std::cout << "screens: " << shot.name << ": " << shot.file << '\n';
            } else {
                ++failures;
                std::cerr << "screens: " << shot.name << ": " << shot.problem << '\n';
            }
            shots.push_back(std::move(shot));
        }
    }
    const std::string sheet = (dir / "contact-sheet.png").string();
    if (!WriteContactSheet(shots, sheet)) {
        std::cerr << "screens: the contact sheet could not be written\n";
        return 1;
    }
    std::cout << "screens: " << shots.size() << " screens, " << failures << " failed; " << sheet
              << '\n';
    return failures == 0 ? 0 : 1;
}
