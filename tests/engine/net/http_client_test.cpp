/*
 * Runs HttpClient against a scripted server on a loopback socket in the same process. A test
 * queues requests, drives the client with poll() and reads what the callbacks stored in a Result.
 * The server thread takes one connection per scripted reply, in order, so tests that pair replies
 * with requests finish one request before starting the next. The server also keeps the raw text it
 * received, which lets a test check the exact request line, headers and body.
 */
#include "engine/net/http_client.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "tests/engine/core/temp_dir.hpp"

namespace {
namespace fs = std::filesystem;
using engine::HttpClient;
using engine::HttpHeaders;

// A one-thread HTTP server on 127.0.0.1 that answers each connection with the
// next scripted reply and records what it received. An empty reply means
// "read the request and never answer"; a reply holding kHold sends what comes
// before it, then waits for release() before sending the rest.
constexpr std::string_view kHold = "|HOLD|";

// requests_ and released_ are shared between the test and the server thread and are touched only
// under mutex_. replies_ needs no lock: it is filled before the thread starts and only read
// afterwards.
class LoopbackServer {
  public:
    explicit LoopbackServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
        ::setenv("no_proxy", "127.0.0.1", 1);  // a developer's proxy must not take loopback calls
        listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_fd_, 8);
        // sin_port was left at 0, so the system picked a free port; reading it back is the only
        // way to learn the number for url().
        socklen_t len = sizeof addr;
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    // Each call unblocks the thread before join() waits for it: release() ends a held reply, and
    // shutting down the listening socket makes a waiting accept() fail, so run() returns. A silent
    // reply ends only when the client closes its side, so the client must have given up or been
    // destroyed first; the tests declare it after the server for that reason or in an inner scope.
    ~LoopbackServer() {
        release();
        ::shutdown(listen_fd_, SHUT_RDWR);
        ::close(listen_fd_);
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The flag stays set, so a release() that comes before the thread reaches its wait is not
    // lost.
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }

  private:
    // Serves one connection at a time and ends after the last reply, so a script needs one entry
    // for each connection that expects an answer.
    void run() {
        for (const std::string& reply : replies_) {
            int fd = ::accept(listen_fd_, nullptr, nullptr);
            if (fd < 0) return;
            std::string request = read_request(fd);
            {
                // Recorded before the reply goes out, so a client that has its answer can count on
                // finding the request in requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            if (reply.empty()) {
                char c;
                while (::recv(fd, &c, 1, 0) > 0) {
                }  // hold the line until the client gives up
            } else if (size_t hold = reply.find(kHold); hold != std::string::npos) {
                ::send(fd, reply.data(), hold, MSG_NOSIGNAL);
                std::unique_lock lock(mutex_);
                cv_.wait(lock, [this] { return released_; });
                std::string rest = reply.substr(hold + kHold.size());
                ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
            } else {
                ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(fd);
        }
    }
    // TCP may deliver a request in pieces, so this reads until the blank line that ends the
    // headers, then until Content-Length more bytes have come. With a 17-byte body it stops at
    // body_at + 17; without the header, length stays 0 and the headers are enough.
    static std::string read_request(int fd) {
        std::string data;
        char buf[4096];
        size_t body_at = std::string::npos, length = 0;
        while (body_at == std::string::npos || data.size() < body_at + length) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            data.append(buf, static_cast<size_t>(n));
            if (body_at == std::string::npos && (body_at = data.find("\r\n\r\n")) != std::string::npos) {
                body_at += 4;
                auto at = data.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". The position check keeps the same words
                // inside a body from being read as a header.
                if (at != std::string::npos && at < body_at) length = std::stoul(data.substr(at + 16));
            }
        }
        return data;
    }

