/*
 * Answers HTTP requests on a loopback port from handlers and faults that a test sets per path.
 * Start binds the port and launches the accept thread; each request is then recorded and matched
 * by Dispatch, and its answer may be delayed, given another status or damaged on the way out. One
 * mutex guards the routes, faults and recorded requests, which the test and the server's threads
 * share. All three survive Stop, so a restarted server keeps them.
 */
#include "tests/support/FakeHttpServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace tarvik_test {

// Scans the entries because the map compares keys case-sensitively while header names ignore case:
// "content-type" finds "Content-Type". A missing header reads the same as an empty one.
std::string FakeHttpServer::Request::Header(const std::string& name) const {
    for (auto& [k, v] : headers)
        if (k.size() == name.size() &&
            std::equal(k.begin(), k.end(), name.begin(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return v;
    return {};
}

FakeHttpServer::FakeHttpServer() = default;

FakeHttpServer::~FakeHttpServer() {
    Stop();
}

void FakeHttpServer::Start() {
    if (Running()) return;
    server_ = std::make_unique<httplib::Server>();
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = false;
    }
    auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        Request req;
        req.method = in.method;
        req.path = in.path;
        auto q = in.target.find('?');
        if (q != std::string::npos) req.query = in.target.substr(q + 1);
        for (auto& [k, v] : in.headers) req.headers.emplace(k, v);
        req.body = in.body;
        Fault fault;
        // The fault keeps its defaults (no delay, status or damage) when the path has none. The
        // handler has already run before a fault applies, so its side effects stand even if the
        // reply is dropped.
        Response res = Dispatch(req, fault);
        if (fault.delayMs > 0) {
            // Waiting releases the mutex, so other requests go on meanwhile; the predicate ends
            // the wait at once if a stop was already requested.
            std::unique_lock lock(mutex_);
            stopping_.wait_for(lock, std::chrono::milliseconds(fault.delayMs),
                               [this] { return stopRequested_; });
        }
        // A 503 fault over a handler's 200 sends 503 with the handler's own headers and body.
        out.status = fault.status ? fault.status : res.status;
        for (auto& [k, v] : res.headers) out.set_header(k, v);
        std::string body = res.body;
        switch (fault.damage != Damage::None ? fault.damage : res.damage) {
            case Damage::None:
                out.set_content(body, res.contentType);
                break;
            case Damage::MalformedBody:
                out.set_content(std::string("{\"data\": [\xff\xfe unterminated", 22),
                                res.contentType);
                break;
            case Damage::DropConnection:
            case Damage::TruncateBody: {
                std::size_t sent = fault.damage == Damage::TruncateBody ? body.size() / 2 : 0;
                // The announced length exceeds what is sent, so the client sees a broken transfer:
                // a TruncateBody fault on a 10-byte body announces 10 and sends 5. The minimum of
                // 2 keeps this true for an empty body.
                auto length = std::max<std::size_t>(body.size(), 2);
                out.set_content_provider(
                    length, res.contentType,
                    [body, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        if (offset < sent) sink.write(body.data() + offset, sent - offset);
                        return false;  // closes the connection mid-body
                    });
                break;
            }
        }
    };
    // One request per connection: an idle client connection never holds up Stop().
    server_->set_keep_alive_max_count(1);
    // A reply's header and body go out in separate writes; without this the body waits for
    // the client's delayed acknowledgement of the header.
    server_->set_tcp_nodelay(true);
    const char* any = R"(.*)";
    server_->Get(any, handle);
    server_->Post(any, handle);
    server_->Put(any, handle);
    server_->Delete(any, handle);
    server_->Patch(any, handle);
    server_->Options(any, handle);
    int listening = -1;
    // Runs during the bind below. It replaces the library's default setup, hence the explicit call
    // to it, and keeps the descriptor for the second listen call.
    server_->set_socket_options([&listening](socket_t sock) {
        httplib::default_socket_options(sock);
        listening = sock;
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("FakeHttpServer: cannot bind 127.0.0.1");
    // Every connection carries one request, so a client with several transfers at once connects
    // often: the library listens with a backlog of 5, which drops connects beyond it, and each
    // dropped one waits a second for the system to send it again.
    if (listening >= 0) ::listen(listening, 128);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The socket already listens; Stop() only works once the accept loop runs.
    while (!server_->is_running()) std::this_thread::yield();
}

// The flag is set and signalled before the join, or a delayed reply could hold the join until its
// delay ran out. The server object goes last because the thread uses it until joined.
void FakeHttpServer::Stop() {
    if (!Running()) return;
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    thread_.join();
    server_.reset();
}

std::string FakeHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) +
           (path.empty() || path[0] != '/' ? "/" : "") + path;
}

void FakeHttpServer::Route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[{method, path}] = std::move(handler);
}

void FakeHttpServer::SetFault(const std::string& path, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[path] = fault;
}

void FakeHttpServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<FakeHttpServer::Request> FakeHttpServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

int FakeHttpServer::CountReceived(const std::string& path) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& r : received_) n += r.path == path;
    return n;
}

// Records the request before looking for a route, so unrouted ones count too; an exact method
// beats "*". The handler is copied and then called without the lock, so it may itself call Route
// or Received without deadlock.
FakeHttpServer::Response FakeHttpServer::Dispatch(const Request& request, Fault& fault) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        received_.push_back(request);
        if (auto f = faults_.find(request.path); f != faults_.end()) fault = f->second;
        auto it = routes_.find({request.method, request.path});
        if (it == routes_.end()) it = routes_.find({"*", request.path});
        if (it != routes_.end()) handler = it->second;
    }
    if (!handler)
        return Response{404,
                        "no route for " + request.method + " " + request.path,
                        "text/plain",
                        {},
                        Damage::None};
    try {
        return handler(request);
    } catch (const std::exception& e) {
        return Response{
            500, std::string("handler failed: ") + e.what(), "text/plain", {}, Damage::None};
    }
}

}  // namespace tarvik_test
