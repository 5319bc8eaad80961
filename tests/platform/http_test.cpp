#include "platform/net/http.hpp"

#include <gtest/gtest.h>

#include "platform/host/headless_host.hpp"
#include "support/web_server.hpp"

namespace gelatrix {
namespace {

using namespace std::chrono_literals;

struct Network : testing::Test {
    WebServer server;
    Http http;
    std::string origin;

    Network() {
        server.Get("/hello", [](auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
        server.Get("/moved", [](auto&, auto& reply) { reply.set_redirect("/hello"); });
        server.Get("/trap", [](auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server.Get("/slow", [](auto&, auto&) { std::this_thread::sleep_for(400ms); });
        server.Post("/echo", [](auto& request, auto& reply) {
            reply.set_content(request.get_param_value("a b"), "text/plain");
        });
        origin = server.start();
    }

    void finish() {
        while (http.busy()) {
            http.wait(10ms);
            http.poll();
        }
    }

    HttpReply fetch(HttpRequest request) {
        std::optional<HttpReply> result;
        const Listener pending = http.send(std::move(request), [&](const HttpReply& reply) { result = reply; });
        EXPECT_FALSE(result) << "a reply must wait for the next frame";
        finish();
        return result.value();
    }
};

TEST_F(Network, GetsPostsAndFollowsRedirects) {
    EXPECT_EQ(fetch({origin + "/moved"}).body, "hello");
    EXPECT_EQ(fetch({origin + "/echo", Form{{{"a b", "1&2=+%"}}}}).body, "1&2=+%");
    EXPECT_EQ(fetch({origin + "/nothing"}).status, 404);
}

TEST_F(Network, FailsWhatIsUnsafeTooLargeOrTooSlow) {
    for (const HttpRequest& request :
         {HttpRequest{"file:///etc/passwd"}, HttpRequest{""}, HttpRequest{origin + "/trap"},
          HttpRequest{.url = origin + "/hello", .maxBytes = 4},
          HttpRequest{.url = origin + "/slow", .timeout = 20ms}}) {
        const HttpReply reply = fetch(request);
        EXPECT_FALSE(reply.ok()) << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(Network, DropsAReplyWhoseReceiverIsGone) {
    http.send({origin + "/echo", Form{}}, [](auto&) { FAIL(); }).reset();
    finish();
}

TEST(Forms, DecodeWhatServersSend) {
    const Form form = Form::decode("&status=1&name=Ann+%26+Bo&flag");
    EXPECT_EQ(form.find("name"), "Ann & Bo");
    EXPECT_EQ(form.find("flag"), "");
    EXPECT_FALSE(form.find("other"));
}

TEST(Browser, OpensOnlyWebAddresses) {
    HeadlessHost host;
    for (const char* url : {"", "file:///bin/sh", "--help", "http://a b; rm", "https://example.org/page"})
        host.openPage(url);
    EXPECT_EQ(host.openedPages, std::vector<std::string>{"https://example.org/page"});
}

}  // namespace
}  // namespace gelatrix