    std::vector<std::string> replies_;
    std::vector<std::string> requests_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    int listen_fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Builds a complete answer whose length matches its body. extra goes in front of the blank line,
// so each header in it must end with \r\n. Connection: close matters because the server handles
// one request per connection.
std::string reply(int code, const std::string& body, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

// The callback keeps a pointer to this object, so it must stay in place until the request is over.
// code starts at -1 to tell "never called" from 0, which means no answer; calls shows a callback
// that came twice.
struct Result {
    bool called = false;
    int calls = 0;
    int code = -1;
    HttpHeaders headers;
    std::string body;
    engine::HttpDone callback() {
        return [this](int c, const HttpHeaders& h, const std::string& b) {
            called = true;
            ++calls;
            code = c;
            headers = h;
            body = b;
        };
    }
};

// The limit on rounds turns a stuck request into failed checks instead of a test that hangs.
void run_until_done(HttpClient& client) {
    for (int i = 0; i < 1000 && client.pending() > 0; ++i) client.poll(10);
}

std::string header(const HttpHeaders& headers, const std::string& name) {
    for (const auto& [k, v] : headers) {
        if (k == name) return v;
    }
    return "<none>";
}

TEST(HttpClient, SendsMethodHeadersAndBodyAndReadsTheAnswer) {
    LoopbackServer server(
        {reply(201, "{\"token\":\"t\"}", "X-Reply: yes\r\n"), reply(204, ""), reply(200, "got")});
    HttpClient client;
    Result post, del, get;
    client.request({.url = server.url("/v1/auth/login"),
                    .method = "POST",
                    .headers = {"X-Game-Ver: 3", "Content-Type: application/json"},
                    .body = "{\"username\":\"an\"}"},
                   post.callback());
    run_until_done(client);
    client.request(
        {.url = server.url("/v1/saves/2"), .method = "DELETE", .headers = {"Authorization: Bearer abc"}},
        del.callback());
    run_until_done(client);
    client.request({.url = server.url("/v1/top?board=level&limit=100")}, get.callback());
    EXPECT_FALSE(get.called);  // never from inside request()
    run_until_done(client);

    EXPECT_EQ(post.code, 201);
    EXPECT_EQ(post.body, "{\"token\":\"t\"}");
    EXPECT_EQ(header(post.headers, "X-Reply"), "yes");
    EXPECT_EQ(del.code, 204);
    EXPECT_EQ(get.code, 200);
    EXPECT_EQ(get.body, "got");
    EXPECT_EQ(post.calls + del.calls + get.calls, 3);

    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].rfind("POST /v1/auth/login HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(seen[0].find("\r\nX-Game-Ver: 3\r\n"), std::string::npos);
    EXPECT_NE(seen[0].find("\r\nContent-Type: application/json\r\n"), std::string::npos);
    // A client that sends Expect: 100-continue may hold back its body for an interim answer, which
    // this server does not give.
    EXPECT_EQ(seen[0].find("Expect:"), std::string::npos);
    EXPECT_EQ(seen[0].substr(seen[0].size() - 17), "{\"username\":\"an\"}");
    EXPECT_EQ(seen[1].rfind("DELETE /v1/saves/2 HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(seen[1].find("\r\nAuthorization: Bearer abc\r\n"), std::string::npos);
    EXPECT_EQ(seen[1].find("Content-Type"), std::string::npos);  // no made-up form type
    EXPECT_EQ(seen[2].rfind("GET /v1/top?board=level&limit=100 HTTP/1.1\r\n", 0), 0u);
}

TEST(HttpClient, DownloadLandsWholeOnlyAfterACompleteAnswer) {
    engine::test::TempDir dir{"http"};
    std::string pack(200000, '\0');
    // Multiplying by 7 runs through all 256 byte values, zero and line ends included, so a
    // download handled as text or as a C string would not compare equal.
    for (size_t i = 0; i < pack.size(); ++i) pack[i] = static_cast<char>(i * 7);
    fs::path target = dir.path() / "v4.pck.part";
    std::ofstream(target) << "old";
    // The third answer promises more bytes than it sends: cut short.
    std::string cut = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nonly part";
    LoopbackServer server({reply(404, "missing"), cut, reply(200, pack)});
    HttpClient client;
    Result missing, broken, whole;
    auto read = [&] {
        std::ifstream in(target, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };

    client.request({.url = server.url("/p"), .timeout_s = 300, .download_to = target}, missing.callback());
    run_until_done(client);
    EXPECT_EQ(missing.code, 404);
    EXPECT_EQ(read(), "old");

    // Only 9 of the promised 1000 bytes arrive. The status line said 200, but the result is code 0
    // and the old file stays.
    client.request({.url = server.url("/p"), .download_to = target}, broken.callback());
    run_until_done(client);
    EXPECT_EQ(broken.code, 0);
    EXPECT_EQ(read(), "old");

    uint64_t id = client.request({.url = server.url("/p"), .download_to = target}, whole.callback());
    EXPECT_NE(id, 0u);
    run_until_done(client);
    EXPECT_EQ(whole.code, 200);
    EXPECT_EQ(whole.body, "");
    EXPECT_EQ(read(), pack);
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);  // no temporary files left
}

TEST(HttpClient, ProgressOfARunningDownload) {
    engine::test::TempDir dir{"http"};
    std::string first(3000, 'a'), rest(1000, 'b');
    // The server stops after 3000 of 4000 bytes until release(), so the half-done state can be
    // checked without racing the transfer.
    LoopbackServer server({"HTTP/1.1 200 OK\r\nContent-Length: 4000\r\nConnection: close\r\n\r\n" + first +
                           std::string(kHold) + rest});
    HttpClient client;
    Result done;
    uint64_t id =
        client.request({.url = server.url("/v4.pck"), .download_to = dir.path() / "v4.pck"}, done.callback());
    engine::HttpProgress seen;
    for (int i = 0; i < 500 && seen.received < 3000; ++i) {
        client.poll(10);
        seen = client.progress(id);
    }
    EXPECT_EQ(seen.received, 3000);
    EXPECT_EQ(seen.total, 4000);
    EXPECT_FALSE(done.called);
    EXPECT_FALSE(fs::exists(dir.path() / "v4.pck"));  // nothing in place before the answer is whole
    server.release();
    run_until_done(client);
    EXPECT_EQ(done.code, 200);
    EXPECT_EQ(fs::file_size(dir.path() / "v4.pck"), 4000u);
    EXPECT_EQ(client.progress(id).received, 0);  // finished requests are forgotten
}

TEST(HttpClient, NoAnswerReportsCodeZero) {
    // A port that was just free: nobody listens there.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    std::string refused_url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/v1/version";

    LoopbackServer silent({""});
    engine::test::TempDir dir{"http"};
    HttpClient client;
    Result refused, timed_out, bad_scheme, no_folder;
    client.request({.url = refused_url}, refused.callback());
    client.request({.url = silent.url("/slow"), .timeout_s = 0.3}, timed_out.callback());
    client.request({.url = "ftp://127.0.0.1/x"}, bad_scheme.callback());
    // The folder "none" does not exist, so the download fails at once with id 0. The callback
    // still waits for poll(), as with other requests.
    uint64_t id = client.request({.url = silent.url("/x"), .download_to = dir.path() / "none" / "f"},
                                 no_folder.callback());
    EXPECT_EQ(id, 0u);
    EXPECT_FALSE(no_folder.called);
    run_until_done(client);
    for (Result* r : {&refused, &timed_out, &bad_scheme, &no_folder}) {
        EXPECT_EQ(r->calls, 1);
        EXPECT_EQ(r->code, 0);
        EXPECT_TRUE(r->body.empty());
    }
}

TEST(HttpClient, PlainHttpOnlyForLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://updates.example/v4.pck", true},
        {"HTTPS://updates.example/v4.pck", true},
        {"http://127.0.0.1:8080/v4.pck", true},
        {"http://127.1.2.3/v4.pck", true},
        {"http://localhost/v4.pck", true},
        {"http://[::1]:9000/v4.pck", true},
        {"http://updates.example/v4.pck", false},
        {"http://127.0.0.1.example.com/v4.pck", false},
        {"http://127.0.0.1@updates.example/v4.pck", false},
        {"http://127.0.0.1:80@updates.example/v4.pck", false},
        {"http://localhost.example/v4.pck", false},
        {"ftp://127.0.0.1/v4.pck", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpClient::is_secure_or_loopback(c.url), c.allowed) << c.url;

    LoopbackServer server({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok"});
    HttpClient client;
    Result local;
    client.request({.url = server.url("/v4.pck"), .plain_http_loopback_only = true}, local.callback());
    run_until_done(client);
    EXPECT_EQ(local.code, 200);
    EXPECT_EQ(local.body, "ok");
}

TEST(HttpClient, CancelledAndDroppedRequestsNeverCallBack) {
    // The results are declared outside the client's scope, so a callback made while the client is
    // destroyed would still be seen. The first request is cancelled by id, the second is simply
    // pending when the client goes away.
    LoopbackServer silent({"", ""});
    Result cancelled, dropped;
    {
        HttpClient client;
        uint64_t id = client.request({.url = silent.url("/a")}, cancelled.callback());
        client.request({.url = silent.url("/b")}, dropped.callback());
        client.poll(20);
        client.cancel(id);
        EXPECT_EQ(client.pending(), 1u);
        client.poll(20);
    }
    EXPECT_FALSE(cancelled.called);
    EXPECT_FALSE(dropped.called);
}

TEST(HttpClient, CallbackMayStartTheNextRequest) {
    LoopbackServer server({reply(200, "one"), reply(200, "two")});
    HttpClient client;
    std::string second;
    // This callback runs inside poll(), so the client must accept a new request while it is still
    // reporting a finished one. The new request keeps pending() above zero, and run_until_done
    // carries on.
    client.request({.url = server.url("/1")}, [&](int, const HttpHeaders&, const std::string&) {
        client.request({.url = server.url("/2")},
                       [&](int, const HttpHeaders&, const std::string& body) { second = body; });
    });
    run_until_done(client);
    EXPECT_EQ(second, "two");
}

}  // namespace
