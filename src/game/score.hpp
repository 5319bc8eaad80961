#pragma once

#include "platform/facade.hpp"
#include "util/hidden_number.hpp"

namespace gelatrix {

// The running total of one run of consecutive levels.
class Score : public Facade<Score> {
public:
    explicit Score(Random& random) : total(random) {}

    static int value() { return instance().total.value(); }
    static void set(int points) { instance().total.set(points); }
    static void add(int points) { instance().total.add(points); }

private:
    HiddenNumber total;
};

}  // namespace gelatrix
