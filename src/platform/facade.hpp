#pragma once

#include <cassert>

namespace gelatrix {

// Base of a service that has static operations but no static state: its state lives in the one
// instance that the application owns, and goes with it.
template <class Service>
class Facade {
public:
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    static Service& instance() {
        assert(current && "the application has not made this service");
        return static_cast<Service&>(*current);
    }

protected:
    Facade() {
        assert(!current && "only one application can exist at a time");
        current = this;
    }
    ~Facade() { current = nullptr; }

private:
    inline static Facade* current = nullptr;
};

}  // namespace gelatrix
