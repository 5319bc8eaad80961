#include "platform/net/http.hpp"

#include <curl/curl.h>

#include <algorithm>

namespace gelatrix {

struct Http::Transfer {
    HttpRequest request;
    std::weak_ptr<Receiver> receiver;
    HttpReply reply;
    bool done = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;

    ~Transfer() {
        if (!easy) return;
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t size, Transfer* self) {
        if (self->reply.body.size() + size > self->request.maxBytes) return 0;
        self->reply.body.append(bytes, size);
        return size;
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        if (result != CURLE_OK) reply = {};
        done = true;
    }
};

Http::Http() : curl(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

Http::~Http() = default;

Listener Http::send(HttpRequest request, Receiver receiver) {
    auto owned = std::make_shared<Receiver>(std::move(receiver));
    Transfer& transfer = transfers.emplace_back();
    transfer.request = std::move(request);
    transfer.receiver = owned;
    start(transfer);
    return Listener{std::move(owned)};
}

void Http::serveLocally(std::string origin, Service service) {
    localServices.emplace_back(std::move(origin), std::move(service));
}

void Http::start(Transfer& transfer) {
    constexpr long MAX_REDIRECTS = 5;

    const HttpRequest& request = transfer.request;
    const auto local =
        std::ranges::find_if(localServices, [&](auto& entry) { return request.url.starts_with(entry.first); });
    transfer.done = local != localServices.end() || !isWebAddress(request.url);
    if (local != localServices.end()) transfer.reply = local->second(request);
    if (transfer.done) return;

    if (!curl) curl.reset(curl_multi_init());
    transfer.multi = curl.get();
    CURL* easy = transfer.easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that is no longer wanted
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->encode().c_str());
    curl_multi_add_handle(curl.get(), easy);
}

void Http::poll() {
    if (transfers.empty()) return;
    if (curl) {
        int count = 0;
        curl_multi_perform(curl.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(curl.get(), &count)) {
            std::ranges::find(transfers, message->easy_handle, &Transfer::easy)->finish(message->data.result);
        }
    }

    // A post is carried through even when nobody waits for its answer any more: it may hold a score.
    std::list<Transfer> ended;
    for (auto next = transfers.begin(); next != transfers.end();) {
        const auto transfer = next++;
        const bool abandoned = transfer->receiver.expired() && !transfer->request.form;
        if (transfer->done || abandoned) ended.splice(ended.end(), transfers, transfer);
    }
    for (const Transfer& transfer : ended) {
        if (const auto receiver = transfer.receiver.lock()) (*receiver)(transfer.reply);
    }
}

void Http::wait(std::chrono::milliseconds longest) {
    if (!curl || transfers.empty() || std::ranges::any_of(transfers, &Transfer::done)) return;
    curl_multi_poll(curl.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

}  // namespace gelatrix
