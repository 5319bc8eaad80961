/*
 * Carries requests from `send` to their receivers through one list of transfers. `start` picks the
 * route by the address: a local service answers on the spot, a service in the background gets a
 * queued job, and other web addresses go to libcurl. Whatever the route, a receiver is called only
 * from `poll`, which gathers finished work first and then delivers it. The mutex guards just what
 * the background thread shares, so the list and the services registered must be used from one
 * thread.
 */
#include "platform/net/http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace gelatrix {

// The thread on which the services in the background answer, in the order of the requests.
class Http::Background {
public:
    // Held by both the job and its transfer, so the thread can still write its reply after an
    // abandoned transfer is gone. Both fields are guarded by the mutex.
    struct Answer {
        HttpReply reply;
        bool ready = false;
    };

    Background() : thread([this] { answerAll(); }) {}

    // Answers what is queued, then ends.
    ~Background() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    std::shared_ptr<Answer> ask(Service& service, HttpRequest request) {
        auto answer = std::make_shared<Answer>();
        {
            const std::scoped_lock lock(mutex);
            queue.push_back({&service, std::move(request), answer});
        }
        changed.notify_all();
        return answer;
    }

    // Moves the answers that are ready into their transfers.
    void collect(std::list<Transfer>& transfers);
    bool anyReady(const std::list<Transfer>& transfers) {
        const std::scoped_lock lock(mutex);
        return readyIn(transfers);
    }
    void waitForAnswer(const std::list<Transfer>& transfers, std::chrono::milliseconds longest) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, longest, [&] { return readyIn(transfers); });
    }
    void waitUntilIdle() {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: the job being answered has already been taken off it.
        changed.wait(lock, [&] { return queue.empty() && !answering; });
    }
    // A curl_multi_poll on it returns when an answer is ready.
    void wake(CURLM* multi) {
        const std::scoped_lock lock(mutex);
        waking = multi;
    }

private:
    struct Job {
        Service* service;
        HttpRequest request;
        std::shared_ptr<Answer> answer;
    };

    static bool readyIn(const std::list<Transfer>& transfers);

    void answerAll() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !queue.empty(); });
            // Reached with an empty queue only when stopping. Jobs still queued at that point are
            // answered first, so the destructor's join waits for them too.
            if (queue.empty()) return;
            const Job job = std::move(queue.front());
            queue.pop_front();
            answering = true;
            // The service runs unlocked, so that `ask` and `collect` need not wait for a slow
            // answer.
            lock.unlock();
            HttpReply reply;
            try {
                reply = (*job.service)(job.request);
            } catch (...) {
                reply = {};  // as a server that falls over gives no answer
            }
            lock.lock();
            job.answer->reply = std::move(reply);
            job.answer->ready = true;
            answering = false;
            // Two kinds of sleeper need telling: a poll of curl, which knows nothing of the
            // condition variable, and those that wait on the variable itself.
            if (waking) curl_multi_wakeup(waking);
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;
    bool answering = false;
    bool stopping = false;
    CURLM* waking = nullptr;
    std::thread thread;  // last, so that it starts with all the rest made
};

// Must keep its address while it is under way, because curl holds a pointer to it. A std::list
// allows that, even when an element is spliced into another list.
struct Http::Transfer {
    HttpRequest request;
    std::weak_ptr<Receiver> receiver;
    HttpReply reply;
    bool done = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::shared_ptr<Background::Answer> answer;  // from a service in the background, until it is collected

