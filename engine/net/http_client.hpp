#pragma once
// HTTP(S) requests on libcurl's multi interface, driven from the main loop:
// no threads of our own, every callback runs inside poll(). TLS peers are
// verified. A request that ends without an HTTP answer (no connection, time-
// out, failed TLS, a transfer cut short, a request that could not start)
// reports code 0.
//
//   engine::HttpClient http;
//   http.request({.url = base + "/v1/auth/me", .headers = {"Authorization: Bearer " + token}},
//                [](int code, const engine::HttpHeaders& headers, const std::string& body) { ... });
//   http.request({.url = pack_url, .timeout_s = 300, .download_to = path}, done);  // body goes to the file
//   ...each frame: http.poll();
//
// A download is written atomically: the file appears, whole, only after a
// complete 2xx answer; otherwise an existing file at that path is left as it
// was. Callbacks come exactly once per request (never for a cancelled one),
// always from poll(), never from inside request().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpDone = std::function<void(int code, const HttpHeaders& headers, const std::string& body)>;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    // Header lines, "Name: value", sent in this order.
    std::vector<std::string> headers;
    std::string body;
    double timeout_s = 15.0;
    // When set, the answer's body is written to this file instead of being
    // passed to the callback.
    std::filesystem::path download_to;
    // When set, a plain-http request, the first one or any redirect, may
    // only reach a loopback peer (127.0.0.0/8, ::1): elsewhere it stops
    // before anything is sent and reports code 0. https goes anywhere.
    bool plain_http_loopback_only = false;
};

struct HttpProgress {
    int64_t received = 0;
    int64_t total = -1;  // -1 while the size is not known
};

class HttpClient {
  public:
    HttpClient();
    ~HttpClient();  // drops running requests without calling back
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; returns its id, or 0 when it could not start (its
    // callback then reports code 0 on the next poll()).
    uint64_t request(HttpRequest request, HttpDone done);
    // Moves every transfer on and calls back finished ones. With wait_ms > 0
    // it first waits up to that long for network activity (headless runs and
    // tests); the frame loop passes 0.
    void poll(int wait_ms = 0);
    // Stops a request; its callback is never called.
    void cancel(uint64_t id);
    // Requests started and not yet called back.
    size_t pending() const;
    HttpProgress progress(uint64_t id) const;
    // Percent-encodes everything but the unreserved characters (a query value).
    static std::string url_encode(std::string_view text);
    // A CA bundle to trust instead of the system's (a private service).
    void set_ca_file(std::string path) { ca_file_ = std::move(path); }

    // Whether an address is one that plain_http_loopback_only lets through
    // by its text alone: "https://" anywhere, "http://" only to localhost,
    // 127.x.x.x or [::1].
    static bool is_secure_or_loopback(std::string_view url);

    struct Transfer;

  private:
    void finish(Transfer& t, int result);

    void* multi_ = nullptr;
    uint64_t next_id_ = 1;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<HttpDone> failed_starts_;
    std::string ca_file_;
};

}  // namespace engine
