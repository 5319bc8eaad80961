#pragma once

#include <chrono>
#include <list>
#include <memory>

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

    // Lets `service` answer, in this process and at once, every request whose address begins with `origin`.
    void serveLocally(std::string origin, Service service);
    // The same, but `service` answers on a thread of its own, one request at a time in the order sent, so that it may
    // wait for the disk while frames go on. It serves until the listener is gone; the listener's end waits until
    // every request sent so far has its answer, so that nothing that it writes is cut short. This must outlive it.
    Listener serveInBackground(std::string origin, Service service);
    // Waits until the services in the background have answered all that was sent to them. The answers are still
    // delivered by `poll`.
    void awaitBackground();

    // Moves transfers on and delivers the replies that are complete.
    void poll();
    bool busy() const { return !transfers.empty(); }
    // Sleeps until a transfer can move on, or for `longest`.
    void wait(std::chrono::milliseconds longest);

private:
    struct Transfer;
    class Background;
    struct LocalService {
        std::string origin;
        std::shared_ptr<Service> service;  // none for a service in the background: its listener owns it
        Service* answering;
    };

    void start(Transfer& transfer);

    std::vector<LocalService> localServices;
    std::unique_ptr<void, void (*)(void*)> curl;  // made for the first real request
    std::unique_ptr<Background> background;       // made for the first service in the background, and gone before curl
    std::list<Transfer> transfers;
};

}  // namespace gelatrix
