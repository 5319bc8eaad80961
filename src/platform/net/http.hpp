#pragma once

#include <chrono>
#include <list>

#include "platform/net/url.hpp"
#include "platform/signal.hpp"

namespace gelatrix {

struct HttpRequest {
    std::string url;
    std::optional<Form> form;  // posted if there is one; otherwise the request is a GET
    std::size_t maxBytes = 256 << 10;
    std::chrono::milliseconds timeout{10'000};
};

struct HttpReply {
    int status = 0;  // 0 if no complete answer came
    std::string body;

    bool ok() const { return status >= 200 && status < 300; }
};

// Makes web requests without ever making a frame wait.
class Http {
public:
    using Receiver = std::function<void(const HttpReply&)>;
    using Service = std::function<HttpReply(const HttpRequest&)>;

    Http();
    ~Http();

    // The receiver hears once, between frames and never from within this call, unless the listener is gone by then.
    Listener send(HttpRequest request, Receiver receiver);

    // Lets `service` answer, in this process, every request whose address begins with `origin`.
    void serveLocally(std::string origin, Service service);

    // Moves transfers on and delivers the replies that are complete.
    void poll();
    bool busy() const { return !transfers.empty(); }
    // Sleeps until a transfer can move on, or for `longest`.
    void wait(std::chrono::milliseconds longest);

private:
    struct Transfer;

    void start(Transfer& transfer);

    std::vector<std::pair<std::string, Service>> localServices;
    std::unique_ptr<void, void (*)(void*)> curl;  // made for the first real request
    std::list<Transfer> transfers;
};

}  // namespace gelatrix
