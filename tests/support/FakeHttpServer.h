// A loopback HTTP server for tests: routes set by the test, faults injected per path.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace tarvik_test {

class FakeHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string query;  // without "?"
        std::multimap<std::string, std::string> headers;
        std::string body;
        std::string Header(const std::string& name) const;
    };
    enum class Damage {
        None,
        DropConnection,  // the status line and headers, then the connection closes with no body
        TruncateBody,    // half of the body, then the connection closes
        MalformedBody,   // the body is replaced by bytes that are no valid JSON or UTF-8
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::vector<std::pair<std::string, std::string>> headers = {};
        // How this one answer is sent (a path's fault, when set, wins).
        Damage damage = Damage::None;
    };
    using Handler = std::function<Response(const Request&)>;
    struct Fault {
        int delayMs = 0;  // answer late; Stop() cuts the wait short
        int status = 0;   // answer with this status instead of the handler's
        Damage damage = Damage::None;
    };

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // Binds 127.0.0.1 on a port the system picks and serves on a thread of its own.
    void Start();
    void Stop();
    bool Running() const { return thread_.joinable(); }
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(const std::string& path = "/") const;

    // Exact path match; method "*" matches every method. Later routes replace earlier ones.
    void Route(const std::string& method, const std::string& path, Handler handler);
    void SetFault(const std::string& path, Fault fault);
    void ClearFaults();

    std::vector<Request> Received() const;
    int CountReceived(const std::string& path) const;

private:
    Response Dispatch(const Request& request, Fault& fault);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopRequested_ = false;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::map<std::string, Fault> faults_;
    std::vector<Request> received_;
};

}  // namespace tarvik_test
