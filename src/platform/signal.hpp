#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gelatrix {

// A subscription to a signal, a timer or a reply. Destroying or resetting it unsubscribes.
class [[nodiscard]] Listener {
public:
    Listener() = default;
    explicit Listener(std::shared_ptr<void> subscription) : subscription(std::move(subscription)) {}
    Listener(Listener&&) = default;
    Listener& operator=(Listener&&) = default;

    void reset() { subscription.reset(); }
    explicit operator bool() const { return subscription != nullptr; }

private:
    std::shared_ptr<void> subscription;
};

// Calls its handlers in the order in which they were connected. A handler may connect and disconnect
// others or itself; one connected during an emission first hears the next.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Listener connect(Handler handler) {
        std::erase_if(handlers, [](const auto& weak) { return weak.expired(); });
        auto owned = std::make_shared<Handler>(std::move(handler));
        handlers.push_back(owned);
        return Listener{std::move(owned)};
    }

    void emit(Args... args) const {
        for (const auto& weak : std::vector(handlers)) {
            if (const auto handler = weak.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers;
};

// Signals told apart by an event name.
template <class... Args>
class EventDispatcher {
public:
    Listener addEventListener(std::string_view event, typename Signal<Args...>::Handler handler) {
        return signals[std::string(event)].connect(std::move(handler));
    }

    void dispatchEvent(std::string_view event, Args... args) const {
        if (const auto found = signals.find(event); found != signals.end()) found->second.emit(args...);
    }

private:
    std::map<std::string, Signal<Args...>, std::less<>> signals;
};

}  // namespace gelatrix
