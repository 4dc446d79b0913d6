/*
 * Runs the HTTP client bases against a local fake server and compares values, error types and the
 * order of hook calls. Building a call already fires the start hook, but a request is sent only on
 * subscription and advances while the test steps frames. Tests therefore subscribe into an Outcome
 * and run the runtime until it is done. The fixture resets the state that outlives a test, namely
 * the parse counter and the reachability setting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetworkReachability.h"
#include "engine/net/WebRequestDriver.h"
#include "engine/runtime/Time.h"
#include "framework/network/DownloadClientBase.h"
#include "framework/network/HttpClientBase.h"
#include "framework/network/NetworkUtil.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Vornex::Network;
using tarvik_test::FakeHttpServer;

// A reply that is the body itself; "bad" does not parse.
struct TextResponse {
    std::string body;
    // Shared by all responses, so a test can prove that no reply was parsed at all.
    static inline int parses = 0;
    // An exception thrown here reaches the subscriber as the error of the call, as the 502 row of
    // StatusTable shows.
    TextResponse& Parse(const engine::WebRequest& request) {
        ++parses;
        body = request.GetDownloadHandler()->Text();
        if (body == "bad") throw std::runtime_error("unreadable");
        return *this;
    }
};

// Writes each hook into one list in call order, so a test can compare the whole sequence and also
// notices a hook that should not have run.
class RecordingClient : public HttpClientBase<TextResponse> {
public:
    std::string url;
    // Far beyond any loopback answer: only the timeout tests get a short one.
    double timeout = 3600;
    std::vector<std::string> hooks;

    engine::rx::Observable<ResponsePtr> CallAPI(bool) override { return ExecuteGet(url); }
    // The request form CallAPI(api, param) sends.
    enum class Form { PostBytes, PostForm, Get, Put, Delete };
    Form form = Form::PostBytes;
    // Both arguments are ignored; the form field alone selects the kind of request. PostBytes
    // leaves the switch and is sent by the last line, so every path returns a call.
    engine::rx::Observable<ResponsePtr> CallAPI(const std::string&, const std::string&) override {
        switch (form) {
            case Form::PostForm:
                return ExecutePostForm(url, {{"a", "1"}});
            case Form::Get:
                return ExecuteGet(url);
            case Form::Put:
                return ExecutePutBytes(url, engine::JsonDict{{"a", 1}});
            case Form::Delete:
                return ExecuteDelete(url);
            case Form::PostBytes:
                break;
        }
        return ExecutePostBytes(url, engine::JsonDict{{"a", 1}});
    }
    void OnTimeoutException(const engine::rx::TimeoutException&) override { Hook("Timeout"); }
    void OnWebRequestErrorException(const WebRequestErrorException&) override {
        Hook("WebRequest");
    }
    void OnNotReachableException() override { Hook("NotReachable"); }
    void OnBadRequestException(const BadRequestException&) override { Hook("400"); }
    void OnUnauthorizedException(const UnauthorizedException&) override { Hook("401"); }
    void OnForbiddenException(const ForbiddenException&) override { Hook("403"); }
    void OnNotFoundException(const NotFoundException&) override { Hook("404"); }
    void OnNotAcceptableException(const NotAcceptableException&) override { Hook("406"); }
    void OnConflictException(const ConflictException&) override { Hook("409"); }
    void OnInternalServerException(const InternalServerException&) override { Hook("500"); }
    void OnNotImplementedException(const NotImplementedException&) override { Hook("501"); }
    void OnConnectStart() override { Hook("start"); }
    void OnConnectFinish() override { Hook("finish"); }

protected:
    // Reads the field, so a test can shorten the timeout after constructing the client.
    double TimeOut() const override { return timeout; }
    void Hook(const std::string& name) { hooks.push_back(name); }
};

// done is set by an error or by completion, not by a value. Once it is true, either value or error
// tells how the call ended.
struct Outcome {
    bool done = false;
    std::shared_ptr<TextResponse> value;
    std::exception_ptr error;
};

class ClientBases : public ::testing::Test {
protected:
    ClientBases() {
        // The server must be running before a test asks it for a URL.
        server.Start();
        TextResponse::parses = 0;
    }
    // Reachability is global. Restoring it here also covers a test that an ASSERT left early.
    ~ClientBases() override {
        engine::Network::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    std::shared_ptr<Outcome> Subscribe(
        const engine::rx::Observable<std::shared_ptr<TextResponse>>& o) {
        // The callbacks hold their own reference, so the outcome stays valid for as long as the
        // subscription may still write to it.
        auto out = std::make_shared<Outcome>();
        o.Subscribe([out](const std::shared_ptr<TextResponse>& v) { out->value = v; },
                    [out](std::exception_ptr e) {
                        out->error = e;
                        out->done = true;
                    },
                    [out] { out->done = true; });
        return out;
    }
    void Route(int status, std::string body) {
        // Status and body are captured by value because the handler runs later, when a request
        // arrives and this call has returned. StatusTable routes the same path once per row, so
        // the latest handler has to win.
        server.Route("*", "/r", [status, body](const FakeHttpServer::Request&) {
            return FakeHttpServer::Response{status, body, "text/plain", {}};
        });
    }
    // Rethrows the error to find its real type. std::exception comes last because it would
    // otherwise catch the more specific types. The pointer must not be null, so this is for failed
    // calls only.
    static std::string ErrorType(std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const HttpStatusException& s) {
            return s.ToString();
        } catch (const WebRequestErrorException& w) {
            return "WebRequestError " + std::to_string(w.StatusCode());
        } catch (const engine::rx::TimeoutException&) {
            return "Timeout";
        } catch (const std::exception& x) {
            return std::string("other: ") + x.what();
        }
    }

    tarvik_test::TestRuntime rt;
    FakeHttpServer server;
};

TEST_F(ClientBases, StatusTable) {
    struct Case {
        int status;
        std::string body;
        std::string outcome;  // "" for a parsed value
        std::vector<std::string> hooks;
    };
    // The finish hook comes before the error hook in each failing row. 502 and 503 have no
    // exception type of their own: their body is parsed like that of a 200 and no error hook runs,
    // even when parsing fails.
    const Case cases[] = {
        {200, "fine", "", {"start", "finish"}},
        {400, "x", "Code : 400, Type : BadRequestException", {"start", "finish", "400"}},
        {401, "x", "Code : 401, Type : UnauthorizedException", {"start", "finish", "401"}},
        {403, "x", "Code : 403, Type : ForbiddenException", {"start", "finish", "403"}},
        {404, "x", "Code : 404, Type : NotFoundException", {"start", "finish", "404"}},
        {406, "x", "Code : 406, Type : NotAcceptableException", {"start", "finish", "406"}},
        {409, "x", "Code : 409, Type : ConflictException", {"start", "finish", "409"}},
        {500, "x", "Code : 500, Type : InternalServerException", {"start", "finish", "500"}},
        {501, "x", "Code : 501, Type : NotImplementedException", {"start", "finish", "501"}},
        // Other error statuses are read as replies.
        {503, "maintenance", "", {"start", "finish"}},
        {502, "bad", "other: unreadable", {"start", "finish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Route(c.status, c.body);
        // A new client per row starts with an empty hook list.
        auto client = std::make_shared<RecordingClient>();
        client->url = server.Url("/r");
        auto out = Subscribe(client->CallAPI(false));
        // The second argument bounds the wait, so a lost reply fails the test instead of hanging
        // it.
        ASSERT_TRUE(rt.RunUntil([&] { return out->done; }, 400000));
        if (c.outcome.empty()) {
            ASSERT_TRUE(out->value);
            EXPECT_EQ(out->value->body, c.body);
        } else {
            EXPECT_EQ(ErrorType(out->error), c.outcome);
        }
        EXPECT_EQ(client->hooks, c.hooks);
    }
    // A transport failure keeps the engine's error.
    server.SetFault("/r", {0, 0, FakeHttpServer::Damage::DropConnection});
    auto client = std::make_shared<RecordingClient>();
    client->url = server.Url("/r");
    auto out = Subscribe(client->CallAPI(false));
    ASSERT_TRUE(rt.RunUntil([&] { return out->done; }, 400000));
    // Tests for the prefix only, because the status number that follows is not what matters here.
    EXPECT_EQ(ErrorType(out->error).rfind("WebRequestError", 0), 0u);
    EXPECT_EQ(client->hooks, (std::vector<std::string>{"start", "finish", "WebRequest"}));
}

TEST_F(ClientBases, TheTimeoutCountsRealSecondsWhateverTheTimeScale) {
    Route(200, "late");
    server.SetFault("/r", {600000, 0, FakeHttpServer::Damage::None});  // until Stop()
    auto client = std::make_shared<RecordingClient>();
    client->url = server.Url("/r");
    client->timeout = 1;
    engine::Time::SetTimeScale(0);  // a paused game does not stretch the timeout
    auto out = Subscribe(client->CallAPI(false));
    // A second is 60 frames, so 61 steps go just past the timeout of 1.
    for (int i = 0; i < 61 && !out->done; ++i) rt.Step();
    // Put back before the first ASSERT, so a failure cannot leave the global time scale at 0 for
    // later tests.
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(out->done);
    EXPECT_EQ(ErrorType(out->error), "Timeout");
    EXPECT_EQ(client->hooks, (std::vector<std::string>{"start", "finish", "Timeout"}));
    // Dropped, the transfer itself runs on.
    EXPECT_EQ(engine::Runtime::Get().Service<engine::WebRequestDriver>().ActiveCount(), 1u);
    // The late reply has no subscriber left and must not be parsed.
    EXPECT_EQ(TextResponse::parses, 0);
    server.Stop();
}

// The limit (timeout plus grace, 31 s here) is below the engine's default, so a form that left
// it out would still be running at the end.
TEST_F(ClientBases, ADroppedTransferEndsAtTheEngineLimitAboveTheTimeout) {
    using Form = RecordingClient::Form;
    server.Route("*", "/slow", [](const FakeHttpServer::Request&) {
        return FakeHttpServer::Response{200, "x", "text/plain", {}};
    });
    server.SetFault("/slow", {600000, 0, FakeHttpServer::Damage::None});  // cut short by Stop()
    auto& driver = engine::Runtime::Get().Service<engine::WebRequestDriver>();
    // Each kind of request has to hand the limit to the engine by itself, so each one is tried.
    for (Form form : {Form::PostBytes, Form::PostForm, Form::Get, Form::Put, Form::Delete}) {
        SCOPED_TRACE(static_cast<int>(form));
        auto client = std::make_shared<RecordingClient>();
        client->url = server.Url("/slow");
        client->timeout = 1;
        client->form = form;
        auto out = Subscribe(client->CallAPI("", ""));
        // Passes the one-second timeout. The subscriber has its error by now, while the driver
        // still counts the transfer as active.
        rt.StepFrames(61);
        ASSERT_TRUE(out->done);
        EXPECT_EQ(driver.ActiveCount(), 1u);
        // With a grace of 30 this is 60 * 31 = 1860 further frames, which takes the transfer
        // beyond its limit of 31 seconds.
        rt.StepFrames(60 * (1 + RecordingClient::kTransferGraceSeconds));
        EXPECT_EQ(driver.ActiveCount(), 0u);
        EXPECT_EQ(TextResponse::parses, 0);
    }
    server.Stop();
}

TEST_F(ClientBases, ConnectStartRunsWhenBuiltAndSubscribersShareOneRequest) {
    Route(200, "once");
    auto client = std::make_shared<RecordingClient>();
    client->url = server.Url("/r");
    // Nobody subscribes to this one. The start hook has run all the same, and after five frames
    // the server still has not seen a request.
    auto unsubscribed = client->CallAPI(false);
    EXPECT_EQ(client->hooks, std::vector<std::string>{"start"});
    rt.StepFrames(5);
    EXPECT_EQ(server.CountReceived("/r"), 0);

    auto call = client->CallAPI(false);
    // Both subscriptions go to the same observable; calling CallAPI twice would send two requests.
    auto a = Subscribe(call);
    auto b = Subscribe(call);
    ASSERT_TRUE(rt.RunUntil([&] { return a->done && b->done; }, 400000));
    EXPECT_EQ(server.CountReceived("/r"), 1);
    // Compares pointers: both subscribers receive the same parsed object, so a change made by one
    // is visible to the other.
    EXPECT_EQ(a->value, b->value);
}

TEST_F(ClientBases, OfflineNothingIsSent) {
    Route(200, "x");
    engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(NetworkUtil::IsConnectNetwork());
    auto client = std::make_shared<RecordingClient>();
    client->url = server.Url("/r");
    auto out = Subscribe(client->CallAPI(false));
    // A small bound is enough, because no network is involved.
    ASSERT_TRUE(rt.RunUntil([&] { return out->done; }, 100));
    // The code is 0 because there was no HTTP reply to take a status from.
    EXPECT_EQ(ErrorType(out->error), "Code : 0, Type : NotReachableException");
    // Refused within the subscription: the hook may run before the finish.
    const std::vector<std::string> expected = {"start", "finish", "NotReachable"};
    // Compares the hooks without regard to order; the form with four iterators also requires equal
    // length.
    EXPECT_TRUE(std::is_permutation(client->hooks.begin(), client->hooks.end(), expected.begin(),
                                    expected.end()));
    EXPECT_EQ(server.CountReceived("/r"), 0);
    // Carrier data counts as connected but not as a local network, so the two helpers must
    // disagree.
    engine::Network::SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(NetworkUtil::IsCarrierConnectNetwork());
    EXPECT_FALSE(NetworkUtil::IsLocalAreaConnectNetwork());
}

TEST_F(ClientBases, RequestStreamsReportProgressTextAndErrors) {
    server.Route("*", "/kana", [](const FakeHttpServer::Request&) {
        return FakeHttpServer::Response{200, "陰陽師ｶﾅ", "text/plain", {}};
    });
    server.Route("*", "/gone", [](const FakeHttpServer::Request&) {
        return FakeHttpServer::Response{404, "no such page", "text/plain", {}};
    });
    std::vector<std::int64_t> reportFrames;
    std::string text;
    ObservableWebRequest::Get(server.Url("/kana"), {}, [&](float) {
        reportFrames.push_back(rt.Frame());
    }).Subscribe([&](const std::string& t) { text = t; });
    // Empty text means that nothing has arrived yet, which works because the reply is not empty.
    ASSERT_TRUE(rt.RunUntil([&] { return !text.empty(); }, 400000));
    EXPECT_EQ(text, "陰陽師ｶﾅ");
    // At least the immediate and the final report. The loop below leaves out the final one, since
    // it may fall in the same frame as the report before it.
    ASSERT_GE(reportFrames.size(), 2u);
    // At once, then once per frame, then the final report in the frame of the end.
    for (std::size_t i = 1; i + 1 < reportFrames.size(); ++i)
        EXPECT_EQ(reportFrames[i], reportFrames[i - 1] + 1);

    // Sends a request that is expected to fail and returns the error as a copy. The result is
    // empty if no error came in time or if it had another type. Waiting inside the lambda keeps
    // the local error variable alive while the callback can write to it.
    auto failed = [&]() -> std::optional<WebRequestErrorException> {
        std::exception_ptr error;
        ObservableWebRequest::GetRequest(server.Url("/gone"))
            .Subscribe([](const auto&) {}, [&](std::exception_ptr e) { error = e; });
        if (!rt.RunUntil([&] { return error != nullptr; }, 400000)) return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const WebRequestErrorException& e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    };
    auto answered = failed();
    ASSERT_TRUE(answered);
    // An error status is still an answer, so status and body can be read from the exception.
    // ToString() is the raw message, a space and the body.
    EXPECT_TRUE(answered->HasResponse());
    EXPECT_EQ(answered->StatusCode(), 404);
    EXPECT_EQ(answered->Text(), "no such page");
    EXPECT_EQ(answered->ToString(), answered->RawErrorMessage() + " no such page");

    // A server that is not there: no response.
    server.Stop();
    // Nobody listens at this address any more, so the failure carries neither a response nor an
    // HTTP status.
    auto unanswered = failed();
    ASSERT_TRUE(unanswered);
    EXPECT_FALSE(unanswered->HasResponse());
    EXPECT_FALSE(unanswered->IsHttpError());
}

// Download clients keep the engine's error, the status in it.
struct Bytes {
    std::string body;
    Bytes& Parse(const engine::WebRequest& r) {
        body = r.GetDownloadHandler()->Text();
        return *this;
    }
};
// Built on the other base class, which is tested here with a plain error status and no hooks.
class Download : public DownloadClientBase<Bytes> {
public:
    std::string url;
    engine::rx::Observable<ResponsePtr> Call() override { return ExecuteGet(url, {}); }
};

TEST_F(ClientBases, ADownloadKeepsTheEnginesErrorWithItsStatus) {
    Route(404, "x");
    auto d = std::make_shared<Download>();
    d->url = server.Url("/r");
    std::exception_ptr error;
    d->Call().Subscribe([](const auto&) {}, [&](std::exception_ptr e) { error = e; });
    ASSERT_TRUE(rt.RunUntil([&] { return error != nullptr; }, 400000));
    // RecordingClient turns the same status into a NotFoundException; here the engine's own error
    // type must come through.
    EXPECT_EQ(ErrorType(error), "WebRequestError 404");
}

}  // namespace
