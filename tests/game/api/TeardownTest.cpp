#include <gtest/gtest.h>

#include "tests/game/api/ApiFixture.h"

namespace api_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;

// The runtime goes while a call waits on its retry dialog, or while the retried call is still
// out: everything the call held goes with it (the leak check of the sanitizer build sees it).
class Teardown : public ApiFixture {};

TEST_F(Teardown, WithTheRetryDialogOpen) {
    server.InjectFault("StartBattle", {Kind::Status500});
    Run(Client("StartBattle"));
    ASSERT_TRUE(WaitForDialog());
}

TEST_F(Teardown, WithTheRetriedCallOut) {
    server.InjectFault("StartBattle", {Kind::Status500});
    Run(Client("StartBattle"));
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    server.InjectFault("StartBattle", {Kind::Hold});
    ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
    client.RunUntil([&] { return server.CallsOf("StartBattle").size() == 2u; }, 400000);
}

TEST_F(Teardown, WithATimedOutTransferRunningBehindTheDialog) {
    server.InjectFault("StartBattle", {Kind::Hold});
    Tarvik::ApiManager::SetTimeout(1);
    Run(Client("StartBattle"));
    ASSERT_TRUE(WaitForDialog());
    Tarvik::ApiManager::SetTimeout(kPatientSeconds);
}

TEST_F(Teardown, WithTheDialogOpenAndTheTaskStopped) {
    server.InjectFault("StartBattle", {Kind::Status500});
    Run(Client("StartBattle"));
    ASSERT_TRUE(WaitForDialog());
    task.Stop();
    client.StepFrames(2);
}

}  // namespace
}  // namespace api_test
