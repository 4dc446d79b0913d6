// A second client process against a server that is still running: its first Launch starts a
// session of its own, never the earlier process's reply taken as a retry.
#include <gtest/gtest.h>

#include "game/data/local/LocalUserRepository.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace title_test {
namespace {

class SecondClient : public TitleFixture {};

TEST_F(SecondClient, ItsFirstLaunchStartsASessionOfItsOwn) {
    LogInToHome();
    if (HasFatalFailure()) return;
    const auto first = Tarvik::LocalUserRepository::SessionId();
    const int launches = server->AppliedCount("Launch");
    ASSERT_TRUE(first);

    Restart();
    LogInToHome();
    if (HasFatalFailure()) return;
    const auto second = Tarvik::LocalUserRepository::SessionId();
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    EXPECT_EQ(server->AppliedCount("Launch"), launches + 1);
}

}  // namespace
}  // namespace title_test
