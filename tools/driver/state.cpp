#include "driver/driver.hpp"

namespace gelatrix {

std::string Driver::state() {
    return "{}";
}

std::string Driver::field(const std::string& name) {
    throw std::runtime_error("the state has no field " + name);
}

}  // namespace gelatrix
