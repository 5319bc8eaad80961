#include "serve.hpp"

#include <httplib.h>

#include "platform/display/art_library.hpp"
#include "platform/embedded.hpp"
#include "standin/stand_in_server.hpp"

namespace gelatrix {
void serveStandIn(int port, const std::filesystem::path& file, const Settings& settings) {
    constexpr std::size_t LONGEST_REQUEST = 4096;
    const std::string host = "127.0.0.1";

    ArtLibrary art(*embeddedFile("art.pack"));
    StandInServer server(file, settings.scrambler, settings.avatarToken, art);
    server.open();

    httplib::Server web;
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
