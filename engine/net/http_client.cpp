/*
 * Turns each request into a Transfer that owns a curl easy handle and the data curl points into,
 * and drives them all on one multi handle. request() fills a Transfer through configure() and
 * registers it; poll() moves the network on, collects what curl reports as done and hands it to
 * finish(), which settles the download file and calls back. During a transfer, curl fills the
 * Transfer through the on_ functions. Requests that fail to start wait in failed_starts_, so their
 * callbacks also come from poll().
 */
#include "engine/net/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>

#include "engine/core/atomic_file.hpp"

namespace engine {

// Curl holds raw pointers to this object and to its request_body and header_list, so it must stay
// at one address while its handle is in use. Holding it by unique_ptr ensures that even when the
// transfers_ vector grows.
struct HttpClient::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* header_list = nullptr;
    std::string request_body;
    std::string response_body;
    HttpHeaders response_headers;
    std::optional<AtomicFile> file;
    HttpProgress progress;
    HttpDone done;
    bool plain_http_loopback_only = false;

    ~Transfer() {
        // The handle goes first because it still refers to the header list. The members,
        // request_body among them, are destroyed after this body has run.
        if (easy) curl_easy_cleanup(easy);
        if (header_list) curl_slist_free_all(header_list);
    }
};

namespace {

// Runs curl's process-wide setup once, however many clients are made and from whichever threads.
void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

bool has_header(const std::vector<std::string>& headers, std::string_view name) {
    for (const auto& h : headers) {
        // The colon must follow the name directly, so "Expected: x" does not count as "Expect".
        // The length test comes first and keeps the index inside the string.
        if (h.size() < name.size() + 1 || h[name.size()] != ':') continue;
        bool same = std::equal(name.begin(), name.end(), h.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (same) return true;
    }
    return false;
}

// Receives the body in pieces of any size. For a download the pieces go to the file whatever the
// status is; finish() later decides whether the file is kept.
size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    size_t n = size * count;
    if (t->file) {
        // Returning less than n makes curl stop the transfer with an error.
        return t->file->write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data), n)) ? n : 0;
    }
    t->response_body.append(data, n);
    return n;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line: a redirect or an interim answer came before.
        t->response_headers.clear();
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        t->response_headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return n;
}

int on_progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    t->progress.received = static_cast<int64_t>(dlnow);
    // Curl gives 0 while the size is unknown, which becomes the -1 that HttpProgress promises.
    t->progress.total = dltotal > 0 ? static_cast<int64_t>(dltotal) : -1;
    return 0;
}

bool is_loopback_ip(std::string_view ip) {
    return ip.rfind("127.", 0) == 0 || ip == "::1" || ip.rfind("::ffff:127.", 0) == 0;
}

// Runs once per request curl is about to send, redirects included, with the
// peer already connected.
int on_prerequest(void* user, char* peer_ip, char*, int, int) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    if (!t->plain_http_loopback_only) return CURL_PREREQFUNC_OK;
    // Asks for the scheme of the request at hand, since a redirect may have changed it from the
    // one in the first address. Curl may report it in either case. Without a scheme, the peer's
    // address decides.
    const char* scheme = nullptr;
    curl_easy_getinfo(t->easy, CURLINFO_SCHEME, &scheme);
    const bool secure =
        scheme && (std::string_view(scheme) == "https" || std::string_view(scheme) == "HTTPS");
    return secure || (peer_ip && is_loopback_ip(peer_ip)) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

// Returns false when the download file cannot be opened. Takes the body out of req, and leaves t
// registered with curl as the target of its callbacks.
bool configure(HttpClient::Transfer& t, HttpRequest& req, const std::string& ca_file) {
    CURL* e = t.easy;
    bool secure = req.url.rfind("https://", 0) == 0;
    curl_easy_setopt(e, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Never follow a secure address to a plain one.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca_file.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, ca_file.c_str());
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, not just connecting: 15.0 becomes 15000 ms. Zero or a negative
    // value gives 0, which to curl means no limit, so long downloads need a larger value.
    long timeout_ms = req.timeout_s > 0 ? static_cast<long>(req.timeout_s * 1000.0) : 0L;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    // Lets poll() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    t.plain_http_loopback_only = req.plain_http_loopback_only;
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, on_prerequest);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &t);

    std::string method = req.method.empty() ? "GET" : req.method;
    std::transform(method.begin(), method.end(), method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Must come before the body options below: curl keeps the pointer without copying the bytes,
    // and req is gone once request() returns.
    t.request_body = std::move(req.body);
    if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (method != "GET" || !t.request_body.empty()) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request_body.data());
        // With an explicit size, a body containing zero bytes is sent whole instead of ending at
        // the first one.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request_body.size()));
        // Setting the post fields turns the request into a POST, so another method has to be named
        // again: a "PUT", or a "GET" that carries a body.
        if (method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    for (const auto& h : req.headers) t.header_list = curl_slist_append(t.header_list, h.c_str());
    // Without these curl would add a form content type and a 100-continue wait.
    if (!has_header(req.headers, "Content-Type"))
        t.header_list = curl_slist_append(t.header_list, "Content-Type:");
    // A name with nothing after its colon tells curl to leave that header out. A line given by the
    // caller takes precedence.
    if (!has_header(req.headers, "Expect")) t.header_list = curl_slist_append(t.header_list, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.header_list);

    if (!req.download_to.empty()) {
        t.file.emplace(req.download_to);
        if (!t.file->open()) return false;
    }
    return true;
}

}  // namespace

