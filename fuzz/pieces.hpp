#pragma once

#include "platform/net/http.hpp"

namespace gelatrix {

// An input that stands for several documents has a line of "---" between them. After the last, all are empty.
inline std::string_view takePiece(std::string_view& input) {
    constexpr std::string_view SEPARATOR = "\n---\n";
    const std::string_view piece = input.substr(0, input.find(SEPARATOR));
    input.remove_prefix(std::min(piece.size() + SEPARATOR.size(), input.size()));
    return piece;
}

// Answers each request with the next piece, whatever its address, so that none reaches the network.
// An empty piece is a request that fails, and so is one that is longer than the request allows.
inline void answerWithPieces(Http& http, std::string_view input) {
    http.serveLocally("", [input](const HttpRequest& request) mutable {
        const std::string_view piece = takePiece(input);
        return piece.empty() || piece.size() > request.maxBytes ? HttpReply{} : HttpReply{200, std::string(piece)};
    });
}

}  // namespace gelatrix