    ~Transfer() {
        if (!easy) return;
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // Taking fewer bytes than offered makes curl fail the transfer. With the default limit of
    // 262144 bytes, a body of just that size passes, and one byte more ends in an empty reply with
    // status 0.
    static std::size_t receive(char* bytes, std::size_t, std::size_t size, Transfer* self) {
        if (self->reply.body.size() + size > self->request.maxBytes) return 0;
        self->reply.body.append(bytes, size);
        return size;
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        // A transfer that breaks off halfway may already have status 200 and part of a body, so
        // the whole reply is cleared.
        if (result != CURLE_OK) reply = {};
        done = true;
    }
};

void Http::Background::collect(std::list<Transfer>& transfers) {
    const std::scoped_lock lock(mutex);
    for (Transfer& transfer : transfers) {
        if (!transfer.answer || !transfer.answer->ready) continue;
        transfer.reply = std::move(transfer.answer->reply);
        transfer.done = true;
        transfer.answer.reset();
    }
}

// The caller must hold the mutex.
bool Http::Background::readyIn(const std::list<Transfer>& transfers) {
    return std::ranges::any_of(transfers,
                               [](const Transfer& transfer) { return transfer.answer && transfer.answer->ready; });
}

Http::Http() : curl(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

// Members go in reverse order: the transfers take their handles out of curl, then the background
// thread finishes its queue and may still wake curl, and curl goes last.
Http::~Http() = default;

Listener Http::send(HttpRequest request, Receiver receiver) {
    auto owned = std::make_shared<Receiver>(std::move(receiver));
    Transfer& transfer = transfers.emplace_back();
    transfer.request = std::move(request);
    // Only the listener owns the receiver. Once it is let go, the weak pointer expires and nothing
    // is called.
    transfer.receiver = owned;
    start(transfer);
    return Listener{std::move(owned)};
}

void Http::serveLocally(std::string origin, Service service) {
    auto owned = std::make_shared<Service>(std::move(service));
    Service* answering = owned.get();
    localServices.push_back({std::move(origin), std::move(owned), answering});
}

Listener Http::serveInBackground(std::string origin, Service service) {
    if (!background) {
        background = std::make_unique<Background>();
        if (curl) background->wake(curl.get());
    }
    // The order matters when the listener ends: the entry goes first so that no new request finds
    // the service, then the queued jobs that point to it are finished, and only then is it
    // deleted. The wait covers the jobs of every background service. It must not happen on the
    // background thread, which would wait for itself.
    const std::shared_ptr<Service> owned(new Service(std::move(service)), [this](Service* ended) {
        std::erase_if(localServices, [&](const LocalService& entry) { return entry.answering == ended; });
        background->waitUntilIdle();
        delete ended;
    });
    localServices.push_back({std::move(origin), nullptr, owned.get()});
    return Listener{owned};
}

void Http::awaitBackground() {
    if (background) background->waitUntilIdle();
}

void Http::start(Transfer& transfer) {
    constexpr long MAX_REDIRECTS = 5;

    const HttpRequest& request = transfer.request;
    // The first registered origin that is a prefix of the address wins, and it is not required to
    // be a web address.
    const auto local =
        std::ranges::find_if(localServices, [&](auto& entry) { return request.url.starts_with(entry.origin); });
    if (local != localServices.end() && !local->service) {
        transfer.answer = background->ask(*local->answering, request);
        return;
    }
    // An address that is neither local nor of the web is done at once, with the empty reply of
    // status 0.
    transfer.done = local != localServices.end() || !isWebAddress(request.url);
    if (local != localServices.end()) transfer.reply = (*local->service)(request);
    if (transfer.done) return;

    if (!curl) {
        curl.reset(curl_multi_init());
        // Curl and the background thread can be made in either order, so whichever comes second
        // makes the link.
        if (background) background->wake(curl.get());
    }
    transfer.multi = curl.get();
    CURL* easy = transfer.easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same protocols, so that a reply cannot lead on to a file on this
    // machine.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that is no longer wanted
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // The encoded text is a temporary, so curl has to copy it. Setting it also turns the request
    // into a POST.
    if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->encode().c_str());
    curl_multi_add_handle(curl.get(), easy);
}

void Http::poll() {
    if (transfers.empty()) return;
    if (background) background->collect(transfers);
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
        // The iterator steps on before the splice, which would otherwise carry it over into the
        // other list.
        const auto transfer = next++;
        const bool abandoned = transfer->receiver.expired() && !transfer->request.form;
        if (transfer->done || abandoned) ended.splice(ended.end(), transfers, transfer);
    }
    // These have left `transfers` already, so a receiver may call `send` without disturbing this
    // loop. The lock is tried just before each call, so a listener dropped by an earlier receiver
    // is respected.
    for (const Transfer& transfer : ended) {
        if (const auto receiver = transfer.receiver.lock()) (*receiver)(transfer.reply);
    }
}

void Http::wait(std::chrono::milliseconds longest) {
    if (transfers.empty() || std::ranges::any_of(transfers, &Transfer::done)) return;
    if (background && background->anyReady(transfers)) return;
    // The thread in the background wakes a poll of curl when it has an answer.
    if (std::ranges::any_of(transfers, [](const Transfer& transfer) { return transfer.easy != nullptr; })) {
        // A wake that comes just before this call is not lost: curl remembers it and returns at
        // once.
        curl_multi_poll(curl.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
    } else if (background) {
        background->waitForAnswer(transfers, longest);
    }
}

}  // namespace gelatrix
