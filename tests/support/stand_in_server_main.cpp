// The service stand-in as a program of its own, for end-to-end runs of the
// real game binary. Prints the port it listens on (one line) and serves
// until it receives SIGTERM or SIGINT.
//
//   stand_in_server [--sign-key-file=F] [--version-file=F] [--min-version=N]
//                   [--host=/url/path=local/file]... [--account=user:password[:role]]...
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/support/stand_in_service.hpp"

namespace {

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

bool configure(lomavia::test::StandInService& service, const std::string& arg) {
    auto value = [&](const char* prefix) -> std::optional<std::string> {
        const std::string p = prefix;
        if (arg.rfind(p, 0) != 0) return std::nullopt;
        return arg.substr(p.size());
    };
    if (auto f = value("--sign-key-file=")) {
        auto key = read_file(*f);
        if (!key) return false;
        service.set_sign_key(trimmed(*key));
    } else if (auto f = value("--version-file=")) {
        auto text = read_file(*f);
        if (!text) return false;
        service.set_version_answer(*text);
    } else if (auto n = value("--min-version=")) {
        service.set_min_version(std::atoi(n->c_str()));
    } else if (auto h = value("--host=")) {
        const size_t eq = h->find('=');
        if (eq == std::string::npos) return false;
        auto bytes = read_file(h->substr(eq + 1));
        if (!bytes) return false;
        service.host_file(h->substr(0, eq), std::move(*bytes));
    } else if (auto a = value("--account=")) {
        const size_t c1 = a->find(':');
        if (c1 == std::string::npos) return false;
        const size_t c2 = a->find(':', c1 + 1);
        const std::string pass = a->substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
        service.add_account(a->substr(0, c1), pass, c2 == std::string::npos ? "player" : a->substr(c2 + 1));
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Block the stop signals before the server starts its threads, so that
    // only sigwait below receives them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    lomavia::test::StandInService service;
    for (int i = 1; i < argc; ++i) {
        if (!configure(service, argv[i])) {
            std::cerr << "stand_in_server: bad argument " << argv[i] << "\n";
            return 2;
        }
    }
    std::cout << service.port() << std::endl;
    int sig = 0;
    sigwait(&stop, &sig);
    return 0;
}
