/*
 * Chains a web request to image decoding, which therefore runs inside `poll`, when the reply is
 * delivered.
 */
#include "platform/net/image_loader.hpp"

namespace gelatrix {

Listener loadImage(Http& http, std::string url, std::function<void(std::optional<Surface>)> receiver) {
    constexpr std::size_t MAX_BYTES = 1 << 20;
    constexpr int MAX_PIXELS = 512 * 512;

    return http.send({.url = std::move(url), .maxBytes = MAX_BYTES},
                     [receiver = std::move(receiver)](const HttpReply& reply) {
                         // The status is tested first, so an error page's body is never decoded.
                         receiver(reply.ok() ? Surface::decode(reply.body, MAX_PIXELS) : std::nullopt);
                     });
}

}  // namespace gelatrix
