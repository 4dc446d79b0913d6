/*
 * Runs the form POST calls of ObservableWebRequest against a local fake HTTP server and checks
 * both what reached the server and what the stream emitted. The fixture's /echo route turns every
 * request into a response body, so one string comparison covers the request headers, the encoded
 * form and the reading of the answer. The first test walks a table of overloads and the second
 * checks that a 404 ends in the error handler. Both subscribe first and then let rt.RunUntil drive
 * the runtime until the handlers have run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/network/ObservableWebRequest.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/TestRuntime.h"

namespace {

using tarvik_test::FakeHttpServer;
using Vornex::Network::ObservableWebRequest;

class PostForms : public ::testing::Test {
protected:
    PostForms() {
        // The answer names what arrived, so each form's request can be read back from its body.
        server.Route("POST", "/echo", [](const FakeHttpServer::Request& r) {
            // A request without X-Test leaves the middle part empty, which is why the expected
            // texts contain "||" where no headers are passed.
            std::string text = r.Header("Content-Type") + "|" + r.Header("X-Test") + "|" + r.body;
            // The suffix is one three-byte UTF-8 character, so a body cut or converted on its way
            // back would no longer match.
            return FakeHttpServer::Response{200, text + "|\xE3\x81\x8B", "text/plain", {}};
        });
        server.Start();
    }

    // Declared before the server, so it is constructed first and destroyed last.
    tarvik_test::TestRuntime rt;
    FakeHttpServer server;
};

// The text and bytes forms of the form POST: fields or a text, with or without headers and a
// progress receiver; every subscription sends its own request.
TEST_F(PostForms, TextAndBytesFormsSendTheirFormAndEmitTheBody) {
    const std::string form = "application/x-www-form-urlencoded";
    const std::string kana = "\xE3\x81\x8B";
    // The value holds a space and an ampersand: they must arrive as + and %26, or the server would
    // see a third field.
    const engine::WebRequest::Fields fields = {{"a", "1"}, {"b", "x y&"}};
    // A text is encoded as a whole, with no key and no separator kept: + becomes %2B, & becomes
    // %26, % becomes %25, = becomes %3D, and the space becomes +.
    const std::string text = "p+&%= " + kana;
    const ObservableWebRequest::Headers headers = {{"X-Test", "on"}};
    const std::string fieldsBody = "a=1&b=x+y%26";
    const std::string textBody = "p%2B%26%25%3D+%E3%81%8B";
    int progressCalls = 0;
    ObservableWebRequest::Progress progress = [&](float) { ++progressCalls; };
    const std::string url = server.Url("/echo");

    struct Case {
        const char* what;
        std::function<engine::rx::Observable<std::string>()> make;
        std::string expected;
        bool withProgress;
    };
    // Turns the bytes into a string so that both forms fit one table; the prefix shows that a
    // value really came through the bytes form.
    auto asText = [](engine::rx::Observable<ObservableWebRequest::Bytes> bytes) {
        return bytes.Select([](const ObservableWebRequest::Bytes& b) {
            return "bytes:" + std::string(b.begin(), b.end());
        });
    };
    const std::vector<Case> cases = {
        {"Post fields, progress", [&] { return ObservableWebRequest::Post(url, fields, progress); },
         form + "||" + fieldsBody + "|" + kana, true},
        {"Post fields, headers, progress",
         [&] { return ObservableWebRequest::Post(url, fields, headers, progress); },
         form + "|on|" + fieldsBody + "|" + kana, true},
        {"Post text, progress", [&] { return ObservableWebRequest::Post(url, text, progress); },
         form + "||" + textBody + "|" + kana, true},
        {"Post text, headers", [&] { return ObservableWebRequest::Post(url, text, headers); },
         form + "|on|" + textBody + "|" + kana, false},
        {"PostAndGetBytes fields, progress",
         [&] { return asText(ObservableWebRequest::PostAndGetBytes(url, fields, progress)); },
         "bytes:" + form + "||" + fieldsBody + "|" + kana, true},
        {"PostAndGetBytes fields, headers, progress",
         [&] {
             return asText(ObservableWebRequest::PostAndGetBytes(url, fields, headers, progress));
         },
         "bytes:" + form + "|on|" + fieldsBody + "|" + kana, true},
        {"PostAndGetBytes text, progress",
         [&] { return asText(ObservableWebRequest::PostAndGetBytes(url, text, progress)); },
         "bytes:" + form + "||" + textBody + "|" + kana, true},
        {"PostAndGetBytes text, headers",
         [&] { return asText(ObservableWebRequest::PostAndGetBytes(url, text, headers)); },
         "bytes:" + form + "|on|" + textBody + "|" + kana, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        progressCalls = 0;
        // The server's list keeps growing over the cases, so each case compares with the count it
        // started from.
        const std::size_t before = server.Received().size();
        auto stream = c.make();
        std::vector<std::string> values;
        int completed = 0;
        for (int i = 0; i < 2; ++i)
            stream.Subscribe([&](const std::string& v) { values.push_back(v); },
                             [](std::exception_ptr) { ADD_FAILURE() << "failed"; },
                             [&] { ++completed; });
        // The error handler does not raise completed, so a failed request makes this wait run to
        // its limit and stops the test here.
        ASSERT_TRUE(rt.RunUntil([&] { return completed == 2; }, 400000));
        EXPECT_EQ(values, (std::vector<std::string>{c.expected, c.expected}));
        EXPECT_EQ(server.Received().size(), before + 2) << "one request per subscription";
        // The number of reports is not fixed: a case with a receiver needs at least one, and a
        // case without must leave the reset counter at 0.
        EXPECT_EQ(progressCalls > 0, c.withProgress);
    }
}

TEST_F(PostForms, AFailedPostFailsTheStream) {
    // This route is added after the fixture has already started the server.
    server.Route("POST", "/gone", [](const FakeHttpServer::Request&) {
        return FakeHttpServer::Response{404, "no", "text/plain", {}};
    });
    // Both start as null, so they double as the flags that the wait below tests.
    std::exception_ptr textError, bytesError;
    ObservableWebRequest::Post(server.Url("/gone"), std::string("t"))
        .Subscribe([](const std::string&) { ADD_FAILURE() << "a value"; },
                   [&](std::exception_ptr e) { textError = e; });
    ObservableWebRequest::PostAndGetBytes(server.Url("/gone"), engine::WebRequest::Fields{})
        .Subscribe([](const ObservableWebRequest::Bytes&) { ADD_FAILURE() << "a value"; },
                   [&](std::exception_ptr e) { bytesError = e; });
    ASSERT_TRUE(rt.RunUntil([&] { return textError && bytesError; }, 400000));
}

}  // namespace
