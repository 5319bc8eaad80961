/*
 * Checks the Http client against a local web server and against a service run in the background
 * under its own address prefix. send() returns a Listener that has to be kept for as long as the
 * reply is wanted, and poll() delivers the reply on the thread that polls. The tests therefore
 * loop over wait() and poll() until busy() is false, as a game would do from frame to frame.
 */
#include "platform/net/http.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/host/headless_host.hpp"
#include "support/web_server.hpp"

namespace gelatrix {
namespace {

using namespace std::chrono_literals;

// http is declared after server and so is destroyed before it, while the server still stands.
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
        // pending has to live through finish(), as dropping it would drop the reply. If no reply
        // came, value() below throws and the test fails.
        const Listener pending = http.send(std::move(request), [&](const HttpReply& reply) { result = reply; });
        EXPECT_FALSE(result) << "a reply must wait for the next frame";
        finish();
        return result.value();
    }
};

TEST_F(Network, GetsPostsAndFollowsRedirects) {
    EXPECT_EQ(fetch({origin + "/moved"}).body, "hello");
    // The name has a space and the value is made of characters that mean something in a form, so
    // both must be escaped on the way out to come back unchanged.
    EXPECT_EQ(fetch({origin + "/echo", Form{{{"a b", "1&2=+%"}}}}).body, "1&2=+%");
    EXPECT_EQ(fetch({origin + "/nothing"}).status, 404);
}

TEST_F(Network, FailsWhatIsUnsafeTooLargeOrTooSlow) {
    // In turn: a file, an empty address, a redirect to a file, a body of 5 bytes where 4 are
    // allowed, and an answer after 400 ms where 20 are allowed. Even the body that is too long
    // must not be handed over in part.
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

// A service in the background whose answers are held back until the test lets them go.
struct Held {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::vector<std::string> asked;
    Http http;
    // Declared last, so that it is destroyed first: ending the service waits for the requests it
    // was given, and the handler uses the members above. A test must therefore see to it that
    // let() is called, or the wait has no end.
    Listener serving = http.serveInBackground("local:", [this](const HttpRequest& request) {
        std::unique_lock lock(mutex);
        opened.wait(lock, [&] { return open; });
        asked.push_back(request.url);
        // Cuts off the 6 characters of the prefix, so local:a is answered with a.
        return HttpReply{200, request.url.substr(6)};
    });

    void let() {
        const std::scoped_lock lock(mutex);
        open = true;
        opened.notify_all();
    }
};

TEST(InTheBackground, AServiceAnswersBetweenFramesInTheOrderOfTheRequests) {
    Held held;
    const auto testThread = std::this_thread::get_id();
    std::vector<std::string> replies;
    std::vector<Listener> pending;
    for (const char* path : {"a", "b", "c"}) {
        pending.push_back(held.http.send({std::string("local:") + path, Form{}}, [&](const HttpReply& reply) {
            EXPECT_EQ(std::this_thread::get_id(), testThread);
            replies.push_back(reply.body);
        }));
    }
    // The frames go on while the service waits.
    for (int frame = 0; frame < 5; ++frame) {
        held.http.wait(1ms);
        held.http.poll();
    }
    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(held.http.busy());

    held.let();
    // Waits until the service has answered, but delivers nothing; that is left to poll() below.
    held.http.awaitBackground();
    EXPECT_TRUE(replies.empty()) << "a reply must wait for the next frame";
    while (held.http.busy()) {
        held.http.wait(10ms);
        held.http.poll();
    }
    EXPECT_EQ(replies, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(InTheBackground, EndingAServiceFinishesWhatItWasAsked) {
    Held held;
    for (const char* path : {"local:a", "local:b"}) held.http.send({path, Form{}}, [](auto&) { FAIL(); }).reset();
    // The reset() below blocks until both requests are answered, so another thread has to let them
    // go meanwhile. The sleep gives reset() time to begin waiting first.
    std::jthread letting([&] {
        std::this_thread::sleep_for(20ms);
        held.let();
    });
    held.serving.reset();
    {
        // The service's thread fills asked under this lock.
        const std::scoped_lock lock(held.mutex);
        EXPECT_EQ(held.asked, (std::vector<std::string>{"local:a", "local:b"}));
    }
    // No longer served: the address is no web address, so the request fails.
    std::optional<HttpReply> after;
    const Listener pending = held.http.send({"local:c"}, [&](const HttpReply& reply) { after = reply; });
    held.http.poll();
    EXPECT_EQ(after->status, 0);
}

TEST(Forms, DecodeWhatServersSend) {
    // The pairs must be split before they are unescaped, or %26 would end the name early. A flag
    // without = is found with an empty value, unlike a name that is not there.
    const Form form = Form::decode("&status=1&name=Ann+%26+Bo&flag");
    EXPECT_EQ(form.find("name"), "Ann & Bo");
    EXPECT_EQ(form.find("flag"), "");
    EXPECT_FALSE(form.find("other"));
}

TEST(Browser, OpensOnlyWebAddresses) {
    HeadlessHost host;
    // The fourth begins like a web address but has spaces in it, so looking at the scheme alone
    // would not do.
    for (const char* url : {"", "file:///bin/sh", "--help", "http://a b; rm", "https://example.org/page"})
        host.openPage(url);
    EXPECT_EQ(host.openedPages, std::vector<std::string>{"https://example.org/page"});
}

}  // namespace
}  // namespace gelatrix
