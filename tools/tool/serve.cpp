#include "serve.hpp"

#include <httplib.h>

#include <condition_variable>
#include <deque>

#include "platform/display/art_library.hpp"
#include "platform/embedded.hpp"
#include "standin/stand_in_server.hpp"

namespace gelatrix {
namespace {

// Gives each connection a thread, so that one that says nothing holds up no other. Threads are made as connections
// need them, up to a bound past which a connection waits for one to come free, and are kept for later connections.
class GrowingPool final : public httplib::TaskQueue {
public:
    static constexpr std::size_t MOST_THREADS = 512;

    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(mutex);
        tasks.push_back(std::move(task));
        if (tasks.size() > idle && workers.size() < MOST_THREADS) workers.emplace_back([this] { work(); });
        wake.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& worker : workers) worker.join();
    }

private:
    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            ++idle;
            wake.wait(lock, [&] { return stopping || !tasks.empty(); });
            --idle;
            if (tasks.empty()) return;
            const std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> workers;
    std::size_t idle = 0;  // workers waiting for a task
    bool stopping = false;
};

}  // namespace

void serveStandIn(int port, const std::filesystem::path& file, const Settings& settings) {
    constexpr std::size_t LONGEST_REQUEST = 4096;
    const std::string host = "127.0.0.1";

    ArtLibrary art(*embeddedFile("art.pack"));
    StandInServer server(file, settings.scrambler, settings.avatarToken, art);
    server.open();

    httplib::Server web;
    web.new_task_queue = [] { return new GrowingPool; };
    web.set_payload_max_length(LONGEST_REQUEST);
    // The default would let a second server share the port, and half of the requests.
    web.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? web.bind_to_any_port(host) : web.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    const std::string origin = "http://" + host + ':' + std::to_string(bound);

    std::mutex oneAtATime;
    const auto handler = [&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(oneAtATime);
        const HttpReply reply = server.answer(origin, request.path, request.body);
        response.status = reply.status;
        response.set_content(reply.body, request.path == StandInServer::ICON_PATH ? "image/png" : "text/plain");
    };
    web.Post(".*", handler).Get(".*", handler);

    std::cout << origin << std::endl;
    web.listen_after_bind();
}

}  // namespace gelatrix
