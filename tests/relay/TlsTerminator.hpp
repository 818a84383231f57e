#pragma once

// A TLS terminator in front of a relay, as a load balancer stands before one in a deployment:
// it listens on 127.0.0.1, ends TLS with a certificate the test made, and passes the bytes on to
// the relay's plain port. It runs on a thread of its own and stops with the test.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

// A key and a self-signed certificate for `names` (subjectAltName entries, e.g.
// "DNS:localhost"), made by openssl in `folder`: folder/NAME.key, folder/NAME.pem.
inline std::filesystem::path makeCertificate(const std::filesystem::path& folder,
                                             const std::string& name, const std::string& names) {
    const auto key = folder / (name + ".key");
    const auto pem = folder / (name + ".pem");
    const std::string command = std::string(ZARVO_OPENSSL) +
                                " req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1"
                                " -nodes -days 1 -subj /CN=zarvo-test -addext subjectAltName=" +
                                names + " -keyout '" + key.string() + "' -out '" + pem.string() +
                                "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("openssl made no certificate: " + command);
    }
    return pem;
}

class TlsTerminator {
public:
    TlsTerminator(const std::filesystem::path& certificate, std::uint16_t relayPort)
        : relayPort_(relayPort), acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
        auto key = certificate;
        key.replace_extension(".key");
        tls_.use_certificate_chain_file(certificate.string());
        tls_.use_private_key_file(key.string(), boost::asio::ssl::context::pem);
        accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    TlsTerminator(const TlsTerminator&) = delete;
    TlsTerminator& operator=(const TlsTerminator&) = delete;
    ~TlsTerminator() {
        io_.stop();
        thread_.join();
    }

    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

private:
    using tcp = boost::asio::ip::tcp;
    using TlsStream = boost::asio::ssl::stream<tcp::socket>;

    // One client's connection and its relay's, each direction pumped by itself; either
    // side's end closes both.
    struct Pipe : std::enable_shared_from_this<Pipe> {
        Pipe(tcp::socket client, boost::asio::ssl::context& tls)
            : outside(std::move(client), tls), inside(outside.get_executor()) {}
        TlsStream outside;
        tcp::socket inside;
        std::array<char, 16384> up{};
        std::array<char, 16384> down{};

        void close() {
            boost::system::error_code ignored;
            outside.lowest_layer().close(ignored);
            inside.close(ignored);
        }
        template <class From, class To>
        void pump(From& from, To& to, std::array<char, 16384>& buffer) {
            from.async_read_some(
                boost::asio::buffer(buffer), [self = shared_from_this(), &from, &to, &buffer](
                                                 boost::system::error_code ec, std::size_t n) {
                    if (ec) {
                        return self->close();
                    }
                    boost::asio::async_write(
                        to, boost::asio::buffer(buffer.data(), n),
                        [self, &from, &to, &buffer](boost::system::error_code e, std::size_t) {
                            if (e) {
                                return self->close();
                            }
                            self->pump(from, to, buffer);
                        });
                });
        }
    };

    void accept() {
        acceptor_.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
            if (ec) {
                return;
            }
            auto pipe = std::make_shared<Pipe>(std::move(socket), tls_);
            pipe->outside.async_handshake(
                boost::asio::ssl::stream_base::server,
                [this, pipe](boost::system::error_code handshake) {
                    if (handshake) {
                        return pipe->close();
                    }
                    pipe->inside.async_connect(
                        {boost::asio::ip::make_address("127.0.0.1"), relayPort_},
                        [pipe](boost::system::error_code connected) {
                            if (connected) {
                                return pipe->close();
                            }
                            pipe->pump(pipe->outside, pipe->inside, pipe->up);
                            pipe->pump(pipe->inside, pipe->outside, pipe->down);
                        });
                });
            accept();
        });
    }

    std::uint16_t relayPort_;
    // Before the io_context: the connections it still holds at the end use the context.
    boost::asio::ssl::context tls_{boost::asio::ssl::context::tls_server};
    boost::asio::io_context io_;
    tcp::acceptor acceptor_;
    std::thread thread_;
};
