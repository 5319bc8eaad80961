#pragma once

#include <httplib.h>

#include <thread>

namespace gelatrix {

// A real HTTP server on a free local port. Give it its routes, then start it.
class WebServer : public httplib::Server {
public:
    ~WebServer() override {
        stop();
        if (thread.joinable()) thread.join();
    }

    // Returns its address.
    std::string start() {
        const int port = bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

    WebServer() { set_keep_alive_max_count(1); }

private:
    std::thread thread;
};

}  // namespace gelatrix
