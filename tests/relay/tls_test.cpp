// wss:// on the desktop: the game's link speaks TLS to a terminator in front of the relay (as a
// load balancer ends TLS in a deployment), checks the certificate against the authorities it
// trusts and the host name, and refuses a relay it cannot check. The certificates are made by
// openssl when the test runs; OpenSSL's SSL_CERT_FILE names the authority the link trusts.
#include "net/BeastLink.hpp"
#include "relay/RelayWorld.hpp"
#include "relay/TlsTerminator.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <thread>

namespace {

namespace fs = std::filesystem;

class TlsLink : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder =
            new fs::path(fs::temp_directory_path() / ("zarvo-tls-" + std::to_string(::getpid())));
        fs::create_directories(*folder);
        relayCertificate = new fs::path(makeCertificate(*folder, "relay", "DNS:localhost"));
        strangerCertificate = new fs::path(makeCertificate(*folder, "stranger", "DNS:localhost"));
        relay = new RelayServer("none");
        terminator = new TlsTerminator(*relayCertificate, relay->port());
    }
    static void TearDownTestSuite() {
        delete terminator;
        delete relay;
        fs::remove_all(*folder);
        delete folder;
        delete relayCertificate;
        delete strangerCertificate;
    }
    void TearDown() override { ::unsetenv("SSL_CERT_FILE"); }

    static void trust(const fs::path& authority) {
        ::setenv("SSL_CERT_FILE", authority.c_str(), 1);
    }
    static std::string secureUrl(const std::string& host) {
        return "wss://" + host + ":" + std::to_string(terminator->port());
    }

    // The link's first message from the relay, or its failure once it has one (10 s at most).
    static std::string firstWord(zarvo::net::MessageLink& link) {
        for (int i = 0; i < 1000; ++i) {
            for (const std::string& message : link.receive()) {
                return message;
            }
            if (!link.open()) {
                return "failed: " + link.failure();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "no word";
    }

    static fs::path* folder;
    static fs::path* relayCertificate;
    static fs::path* strangerCertificate;
    static RelayServer* relay;
    static TlsTerminator* terminator;
};
fs::path* TlsLink::folder = nullptr;
fs::path* TlsLink::relayCertificate = nullptr;
fs::path* TlsLink::strangerCertificate = nullptr;
RelayServer* TlsLink::relay = nullptr;
TlsTerminator* TlsLink::terminator = nullptr;

TEST_F(TlsLink, ReachesTheRelayThroughTlsWithACertificateItTrusts) {
    trust(*relayCertificate);
    const auto link = zarvo::net::openBeastLink(secureUrl("localhost"));
    ASSERT_TRUE(link);
    link->send(R"({"t":"create"})");
    const auto room = nlohmann::json::parse(firstWord(*link), nullptr, false);
    EXPECT_EQ(room.value("t", ""), "room") << room;
}

// Each is refused before a word reaches the relay: no room is made.
TEST_F(TlsLink, RefusesARelayItCannotCheck) {
    const struct {
        const char* why;
        const fs::path* trusted;
        std::string url;
        const char* failure;
    } cases[] = {
        {"signed by nobody it trusts", strangerCertificate, secureUrl("localhost"),
         "certificate verify failed"},
        {"a certificate for another host", relayCertificate, secureUrl("127.0.0.1"),
         "certificate verify failed"},
        {"no TLS on the port", relayCertificate, "wss://localhost:" + std::to_string(relay->port()),
         "no TLS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        trust(*c.trusted);
        const auto link = zarvo::net::openBeastLink(c.url);
        ASSERT_TRUE(link);
        link->send(R"({"t":"create"})");
        const std::string word = firstWord(*link);
        EXPECT_EQ(word.rfind("failed: no TLS", 0), 0u) << word;
        EXPECT_NE(word.find(c.failure), std::string::npos) << word;
    }
}

TEST_F(TlsLink, TakesOnlyAddressesItCanCheck) {
    for (const char* address : {"wss://", "wss://:443", "wss://localhost:", "wss://bad_host:9",
                                "ws://localhost", "http://localhost:80", "wss://localhost:0",
                                "wss://localhost:65536", "wss://localhost/a b"}) {
        EXPECT_FALSE(zarvo::net::openBeastLink(address)) << address;
    }
    // A wss:// address may leave the port to the scheme (443).
    EXPECT_TRUE(zarvo::net::openBeastLink("wss://localhost/room"));
}

// Two of the game's bots, one over wss:// through the terminator and one over plain ws:// to the
// relay, play a whole match: both end alike and as the relay witnessed.
TEST_F(TlsLink, ABotOverTlsPlaysAWholeMatchWithABotInTheClear) {
    trust(*relayCertificate); // the bots inherit it
    ServerProcess host({ZARVO_EXE, "--headless", "--online", secureUrl("localhost"), "--room",
                        "new", "--simulate", "1"});
    const std::string first = host.nextLine();
    std::smatch room;
    ASSERT_TRUE(std::regex_search(first, room, std::regex("^room ([0-9A-Z]{10})"))) << first;
    ServerProcess guest(
        {ZARVO_EXE, "--headless", "--online", relay->url(), "--room", room[1], "--simulate", "1"});
    const auto end = [](ServerProcess& bot) {
        std::string own;
        std::string witness;
        for (std::string line = bot.nextLine(); !line.empty(); line = bot.nextLine()) {
            line.erase(line.find_last_not_of('\n') + 1);
            if (line.rfind("witness ", 0) == 0) {
                witness = line.substr(8);
            } else if (line.rfind("winner ", 0) == 0) {
                own = line;
            }
        }
        return std::pair{own, witness};
    };
    const auto hostEnd = end(host);
    const auto guestEnd = end(guest);
    EXPECT_EQ(host.exitCode(240), 0);
    EXPECT_EQ(guest.exitCode(60), 0);
    EXPECT_FALSE(hostEnd.first.empty());
    EXPECT_EQ(hostEnd.first, guestEnd.first);
    EXPECT_EQ(hostEnd.second, hostEnd.first);
    EXPECT_EQ(guestEnd.second, guestEnd.first);
}

} // namespace