HttpClient::HttpClient() {
    // Must come before any other curl call.
    global_init();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Handles leave the multi handle before clear() frees them, and the multi handle itself goes
    // last. Callbacks still queued in failed_starts_ are dropped as well.
    for (auto& t : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

uint64_t HttpClient::request(HttpRequest req, HttpDone done) {
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->easy = multi_ ? curl_easy_init() : nullptr;
    if (!t->easy || !configure(*t, req, ca_file_) ||
        curl_multi_add_handle(static_cast<CURLM*>(multi_), t->easy) != CURLM_OK) {
        // Only the callback is kept; the Transfer and its curl handle are freed on return. The id
        // 0 cannot belong to a running request, because ids start at 1.
        failed_starts_.push_back(std::move(t->done));
        return 0;
    }
    t->id = next_id_++;
    uint64_t id = t->id;
    transfers_.push_back(std::move(t));
    return id;
}

void HttpClient::poll(int wait_ms) {
    auto* multi = static_cast<CURLM*>(multi_);
    if (multi && !transfers_.empty()) {
        int running = 0;
        // Returns early when a socket becomes active. With no transfers this block is skipped, so
        // a poll() that only has failed starts to report does not wait.
        if (wait_ms > 0) curl_multi_poll(multi, nullptr, 0, wait_ms, nullptr);
        curl_multi_perform(multi, &running);
    }
    // Take every finished transfer out before calling back, so a callback may
    // start or cancel requests freely.
    std::vector<std::unique_ptr<Transfer>> finished;
    std::vector<int> results;
    int left = 0;
    while (CURLMsg* msg = multi ? curl_multi_info_read(multi, &left) : nullptr) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // Read before the handle is removed, because removing it invalidates msg.
        int result = static_cast<int>(msg->data.result);
        curl_multi_remove_handle(multi, msg->easy_handle);
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t.get() == raw; });
        if (it == transfers_.end()) continue;
        finished.push_back(std::move(*it));
        transfers_.erase(it);
        results.push_back(result);
    }
    // Moved out so that a callback whose new request() fails at once adds to a fresh list,
    // reported on the next poll(), instead of changing the list being walked.
    std::vector<HttpDone> failed = std::move(failed_starts_);
    failed_starts_.clear();
    for (size_t i = 0; i < finished.size(); ++i) finish(*finished[i], results[i]);
    for (auto& done : failed) {
        if (done) done(0, {}, {});
    }
}

void HttpClient::finish(Transfer& t, int result) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // The status alone is not enough: a transfer cut short after a 200 line still has status 200,
    // but its result is an error, so it reports 0.
    int code = result == CURLE_OK ? static_cast<int>(status) : 0;
    if (t.file) {
        // commit() is tried only for a complete 2xx answer. A 404 download drops the file and
        // still reports 404 with its headers and an empty body.
        bool keep = code >= 200 && code < 300 && t.file->commit();
        if (!keep) t.file->abort();
        if (code >= 200 && code < 300 && !keep) code = 0;  // the file could not be put in place
        t.response_body.clear();
    }
    // Headers and body received before a failure are not passed on, so code 0 comes with both
    // empty.
    if (code == 0) {
        t.response_headers.clear();
        t.response_body.clear();
    }
    if (t.done) t.done(code, t.response_headers, t.response_body);
}

void HttpClient::cancel(uint64_t id) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t->id == id; });
    // An unknown id, 0 included, does nothing.
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), (*it)->easy);
    transfers_.erase(it);  // the temporary download file goes with it
}

// Works byte by byte, so each byte of a multi-byte UTF-8 character gets its own escape. For
// example, "a b/" becomes "a%20b%2F"; since slashes are escaped too, pass single values, not whole
// addresses.
std::string HttpClient::url_encode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

size_t HttpClient::pending() const {
    // Failed starts count too, so a loop that polls until this is 0 also delivers their callbacks.
    return transfers_.size() + failed_starts_.size();
}

// Judges the text without looking up any name. The scheme is matched in any letter case, the host
// name only in lower case.
bool HttpClient::is_secure_or_loopback(std::string_view url) {
    auto starts = [&](std::string_view prefix) {
        return url.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (starts("https://")) return url.size() > 8;
    if (!starts("http://")) return false;
    std::string_view authority = url.substr(7);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // "http://127.0.0.1@example.com/" names example.com.
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    if (host.rfind("[::1]", 0) == 0) {
        host = host.substr(0, 5);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.size() == authority.size() || authority[host.size()] == ':') {
        if (host == "localhost" || host == "[::1]") return true;
        // The digits-and-dots test refuses names that merely begin like an address, such as
        // "127.example.com".
        return host.rfind("127.", 0) == 0 && std::all_of(host.begin(), host.end(), [](char c) {
                   return (c >= '0' && c <= '9') || c == '.';
               });
    }
    return false;
}

HttpProgress HttpClient::progress(uint64_t id) const {
    for (const auto& t : transfers_) {
        if (t->id == id) return t->progress;
    }
    // An id that is not running gives the defaults: 0 received, total -1.
    return {};
}

}  // namespace engine
