// The service stand-in, spoken to through the game's own HTTP client: what
// the online tests build on.
#include "tests/support/stand_in_service.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/net/http_client.hpp"

namespace {
using lomavia::test::StandInService;
using nlohmann::json;

// A code of 0 means the request got no complete answer; -1 means no callback has run.
struct Reply {
    int code = -1;
    std::string body;
};

class StandInTest : public ::testing::Test {
  protected:
    // Makes a request look synchronous. req.url holds only the path and gets the service's address
    // in front. The loop has no limit: it relies on the client calling back for failures too, with
    // code 0. Capturing locals by reference works because send() does not return before that call.
    Reply send(engine::HttpRequest req) {
        Reply reply;
        bool done = false;
        req.url = service.base_url() + req.url;
        http.request(std::move(req), [&](int code, const engine::HttpHeaders&, const std::string& body) {
            reply = {code, body};
            done = true;
        });
        while (!done) http.poll(20);
        return reply;
    }

    // Declared before the client, so the client is destroyed first, while the service still
    // exists.
    StandInService service;
    engine::HttpClient http;
};

TEST_F(StandInTest, RegistersLogsInAndConfirmsWithTheBearer) {
    const std::string user = R"({"username":"hero_1","password":"secret1","did":"d"})";
    Reply reg = send({.url = "/v1/auth/register", .method = "POST", .body = user});
    ASSERT_EQ(reg.code, 200);
    json session = json::parse(reg.body);
    EXPECT_EQ(session["token"].get<std::string>().size(), 64u);
    EXPECT_EQ(session["uid"], service.uid_of("hero_1"));
    EXPECT_EQ(send({.url = "/v1/auth/register", .method = "POST", .body = user}).code, 409);

    Reply me = send(
        {.url = "/v1/auth/me", .headers = {"Authorization: Bearer " + session["token"].get<std::string>()}});
    EXPECT_EQ(me.code, 200);
    EXPECT_EQ(json::parse(me.body)["role"], "player");
    EXPECT_EQ(send({.url = "/v1/auth/me", .headers = {"Authorization: Bearer 00"}}).code, 401);

    auto sent = service.requests_to("/v1/auth/me");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "GET");
    // The client sent "Authorization", but the lookup uses lower case.
    EXPECT_EQ(sent[0].header("authorization"), "Bearer " + session["token"].get<std::string>());
}

TEST_F(StandInTest, ScriptedAnswersDropsAndDelays) {
    service.answer("/v1/version", 503, R"({"reason":"busy"})", 1);
    EXPECT_EQ(send({.url = "/v1/version"}).code, 503);
    EXPECT_EQ(send({.url = "/v1/version"}).code, 200);  // the rule was for one request

    service.drop("/v1/version");
    EXPECT_EQ(send({.url = "/v1/version"}).code, 0);

    service.delay("/v1/version", 2000);
    // The client gives up after 0.2 s, well before the delayed answer is due.
    EXPECT_EQ(send({.url = "/v1/version", .timeout_s = 0.2}).code, 0);
}

TEST_F(StandInTest, TrickledFileReportsItsSizeAndArrivesWhole) {
    std::string pack(4096, 'p');
    service.host_file("/packs/v4.pck", pack);
    // 4096 bytes in pieces of 512 make eight, so polling can catch the transfer part-way.
    service.trickle("/packs/v4.pck", 512, 10);
    uint64_t id = 0;
    bool done = false;
    int code = -1;
    std::string body;
    id = http.request({.url = service.base_url() + "/packs/v4.pck"},
                      [&](int c, const engine::HttpHeaders&, const std::string& b) {
                          code = c;
                          body = b;
                          done = true;
                      });
    engine::HttpProgress mid;
    while (!done) {
        http.poll(5);
        // Keeps only readings from the middle of the transfer. A finished request reports 0
        // received, which would otherwise overwrite the sample.
        if (engine::HttpProgress p = http.progress(id); p.received > 0 && p.received < 4096) mid = p;
    }
    EXPECT_EQ(code, 200);
    EXPECT_EQ(body, pack);
    EXPECT_EQ(mid.total, 4096);

    // Cutting the file at 1000 of 4096 bytes must count as no answer, not as a short success.
    service.set_rule("/packs/v4.pck", {.truncate_at = 1000});
    EXPECT_EQ(send({.url = "/packs/v4.pck"}).code, 0);
}

}  // namespace
