// A quest battle over the fake game server: the returning player on Home, party 1 chosen, a
// stage started on the server and its battle level opened as the quest screen opens it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "framework/battle/BattleManager.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/LevelManager.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/ui/presenter/BattleEntrance.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace battle_screen_test {

using namespace Tarvik;

class Starter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(Starter)
};

class BattleOverServer : public title_test::TitleFixture {
protected:
    // Home with the world's content downloaded (the battle masters among it), party 1 (two
    // units and an artifact) chosen.
    void SetUp() override {
        LogInToHomeWithWorldContent();
        if (HasFatalFailure()) return;
        LocalUserRepository::SaveLastSelectPartyNumber(1);
        engine::Node* node = engine::Node::Create("Starter");
        engine::DontDestroyOnLoad(node);
        starter = node->AddComponent<Starter>();
        client->log.Clear();
    }

    // StartBattle on the server, the started battle saved, then the battle level opened.
    // refusable: a battle the client cannot build may already be on its way back when the
    // entrance ends (a slow machine), so the level need not stand.
    void StartStage(std::int64_t stageId, bool autoFamiliar, bool refusable = false,
                    std::vector<std::int64_t> amulets = {}) {
        const int party = LocalUserRepository::LastSelectPartyNumber();
        const bool experience = std::find(amulets.begin(), amulets.end(), 10201) != amulets.end();
        const bool sniper = std::find(amulets.begin(), amulets.end(), 10102) != amulets.end();
        // The player holds one of each amulet taken: the server spends it.
        server->EditWorld([&](engine::JsonDict& world) {
            auto& items = *world.At("tables").AsDict()->At("userItem").AsList();
            for (std::int64_t amulet : amulets)
                items.emplace_back(engine::JsonDict{{"id", 9000 + amulet},
                                                    {"userId", 100001},
                                                    {"itemId", amulet},
                                                    {"quantity", 1},
                                                    {"enable", true}});
        });
        auto call = std::make_shared<StartBattleHttpClient>(stageId, party, amulets);
        auto started = std::make_shared<bool>(false);
        auto onSuccess = [started](std::shared_ptr<ApiCallWait>) -> engine::Task {
            *started = true;
            co_return;
        };
        engine::TaskHandle sent = starter->StartCoroutine(call->CallRetryAPI(onSuccess));
        ASSERT_TRUE(client->RunUntil([&] { return sent.IsDone(); }, kPatientFrames));
        ASSERT_TRUE(*started);
        LocalBattleRepository::SaveStartBattleInfomation(stageId, party, autoFamiliar, false,
                                                         experience, sniper);
        engine::TaskHandle open = starter->StartCoroutine(BattleEntrance::Open());
        ASSERT_TRUE(client->RunUntil([&] { return open.IsDone(); }, kPatientFrames));
        if (!refusable) {
            ASSERT_EQ(client->CurrentScreen(), "Battle");
        }
        presenter = Vornex::LevelManager::ForefrontLevel()->FindPresenter<BattlePresenter>();
        if (!refusable) {
            ASSERT_NE(presenter, nullptr);
        }
    }
    Vornex::BattleManager& Manager() { return *presenter->BattleManager(); }
    std::string ActiveScene() {
        engine::Scene* scene = client->Runtime().ActiveScene();
        return scene ? scene->Name() : "";
    }

    Starter* starter = nullptr;
    BattlePresenter* presenter = nullptr;
};

}  // namespace battle_screen_test
