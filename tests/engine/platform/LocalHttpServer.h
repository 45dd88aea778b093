#pragma once
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace rv::test {

// A web server on 127.0.0.1 for tests, on the test's own thread: Serve(),
// called between frames, accepts and answers without ever waiting. It can
// answer, or accept and never answer. Refused() gives a port nobody listens on.
class LocalHttpServer {
  public:
    enum class Mode { Answer, Silent };

    explicit LocalHttpServer(Mode mode = Mode::Answer) : m_mode(mode) {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_listener, 8);
        fcntl(m_listener, F_SETFL, O_NONBLOCK);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~LocalHttpServer() {
        for (int c : m_clients) close(c);
        close(m_listener);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/ping"; }
    int Requests() const { return m_requests; }

    // A port that was free a moment ago and has nobody listening.
    static std::string RefusedUrl() {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        close(s);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ping";
    }

    void Serve() {
        if (m_mode == Mode::Silent) return;  // the kernel accepts; we never read or write
        for (int c; (c = accept(m_listener, nullptr, nullptr)) >= 0;) {
            fcntl(c, F_SETFL, O_NONBLOCK);
            m_clients.push_back(c);
        }
        for (int& c : m_clients) {
            if (c < 0) continue;
            char buffer[2048];
            const ssize_t got = read(c, buffer, sizeof buffer);
            if (got <= 0) continue;
            ++m_requests;
            const std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Type: text/plain\r\nConnection: "
                "close\r\n\r\nok";
            (void)!write(c, reply.data(), reply.size());
            close(c);
            c = -1;
        }
    }

  private:
    Mode m_mode;
    int m_listener = -1;
    int m_port = 0;
    int m_requests = 0;
    std::vector<int> m_clients;
};

}  // namespace rv::test
