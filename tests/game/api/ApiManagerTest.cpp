/*
 * Checks that the API settings belong to the current TestRuntime: what one runtime changes is gone
 * in the next, which starts from the build's values again.
 */
#include <gtest/gtest.h>

#include "game/api/ApiManager.h"
#include "game/shell/core/constants/AppConfig.h"
#include "tests/support/TestRuntime.h"

namespace {

using Tarvik::ApiManager;

TEST(ApiManagerSettings, PerRuntimeFromTheBuildUntilTheBootSetsThem) {
    {
        tarvik_test::TestRuntime rt;
        EXPECT_EQ(ApiManager::BaseUrl(), Tarvik::AppConfig::BaseUrl);
        EXPECT_FALSE(ApiManager::Header());
        EXPECT_EQ(ApiManager::TimeOut(), 30.0f);
        // Configure keeps an address overridden before it, while it moves the timeout from 30 to
        // 60.
        ApiManager::OverrideBaseUrl("http://127.0.0.1:1/api/");
        ApiManager::Configure();
        EXPECT_EQ(ApiManager::BaseUrl(), "http://127.0.0.1:1/api/");
        EXPECT_EQ(ApiManager::TimeOut(), 60.0f);
        ApiManager::SetHeaderContentTypeFormUrlEncoded();
        ASSERT_TRUE(ApiManager::Header());
        EXPECT_EQ(*ApiManager::Header(),
                  (ApiManager::Headers{{"Content-Type", "application/x-www-form-urlencoded"}}));
        // Headers go in one by one until a name already present throws, so Content-Type and X-A
        // make the two counted below.
        EXPECT_THROW(ApiManager::SetHeader({{"X-A", "1"}, {"Content-Type", "x"}, {"X-B", "2"}}),
                     std::invalid_argument);
        EXPECT_EQ(ApiManager::Header()->size(), 2u);  // X-A went in, X-B did not
    }
    tarvik_test::TestRuntime next;
    EXPECT_EQ(ApiManager::BaseUrl(), Tarvik::AppConfig::BaseUrl);
    EXPECT_FALSE(ApiManager::Header());
}

}  // namespace
