// The transfer screens over the fake servers: a device at the title or in the settings menu,
// its dialogs answered, and every log line and saved file searchable for a secret.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/crypto/Aes.h"
#include "framework/data/TableFile.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace transfer_test {

namespace fs = std::filesystem;
using Kind = tarvik_test::FakeGameServer::FaultKind;

constexpr int kOk = 1;
constexpr int kYes = 2;
constexpr int kNo = 3;

// Every line the client logs, at every level, while it lives.
class AllLogLines {
public:
    AllLogLines() {
        auto lines = lines_;
        engine::Log::Sink previous =
            engine::Log::SetSink([lines](engine::LogLevel level, std::string_view text) {
                engine::Log::Sink next;
                {
                    std::lock_guard lock(lines->mutex);
                    lines->text.emplace_back(text);
                    next = lines->previous;
                }
                if (next) next(level, text);
            });
        std::lock_guard lock(lines_->mutex);
        lines_->previous = std::move(previous);
    }
    ~AllLogLines() {
        engine::Log::Sink previous;
        {
            std::lock_guard lock(lines_->mutex);
            previous = lines_->previous;
        }
        engine::Log::SetSink(std::move(previous));
    }
    AllLogLines(const AllLogLines&) = delete;
    AllLogLines& operator=(const AllLogLines&) = delete;
    bool Contains(const std::string& fragment) const {
        std::lock_guard lock(lines_->mutex);
        for (const auto& line : lines_->text)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

private:
    struct Lines {
        std::mutex mutex;
        std::vector<std::string> text;
        engine::Log::Sink previous;
    };
    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
};

class TransferFixture : public title_test::TitleFixture {
protected:
    bool WaitForDialog() {
        return client->RunUntil([this] { return client->TopDialog() != nullptr; }, kPatientFrames);
    }
    // The top dialog's title and message, then the button of that id pressed.
    std::pair<std::string, std::string> Answer(int buttonId) {
        if (!WaitForDialog()) return {};
        client->StepFrames(2);
        auto* dialog = client->TopDialog();
        auto shown = std::make_pair(client->TitleOf(*dialog), client->MessageOf(*dialog));
        // kOk answers a dialog's one button, whatever its id.
        const auto& buttons = dialog->ButtonInfoList();
        if (buttonId == kOk && buttons.size() == 1) buttonId = buttons[0].Id;
        EXPECT_TRUE(client->PressDialogButton(buttonId)) << shown.first << ": " << shown.second;
        client->StepFrames(30);
        return shown;
    }
    // The presenter of the forefront level, once that screen stands with input on.
    template <class P>
    P* Ready(const std::string& screen) {
        bool ready = client->RunUntil(
            [&] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem() && !client->AnyDialogOnScreen();
            },
            kPatientFrames);
        EXPECT_TRUE(ready) << screen << " (showing " << client->CurrentScreen() << ")";
        client->StepFrames(2);
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return ready && front ? front->FindPresenter<P>() : nullptr;
    }
    // The fixture world's player logged in, then back at the title as the menu leaves it.
    void PlayerAtTitle() {
        LogInToHome();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(client->SettleOnHome());
        Tarvik::LevelUtility::GoTitleLevel();
        ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
        client->StepFrames(120);  // the new title's button loops start after its first frames
    }
    // Home, then the header's settings button.
    void PlayerInSettings() {
        LogInToHome();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(client->SettleOnHome());
        auto* header =
            Vornex::LevelManager::CommonLevel()->FindPresenter<Tarvik::CommonHeaderPresenter>();
        ASSERT_NE(header, nullptr);
        client->Tap(*header->otherButton->GetNode());
        client->PlayInput();
        ASSERT_TRUE(RunUntilScreen("Other"));
        client->StepFrames(30);
    }
    // Every saved file of the device, as bytes.
    std::vector<std::string> SavedFiles() const {
        std::vector<std::string> files;
        for (auto& entry : fs::recursive_directory_iterator(client->rt.DataPath()))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream bytes;
                bytes << in.rdbuf();
                files.push_back(bytes.str());
            }
        return files;
    }
    // A table's file as the device holds it, deciphered ("" without one).
    template <class Repo>
    static std::string TableFileText() {
        try {
            return Vornex::TableFile::Read(
                true, Repo::FileBaseName(), Repo::Get().SaveLocation(),
                Vornex::Aes::DeriveKey(Repo::EncryptPassword(), Repo::EncryptSalt()),
                Repo::TableName());
        } catch (const std::exception&) {
            return "";
        }
    }
    bool AnySavedFileHolds(const std::string& secret) const {
        for (const auto& file : SavedFiles())
            if (file.find(secret) != std::string::npos) return true;
        return false;
    }

    AllLogLines logLines;
};

}  // namespace transfer_test
