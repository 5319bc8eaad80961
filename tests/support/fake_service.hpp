#pragma once

#include <deque>

#include "driver/driver.hpp"

namespace gelatrix {

// Stands where a game's server would, notes what it is asked, and gives the replies that a test has laid out.
class FakeService {
public:
    // Never connected to: the service answers in its place from `attach` on.
    static constexpr const char* ORIGIN = "http://127.0.0.1:1";

    void attach(Http& http) {
        http.serveLocally(ORIGIN, [this](const HttpRequest& request) {
            const std::string page = request.url.substr(request.url.rfind('/') + 1);
            asked.push_back(page + '?' + request.form.value_or(Form{}).encode());
            auto& waiting = replies[page];
            if (waiting.empty()) return HttpReply{};
            const HttpReply reply{200, waiting.front()};
            waiting.pop_front();
            return reply;
        });
    }

    std::map<std::string, std::deque<std::string>> replies;  // by the last part of the path; without one, it fails
    std::vector<std::string> asked;                          // "page?form"
};

}  // namespace gelatrix
