/*
 * Exercises WebRequest, its download handlers and its worker against an HTTP server on the
 * loopback interface. A request is built, configured and sent, and then driven by stepping the
 * test runtime's frames until it reads as done, when its result, code, error and body can be
 * checked. The transfer runs in real time while frames run on a virtual clock, so waits are
 * written as conditions polled once per frame. The server can delay, damage or drop its answers,
 * and the last tests hold answers back to look at worker slots, thread placement and shutdown.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/assets/TextAsset.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/NetworkReachability.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestDriver.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/FaultInjection.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::FakeHttpServer;

namespace {

// Loopback answers take real time while frames are cheap: many short virtual frames.
constexpr int kManyFrames = 2'000'000;
// Two million of these frames add up to 20 virtual seconds, which is the longest a wait with both
// constants can last. Request timeouts count this frame time, not the time on the wall clock.
constexpr float kTinyFrame = 1e-5f;

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override { server.Start(); }
    void TearDown() override {
        server.Stop();
        // Reachability is a static setting that outlives the fixture. Without this reset, the test
        // that switches the network off would leave later tests offline.
        Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // Steps frames until the request is done and returns false if the frames run out first.
    // Callers wrap it in ASSERT_TRUE, since the results mean nothing for a request still under
    // way.
    bool Finish(WebRequest& r) {
        return rt.RunUntil([&] { return r.IsDone(); }, kManyFrames, kTinyFrame);
    }
    std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Members are destroyed in reverse order, so the server goes before the runtime; TearDown has
    // already stopped it by then.
    tarvik_test::TestRuntime rt;
    FakeHttpServer server;
};

TEST_F(WebRequestTest, GetSendsHeadersAndReadsBodyCodeAndHeaders) {
    server.Route("GET", "/hello", [](const FakeHttpServer::Request& r) {
        FakeHttpServer::Response res;
        res.body = "token=" + r.Header("X-Token") + " \xE3\x81\x82";
        res.headers = {{"X-Reply", "yes"}};
        return res;
    });
    auto req = WebRequest::Get(server.Url("/hello?x=1"));
    req->SetRequestHeader("X-Token", "abc");
    auto op = req->SendWebRequest();
    // No frame has been stepped since the send, so the operation must still be open.
    EXPECT_FALSE(op->IsDone());
    ASSERT_TRUE(Finish(*req));
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(req->Result(), WebRequestResult::Success);
    EXPECT_EQ(req->ResponseCode(), 200);
    EXPECT_EQ(req->Error(), "");
    EXPECT_FALSE(req->IsNetworkError());
    EXPECT_EQ(req->GetDownloadHandler()->Text(), "token=abc \xE3\x81\x82");
    // The single lookup ignores case: the server sent X-Reply.
    EXPECT_EQ(req->GetResponseHeader("x-reply"), "yes");
    EXPECT_EQ(req->GetResponseHeaders().at("X-Reply"), "yes");
    EXPECT_FLOAT_EQ(req->DownloadProgress(), 1.0f);
    ASSERT_EQ(server.CountReceived("/hello"), 1);
    // The route is matched on the path alone, and the query arrives separately, without its
    // question mark.
    EXPECT_EQ(server.Received()[0].query, "x=1");
}

TEST_F(WebRequestTest, BodiesOfEachMethodArriveAsSent) {
    // One route takes every method and joins method, content type and body with bars, so a single
    // string comparison covers all three.
    server.Route("*", "/echo", [](const FakeHttpServer::Request& r) {
        return FakeHttpServer::Response{
            201, r.method + "|" + r.Header("Content-Type") + "|" + r.body, "text/plain", {}};
    });
    // The explicit length of 4 keeps the NUL and the byte after it. Built from the literal alone,
    // the string would end after the a.
    const std::string binary("a\0b\xff", 4);
    struct Case {
        std::function<std::unique_ptr<WebRequest>(std::string)> make;
        std::string expected;
    };
    // Form fields are encoded one by one, so a space becomes + and & becomes %26. Posting a plain
    // string encodes the whole of it, including its = sign, while PostBytes and Put send their
    // bytes untouched. A Content-Type set by hand wins over the default, and Delete sends neither
    // type nor body.
    std::vector<Case> cases = {
        {[](std::string u) {
             return WebRequest::Post(u, WebRequest::Fields{{"a", "1"}, {"b", "x y&z"}});
         },
         "POST|application/x-www-form-urlencoded|a=1&b=x+y%26z"},
        {[](std::string u) { return WebRequest::Post(u, std::string("param={\"k\":1}")); },
         "POST|application/x-www-form-urlencoded|param%3D%7B%22k%22%3A1%7D"},
        {[&](std::string u) {
             return WebRequest::PostBytes(u, WebRequest::Bytes(binary.begin(), binary.end()),
                                          "application/json");
         },
         "POST|application/json|" + binary},
        {[](std::string u) {
             auto r = WebRequest::PostBytes(u, {'p', '=', '1'});
             r->SetRequestHeader("Content-Type", "text/x-custom");
             return r;
         },
         "POST|text/x-custom|p=1"},
        {[](std::string u) {
             return WebRequest::Put(u, {'{', '}'});
         },
         "PUT|application/octet-stream|{}"},
        {[](std::string u) { return WebRequest::Delete(u); }, "DELETE||"},
    };
    for (auto& c : cases) {
        auto req = c.make(server.Url("/echo"));
        req->SendWebRequest();
        ASSERT_TRUE(Finish(*req));
        EXPECT_EQ(req->ResponseCode(), 201);
        EXPECT_EQ(req->Error(), "");
        EXPECT_EQ(req->GetDownloadHandler()->Text(), c.expected);
        // Upload progress ends at 1 even for the DELETE, which has nothing to upload.
        EXPECT_FLOAT_EQ(req->UploadProgress(), 1.0f);
    }
}

TEST_F(WebRequestTest, HttpErrorStatusesCarryCodeErrorTextAndBody) {
    server.Route("GET", "/missing", [](auto&) {
        return FakeHttpServer::Response{404, "nothing here", "text/plain", {}};
    });
    server.Route("GET", "/broken", [](auto&) {
        return FakeHttpServer::Response{500, "oops", "text/plain", {}};
    });
    server.Route("GET", "/busy", [](auto&) {
        return FakeHttpServer::Response{200, "fine", "text/plain", {}};
    });
    // The route itself answers 200 with "fine". The fault replaces only the status, so the body
    // still arrives under a 503.
    server.SetFault("/busy", {0, 503, FakeHttpServer::Damage::None});
    struct Case {
        std::string path;
        long code;
        std::string error;
        std::string body;
    };
    // The error text is the status line of the response, and the body stays readable next to it.
    // An answer with an error status counts as an HTTP error and not as a network error, because
    // the exchange itself worked.
    for (const Case& c :
         std::vector<Case>{{"/missing", 404, "HTTP/1.1 404 Not Found", "nothing here"},
                           {"/broken", 500, "HTTP/1.1 500 Internal Server Error", "oops"},
                           {"/busy", 503, "HTTP/1.1 503 Service Unavailable", "fine"}}) {
        auto req = WebRequest::Get(server.Url(c.path));
        req->SendWebRequest();
        ASSERT_TRUE(Finish(*req));
        EXPECT_EQ(req->ResponseCode(), c.code) << c.path;
        EXPECT_TRUE(req->IsHttpError()) << c.path;
        EXPECT_FALSE(req->IsNetworkError()) << c.path;
        EXPECT_EQ(req->Error(), c.error);
        EXPECT_EQ(req->GetDownloadHandler()->Text(), c.body);
    }
}

// No redirect is followed unless the request allows it, and then only to its own origin, never
// for a POST (libcurl would resend it as a GET).
TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWithinTheAllowedOrigin) {
    // A second server on the same host differs only in its port, which is enough to make it
    // another origin.
    FakeHttpServer other;
    other.Route("*", "/file", [](auto&) { return FakeHttpServer::Response{200, "elsewhere"}; });
    other.Start();
    server.Route("*", "/file", [](auto&) { return FakeHttpServer::Response{200, "the file"}; });
    auto moved = [](std::string to) {
        // The target is captured by value because the server calls this handler long after moved()
        // has returned.
        return [to](const FakeHttpServer::Request&) {
            return FakeHttpServer::Response{301, "moved", "text/plain", {{"Location", to}}};
        };
    };
    server.Route("*", "/here", moved("/file"));
    server.Route("*", "/away", moved(other.Url("/file")));
    server.Route("*", "/loop", moved("/loop"));
    const std::string base = server.Url("/");
    struct Case {
        const char* what;
        std::string method, path, allowed;
        long code;
        std::string body;
    };
    // The body tells two kinds of refusal apart. When redirects are not followed at all, the 301
    // comes back with its own body "moved"; when a GET may follow but its target is outside the
    // origin or the limit is reached, the 301 comes back with an empty body.
    const std::vector<Case> cases = {
        {"GET, none allowed", "GET", "/here", "", 301, "moved"},
        {"POST, none allowed", "POST", "/here", "", 301, "moved"},
        {"GET within the origin", "GET", "/here", base, 200, "the file"},
        {"GET to another port", "GET", "/away", base, 301, ""},
        {"POST even within the origin", "POST", "/here", base, 301, "moved"},
        {"a redirect loop", "GET", "/loop", base, 301, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto req = c.method == "GET" ? WebRequest::Get(server.Url(c.path))
                                     : WebRequest::PostBytes(server.Url(c.path), {'x'});
        if (!c.allowed.empty()) req->FollowRedirectsWithin(c.allowed);
        req->SendWebRequest();
        ASSERT_TRUE(Finish(*req));
        EXPECT_EQ(req->ResponseCode(), c.code);
        EXPECT_EQ(req->IsHttpError(), c.code >= 300);
        EXPECT_EQ(req->Result() == WebRequestResult::Success, c.code == 200);
        EXPECT_EQ(req->GetDownloadHandler()->Text(), c.body);
        if (c.code != 200) {
            EXPECT_EQ(req->Error().rfind("HTTP/1.1 301", 0), 0u) << req->Error();
        }
    }
    // The refused redirect must not even contact the other server; discarding its answer
    // afterwards would not be enough.
    EXPECT_EQ(other.CountReceived("/file"), 0);
    // The first request plus one for each followed redirect. The loop ends at the limit and leaves
    // the last 301 as the result.
    EXPECT_EQ(server.CountReceived("/loop"), 1 + WebRequest::kMaxRedirects);
    // Case in the scheme does not matter, and a missing port equals the default one, 80 for http.
    EXPECT_TRUE(WebRequest::IsSameOrigin("HTTP://127.0.0.1:80/x", "http://127.0.0.1/"));
    EXPECT_FALSE(WebRequest::IsSameOrigin("https://127.0.0.1/x", "http://127.0.0.1/"));
    // The host must match as a whole: a longer host name that merely begins with the allowed one
    // is another origin.
    EXPECT_FALSE(WebRequest::IsSameOrigin("http://127.0.0.1.evil/x", "http://127.0.0.1/"));
    EXPECT_FALSE(WebRequest::IsSameOrigin("not a url", "http://127.0.0.1/"));
}

TEST_F(WebRequestTest, TransportFailuresAreNetworkErrorsWithText) {
    std::string body(10000, 'x');
    server.Route("GET", "/drop", [&](auto&) {
        return FakeHttpServer::Response{200, body, "text/plain", {}};
    });
    server.Route("GET", "/cut", [&](auto&) {
        return FakeHttpServer::Response{200, body, "text/plain", {}};
    });
    server.SetFault("/drop", {0, 0, FakeHttpServer::Damage::DropConnection});
    // A body that stops short is a transport failure, not a success with fewer bytes.
    server.SetFault("/cut", {0, 0, FakeHttpServer::Damage::TruncateBody});
    for (std::string path : {"/drop", "/cut"}) {
        auto req = WebRequest::Get(server.Url(path));
        req->SendWebRequest();
        ASSERT_TRUE(Finish(*req));
        EXPECT_TRUE(req->IsNetworkError()) << path;
        EXPECT_FALSE(req->Error().empty()) << path;
    }

    // Nobody listens any more: no response at all.
    std::string url = server.Url("/drop");
    // The address was taken while the server ran; once it has stopped, connecting to that port
    // fails. With no response there is no status either, so the code stays 0.
    server.Stop();
    auto req = WebRequest::Get(url);
    req->SendWebRequest();
    ASSERT_TRUE(Finish(*req));
    EXPECT_TRUE(req->IsNetworkError());
    EXPECT_EQ(req->ResponseCode(), 0);
    EXPECT_NE(req->Error().find("connect"), std::string::npos) << req->Error();
}

TEST_F(WebRequestTest, MalformedBodyIsDeliveredForTheCallerToJudge) {
    server.Route("GET", "/bad", [](auto&) {
        return FakeHttpServer::Response{200, "{\"ok\":true}", "application/json", {}};
    });
    server.SetFault("/bad", {0, 0, FakeHttpServer::Damage::MalformedBody});
    auto req = WebRequest::Get(server.Url("/bad"));
    req->SendWebRequest();
    ASSERT_TRUE(Finish(*req));
    // Success speaks only for the transfer. The damaged body arrives whole and unchecked, and the
    // caller has to find out that it does not parse.
    EXPECT_EQ(req->Result(), WebRequestResult::Success);
    EXPECT_NE(req->GetDownloadHandler()->Text(), "{\"ok\":true}");
}

TEST_F(WebRequestTest, FileDownloadReportsRisingProgressAndWritesWholeFile) {
    std::string body(4 * 1024 * 1024, '\0');
    // Each byte depends on its position, so lost or misplaced pieces show up in the comparison. As
    // 31 is odd, the pattern runs through all 256 byte values, NUL included, before it repeats.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31);
    server.Route("GET", "/big.bin", [&](auto&) {
        return FakeHttpServer::Response{200, body, "application/octet-stream", {}};
    });
    // The test does not create the dl folder, so the download has to do it.
    auto target = rt.DataPath() / "dl" / "big";
    auto req = WebRequest::Get(server.Url("/big.bin"));
    req->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target.string()));
    auto op = req->SendWebRequest();
    std::vector<float> seen;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            // Recorded inside the wait condition, so there is one sample per check, including the
            // last one taken when the request is done.
            seen.push_back(op->Progress());
            return req->IsDone();
        },
        kManyFrames, kTinyFrame));
    EXPECT_EQ(req->Error(), "");
    for (std::size_t i = 1; i < seen.size(); ++i) ASSERT_GE(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(Read(target), body);
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
}

TEST_F(WebRequestTest, FailedFileDownloadKeepsThePreviousFile) {
    auto target = rt.DataPath() / "kept";
    // The temporary stream closes at the end of the statement, so the old content is on disk
    // before the first download starts.
    std::ofstream(target) << "previous";
    server.Route("GET", "/gone", [](auto&) {
        return FakeHttpServer::Response{404, "error page", "text/plain", {}};
    });
    server.Route("GET", "/cut", [](auto&) {
        return FakeHttpServer::Response{200, std::string(5000, 'y'), "text/plain", {}};
    });
    server.SetFault("/cut", {0, 0, FakeHttpServer::Damage::TruncateBody});
    // The first download is complete but is an error page, the second has a good status but stops
    // short. Neither may replace the file.
    for (std::string path : {"/gone", "/cut"}) {
        auto req = WebRequest::Get(server.Url(path));
        req->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target.string()));
        req->SendWebRequest();
        ASSERT_TRUE(Finish(*req));
        EXPECT_FALSE(req->Error().empty());
        EXPECT_EQ(Read(target), "previous") << path;
        EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
    }
}

// The finished part file is flushed before it replaces the target and the folder after; a
// failure of any of those calls fails the download and leaves old or new content, no part file.
TEST_F(WebRequestTest, FileDownloadReportsEveryFailingCallOfItsReplace) {
    server.Route("GET", "/new", [](auto&) {
        return FakeHttpServer::Response{200, "new body", "text/plain", {}};
    });
    auto folder = rt.DataPath() / "replace";
    auto target = folder / "file";
    // Returns the error text of one download. It uses EXPECT_TRUE because the ASSERT macros return
    // without a value and cannot stand in a lambda that returns a string.
    auto download = [&] {
        auto req = WebRequest::Get(server.Url("/new"));
        req->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target.string()));
        req->SendWebRequest();
        EXPECT_TRUE(Finish(*req));
        return req->Error();
    };
    std::filesystem::create_directories(folder);
    int calls = 0;
    {
        // The hook sees each file call and returns 0 to let it through or an errno to make it
        // fail. This first run only counts the calls; the scope ends before the failing runs
        // install their own hook.
        tarvik_test::FaultHookScope count([&](SafeFile::Call) {
            ++calls;
            return 0;
        });
        EXPECT_EQ(download(), "");
    }
    EXPECT_EQ(calls, 6);  // flush, close, rename, and open, flush, close of the folder
    // Each round fails one call and lets the others through, so the six rounds reach each step of
    // the replace once. The target is reset to "old" every time, because an earlier round may have
    // left the new content.
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n));
        std::ofstream(target, std::ios::trunc) << "old";
        int seen = 0;
        std::string error;
        {
            tarvik_test::FaultHookScope fail([&](SafeFile::Call) { return ++seen == n ? EIO : 0; });
            error = download();
        }
        EXPECT_NE(error, "");
        auto now = Read(target);
        // Which content remains depends on the step. A failure up to the rename, calls 1 to 3,
        // leaves the old file; from call 4 on the new file is already in place, yet the download
        // still reports an error, since the folder's own flush was not completed.
        EXPECT_TRUE(now == "old" || now == "new body") << now;
        EXPECT_EQ(tarvik_test::FolderListing(folder), std::vector<std::string>{"file"});
    }
}

TEST_F(WebRequestTest, AssetBundleDownloadOpensOnlyWholeMatchingBundles) {
    AssetBundleWriter writer("icons");
    writer.AddText("greeting", ".txt", "hello");
    auto built = writer.Build();
    std::string file(built.begin(), built.end());
    std::uint32_t crc = DownloadHandlerAssetBundle::Crc32(built);
    EXPECT_EQ(DownloadHandlerAssetBundle::Crc32({'1', '2', '3', '4', '5', '6', '7', '8', '9'}),
              0xCBF43926u);  // the standard check value
    server.Route("GET", "/icons", [&](auto&) {
        return FakeHttpServer::Response{200, file, "application/octet-stream", {}};
    });
    server.Route("GET", "/gone", [](auto&) {
        return FakeHttpServer::Response{404, "no such bundle", "text/plain", {}};
    });
    server.Route("GET", "/cut", [&](auto&) {
        return FakeHttpServer::Response{200, file, "application/octet-stream", {}};
    });
    server.SetFault("/cut", {0, 0, FakeHttpServer::Damage::TruncateBody});
    server.Route("GET", "/text", [](auto&) {
        return FakeHttpServer::Response{200, std::string(100, 'x'), "text/plain", {}};
    });
    struct Case {
        const char* path;
        std::uint32_t crc;
        const char* error;  // a fragment; empty for success
    };
    // A checksum of 0 switches the check off: /icons opens with 0 and with the right value, but
    // not with one bit flipped. /text arrives whole and fails only because its bytes are no
    // bundle.
    Case cases[] = {
        {"/icons", 0, ""},           {"/icons", crc, ""},
        {"/icons", crc ^ 1u, "CRC"}, {"/text", 0, "damaged asset bundle"},
        {"/gone", 0, "404"},         {"/cut", 0, ""},  // a transport error; its text is curl's
    };
    for (auto& c : cases) {
        auto req = WebRequest::GetAssetBundle(server.Url(c.path), 3, c.crc);
        req->SendWebRequest();
        ASSERT_TRUE(Finish(*req));
        auto* handler = dynamic_cast<DownloadHandlerAssetBundle*>(req->GetDownloadHandler());
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->Version(), 3u);
        // The path is part of the test because /cut has an empty fragment too, although it must
        // fail.
        bool ok = std::string(c.path) == "/icons" && c.error[0] == '\0';
        if (ok) {
            EXPECT_EQ(req->Error(), "") << c.path;
            auto bundle = handler->TakeAssetBundle();
            ASSERT_NE(bundle, nullptr);
            EXPECT_EQ(bundle->LoadAsset<TextAsset>("greeting")->Text(), "hello");
        } else {
            EXPECT_EQ(handler->GetAssetBundle(), nullptr) << c.path;
            EXPECT_FALSE(req->Error().empty()) << c.path;
            // An empty fragment is found in any text, so for /cut the line above is the check that
            // counts: there must be some error text.
            EXPECT_NE(req->Error().find(c.error), std::string::npos) << req->Error();
        }
    }
}

TEST_F(WebRequestTest, AbortEndsTheRequestAndCallsBackOnce) {
    server.Route("GET", "/slow", [](auto&) {
        return FakeHttpServer::Response{200, "late", "text/plain", {}};
    });
    // The fault holds the answer back, so the transfer is still open when Abort is called.
    server.SetFault("/slow", {60000, 0, FakeHttpServer::Damage::None});
    auto req = WebRequest::Get(server.Url("/slow"));
    auto op = req->SendWebRequest();
    int calls = 0;
    op->OnCompleted([&](WebRequestAsyncOperation&) { ++calls; });
    // Waiting for the server to see the request makes sure that Abort hits a running transfer and
    // not one still waiting to start.
    ASSERT_TRUE(
        rt.RunUntil([&] { return server.CountReceived("/slow") == 1; }, kManyFrames, kTinyFrame));
    rt.StepFrames(3);
    EXPECT_FALSE(req->IsDone());
    req->Abort();
    // Abort takes effect at once, with no frame stepped in between.
    EXPECT_TRUE(req->IsDone());
    EXPECT_TRUE(req->IsNetworkError());
    EXPECT_EQ(req->Error(), "Request aborted");
    rt.StepFrames(3);
    // The extra frames give a second callback the chance to appear; one in total is the rule,
    // whether it came from Abort or from a later frame.
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, TimeoutCountsFrameSecondsAndFailsTheRequest) {
    server.Route("GET", "/slow", [](auto&) {
        return FakeHttpServer::Response{200, "late", "text/plain", {}};
    });
    server.SetFault("/slow", {60000, 0, FakeHttpServer::Damage::None});
    auto req = WebRequest::Get(server.Url("/slow"));
    req->SetTimeout(1);
    req->SendWebRequest();
    // The one-second limit falls between 30 and 70 frames of the default length: still open after
    // the first 30, done within the next 40.
    rt.StepFrames(30);
    EXPECT_FALSE(req->IsDone());
    ASSERT_TRUE(rt.RunUntil([&] { return req->IsDone(); }, 40));
    EXPECT_TRUE(req->IsNetworkError());
    EXPECT_EQ(req->Error(), "Request timeout");
}

TEST_F(WebRequestTest, ASilentServerTimesOutByDefault) {
    server.Route("GET", "/silent", [](auto&) {
        return FakeHttpServer::Response{200, "late", "text/plain", {}};
    });
    server.SetFault("/silent", {60000, 0, FakeHttpServer::Damage::None});
    auto req = WebRequest::Get(server.Url("/silent"));
    EXPECT_EQ(req->Timeout(), WebRequest::kDefaultTimeoutSeconds);
    req->SendWebRequest();
    // With frames of one second, the request is still open two seconds before the default limit
    // and must fail at most two seconds after it. The clock is virtual, so the test does not
    // really wait that long.
    rt.StepFrames(WebRequest::kDefaultTimeoutSeconds - 2, 1.0f);
    EXPECT_FALSE(req->IsDone());
    ASSERT_TRUE(rt.RunUntil([&] { return req->IsDone(); }, 4, 1.0f));
    EXPECT_EQ(req->Error(), "Request timeout");
}

TEST_F(WebRequestTest, AMemoryDownloadBeyondItsLimitFailsWithTheReason) {
    std::string body(100000, 'x');
    server.Route("GET", "/big", [&](auto&) {
        return FakeHttpServer::Response{200, body, "text/plain", {}};
    });
    // The limit 99999 is one byte too small for the body of 100000, while 1000 is exceeded early
    // on. Both must fail the same way and keep none of the bytes received.
    for (std::size_t limit : {std::size_t{99999}, std::size_t{1000}}) {
        SCOPED_TRACE(limit);
        auto req = WebRequest::Get(server.Url("/big"));
        // The cast relies on Get installing a DownloadHandlerBuffer by default. The limit has to
        // be set before sending.
        static_cast<DownloadHandlerBuffer*>(req->GetDownloadHandler())->SetMaxBytes(limit);
        req->SendWebRequest();
        ASSERT_TRUE(Finish(*req));
        EXPECT_TRUE(req->IsNetworkError());
        EXPECT_NE(req->Error().find("larger than the limit"), std::string::npos) << req->Error();
        EXPECT_TRUE(req->GetDownloadHandler()->Data().empty());
    }
    auto whole = WebRequest::Get(server.Url("/big"));
    // A body exactly as large as the limit is still accepted.
    static_cast<DownloadHandlerBuffer*>(whole->GetDownloadHandler())->SetMaxBytes(body.size());
    whole->SendWebRequest();
    ASSERT_TRUE(Finish(*whole));
    EXPECT_EQ(whole->GetDownloadHandler()->Text(), body);
}

TEST_F(WebRequestTest, ANulInAUrlOrPathIsRefusedNotCut) {
    using namespace std::string_literals;
    // The s suffix keeps what follows the NUL in the string. Read as a C string, the address would
    // end at /x and a different resource would be requested, so Get throws instead. The file path
    // below follows the same rule.
    EXPECT_THROW(WebRequest::Get(server.Url("/x") + "\0/../admin"s), std::invalid_argument);
    EXPECT_THROW(DownloadHandlerFile((rt.DataPath() / "a").string() + "\0b"s),
                 std::invalid_argument);
}

TEST_F(WebRequestTest, ManyRequestsInFlightWhileFramesKeepStepping) {
    server.Route("GET", "/n", [](const FakeHttpServer::Request& r) {
        return FakeHttpServer::Response{200, "n:" + r.query, "text/plain", {}};
    });
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (int i = 0; i < 24; ++i) {
        requests.push_back(WebRequest::Get(server.Url("/n?" + std::to_string(i))));
        requests.back()->SendWebRequest();
    }
    auto start = rt.Frame();
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            return std::all_of(requests.begin(), requests.end(),
                               [](auto& r) { return r->IsDone(); });
        },
        kManyFrames, kTinyFrame));
    // More than one frame must have passed while the requests were out, which shows that stepping
    // does not block until the transfers finish.
    EXPECT_GT(rt.Frame() - start, 1);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(requests[i]->GetDownloadHandler()->Text(), "n:" + std::to_string(i));
}

TEST_F(WebRequestTest, CompletionMayDestroyItsOwnAndOtherRequests) {
    server.Route("GET", "/x", [](auto&) {
        return FakeHttpServer::Response{200, "x", "text/plain", {}};
    });
    auto a = WebRequest::Get(server.Url("/x"));
    auto b = WebRequest::Get(server.Url("/x"));
    int calls = 0;
    // Whichever request finishes first destroys both, including the one whose operation is calling
    // this lambda. The code that runs the callback must not touch either request afterwards.
    auto done = [&](WebRequestAsyncOperation&) {
        ++calls;
        a.reset();
        b.reset();
    };
    a->SendWebRequest()->OnCompleted(done);
    b->SendWebRequest()->OnCompleted(done);
    ASSERT_TRUE(rt.RunUntil([&] { return calls > 0; }, kManyFrames, kTinyFrame));
    // If the destroyed request still had a completion pending, it would run in these frames and
    // raise the count to 2.
    rt.StepFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, OfflineDeviceSendsNothing) {
    server.Route("GET", "/x", [](auto&) {
        return FakeHttpServer::Response{200, "x", "text/plain", {}};
    });
    Network::SetInternetReachability(NetworkReachability::NotReachable);
    auto req = WebRequest::Get(server.Url("/x"));
    req->SendWebRequest();
    // With the network unreachable the send fails on the spot, before a frame is stepped. The
    // later frames confirm that nothing goes out afterwards.
    EXPECT_TRUE(req->IsDone());
    EXPECT_TRUE(req->IsNetworkError());
    EXPECT_FALSE(req->Error().empty());
    rt.StepFrames(2);
    EXPECT_EQ(server.CountReceived("/x"), 0);
}

TEST_F(WebRequestTest, RejectsHeadersThatWouldSplitTheRequest) {
    auto req = WebRequest::Get(server.Url("/x"));
    // A line break in the value would end this header and start another one, so the value is
    // refused when it is set.
    EXPECT_THROW(req->SetRequestHeader("X-A", "v\r\nInjected: 1"), std::invalid_argument);
    EXPECT_THROW(req->SetRequestHeader("Bad Name", "v"), std::invalid_argument);
    EXPECT_THROW(req->SetRequestHeader("", "v"), std::invalid_argument);
    req->SendWebRequest();
    // A request object can be sent once; a second send is a usage error and throws.
    EXPECT_THROW(req->SendWebRequest(), std::logic_error);
}

TEST_F(WebRequestTest, DisposeStopsTransferWithoutCallback) {
    server.Route("GET", "/slow", [](auto&) {
        return FakeHttpServer::Response{200, "late", "text/plain", {}};
    });
    server.SetFault("/slow", {60000, 0, FakeHttpServer::Damage::None});
    auto req = WebRequest::Get(server.Url("/slow"));
    int calls = 0;
    req->SendWebRequest()->OnCompleted([&](auto&) { ++calls; });
    rt.StepFrames(3);
    req->Dispose();
    EXPECT_TRUE(req->IsDone());
    // Dispose also releases the download handler, so a pointer fetched earlier must not be used
    // after it.
    EXPECT_EQ(req->GetDownloadHandler(), nullptr);
    rt.StepFrames(3);
    // This is the difference from Abort: a disposed request is done as well, but its callback does
    // not run.
    EXPECT_EQ(calls, 0);
}

}  // namespace

namespace {

// Answers every request of a path only once the test lets them go; counts those arrived.
class HeldRoute {
public:
    // The handler captures this, so the object must stay where it is and outlive the server's use
    // of the route. That is why the tests stop the server before the object goes away.
    HeldRoute(FakeHttpServer& server, const std::string& path) {
        server.Route("GET", path, [this](const FakeHttpServer::Request& r) {
            std::unique_lock lock(mutex_);
            ++arrived_;
            // Waiting gives up the mutex, so further requests can be counted while earlier ones
            // are held. Once open_ is set, the condition holds at once and later arrivals pass
            // straight through.
            released_.wait(lock, [this] { return open_; });
            return FakeHttpServer::Response{200, "body:" + r.query, "text/plain", {}};
        });
    }
    // Held handler threads are let go even when a failed assertion ends a test before it reaches
    // its own Release.
    ~HeldRoute() { Release(); }
    int Arrived() {
        std::lock_guard lock(mutex_);
        return arrived_;
    }
    void Release() {
        {
            // The flag changes under the mutex, so a handler cannot check it, find it closed and
            // then miss the wake-up. Notifying after the lock is gone lets the woken threads take
            // the mutex right away.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        released_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    int arrived_ = 0;
    bool open_ = false;
};

// Notes where its landing ran and whether the body was there for it before the completion.
class NotingHandler : public DownloadHandlerBuffer {
public:
    bool LandsOffMainThread() const override { return true; }
    void Land() override {
        // Written on a worker thread and read by the test without a lock. This works because the
        // landing comes before the completion, and the test reads the fields only once the request
        // is done.
        landedOn = std::this_thread::get_id();
        landedText = Text();
    }
    std::thread::id landedOn;
    std::string landedText;
};

}  // namespace

// Bulk requests wait on the worker for one of its slots; each body lands on a worker thread
// before its completion, which runs on the main thread.
TEST_F(WebRequestTest, BulkRequestsRunAFewAtATimeLandOffTheFrameAndCompleteOnTheMainThread) {
    HeldRoute held(server, "/held");
    // Three more than the worker has slots for, so some requests are certain to wait.
    constexpr int kRequests = WebRequestDriver::kBulkTransfers + 3;
    std::vector<std::unique_ptr<WebRequest>> requests;
    // A default id stands for no thread, so a completion that did not run fails the comparison
    // with the main thread below.
    std::vector<std::thread::id> completedOn(kRequests);
    for (int i = 0; i < kRequests; ++i) {
        auto r = std::make_unique<WebRequest>(server.Url("/held?" + std::to_string(i)), "GET");
        r->SetBulk(true);
        r->SetDownloadHandler(std::make_unique<NotingHandler>());
        // The index is captured by value because the loop variable is gone when the callback runs.
        // completedOn already has its full size, so its elements do not move.
        r->SendWebRequest()->OnCompleted([&completedOn, i](WebRequestAsyncOperation&) {
            completedOn[static_cast<std::size_t>(i)] = std::this_thread::get_id();
        });
        requests.push_back(std::move(r));
    }
    ASSERT_TRUE(rt.RunUntil([&] { return held.Arrived() >= WebRequestDriver::kBulkTransfers; },
                            kManyFrames, kTinyFrame));
    // Reaching the limit does not prove that it holds. These frames give an extra request time to
    // arrive, and the count must not rise.
    rt.StepFrames(50, kTinyFrame);  // each frame waits a moment for the worker
    EXPECT_EQ(held.Arrived(), WebRequestDriver::kBulkTransfers);
    // Finished transfers free their slots and the three waiting requests follow. The route stays
    // open now, so they are not held again.
    held.Release();
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            return std::all_of(requests.begin(), requests.end(),
                               [](auto& r) { return r->IsDone(); });
        },
        kManyFrames, kTinyFrame));
    const auto main = std::this_thread::get_id();
    for (int i = 0; i < kRequests; ++i) {
        SCOPED_TRACE(i);
        auto& r = *requests[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.Result(), WebRequestResult::Success);
        auto* h = static_cast<NotingHandler*>(r.GetDownloadHandler());
        EXPECT_EQ(h->landedText, "body:" + std::to_string(i));
        // A default id would mean that Land was not called at all, which the comparison with the
        // main thread alone would let through.
        EXPECT_NE(h->landedOn, std::thread::id());
        EXPECT_NE(h->landedOn, main);
        EXPECT_EQ(completedOn[static_cast<std::size_t>(i)], main);
    }
    server.Stop();  // its handler threads are done with the route before it goes
}

// A runtime that ends with transfers in flight (plain, bulk, into a file) joins its worker: the
// requests read as aborted, no callback runs and no file is left.
TEST(WebRequestShutdown, ARuntimeEndingWithTransfersInFlightJoinsItsWorker) {
    FakeHttpServer server;
    server.Start();
    // Held on the heap and released by hand near the end, so the answers stay back for as long as
    // the runtime lives.
    auto held = std::make_unique<HeldRoute>(server, "/held");
    std::vector<std::unique_ptr<WebRequest>> requests;
    int callbacks = 0;
    // The process id keeps test programs that run at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tarvik-held-" + std::to_string(::getpid()));
    const auto file = folder / "held.bin";
    {
        // The runtime has a scope of its own, while the requests, the counter and the server are
        // declared outside and outlive it. Its destructor at the closing brace is the step under
        // test.
        tarvik_test::TestRuntime rt;
        requests.push_back(WebRequest::Get(server.Url("/held?plain")));
        requests.push_back(WebRequest::Get(server.Url("/held?bulk")));
        requests.back()->SetBulk(true);
        requests.push_back(std::make_unique<WebRequest>(server.Url("/held?file"), "GET"));
        requests.back()->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(file.string()));
        for (auto& r : requests)
            r->SendWebRequest()->OnCompleted([&](WebRequestAsyncOperation&) { ++callbacks; });
        // All three must have reached the server before the runtime ends; otherwise a request that
        // had not started yet would be tested instead of a running transfer.
        ASSERT_TRUE(rt.RunUntil([&] { return held->Arrived() == 3; }, kManyFrames, kTinyFrame));
    }
    // Ending the runtime gives the requests the same error text as Abort but, unlike Abort, runs
    // no callbacks.
    EXPECT_EQ(callbacks, 0);
    for (auto& r : requests) {
        EXPECT_TRUE(r->IsDone());
        EXPECT_EQ(r->Error(), "Request aborted");
    }
    // Destroying the requests after their runtime must work too. It comes before the file checks,
    // so neither shutdown nor destruction may leave the target or its part file behind.
    requests.clear();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    std::filesystem::remove_all(folder);
    // The server's handler threads are still waiting inside the route, so it has to be released
    // before Stop can see them finish.
    held->Release();
    server.Stop();  // its handler threads are done with the route before it goes
}
