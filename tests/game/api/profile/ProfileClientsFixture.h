// The fixture of the profile and session client tests: the recorded services reset, the master
// rows their events name, and a client run to its end. Shared by their files.
#pragma once

#include <functional>
#include <memory>

#include "engine/sdk/Sdk.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "tests/game/api/ApiFixture.h"

namespace api_test {

using Kind = tarvik_test::FakeGameServer::FaultKind;
using Tarvik::TarvikHttpClient;
using MakeClient = std::function<std::shared_ptr<TarvikHttpClient>()>;

class ProfileClients : public ApiFixture {
protected:
    ProfileClients() {
        engine::Sdk::ResetToRecording();
        Tarvik::MasterItemRepository::Insert(engine::JsonDict{{"id", 60102}, {"name", "陰陽の印"}});
        Tarvik::MasterCharacterRepository::Insert(
            engine::JsonDict{{"id", 1001}, {"name", "童子切"}, {"typeId", 1}});
    }
    void RunToEnd(const std::shared_ptr<TarvikHttpClient>& c) {
        Run(c);
        ASSERT_TRUE(RunUntilDone());
        Settle();
    }
    static engine::RecordingOfferwallSdk& Offerwall() {
        return dynamic_cast<engine::RecordingOfferwallSdk&>(engine::Sdk::Offerwall());
    }
    static engine::JsonDict AccountRow() {
        auto rows = Rows("userBasicInfo");
        return rows.empty() ? engine::JsonDict{} : rows.back();
    }
};

}  // namespace api_test
