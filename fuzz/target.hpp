#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gelatrix {

// One way in which outside data reaches the game. A crash, a sanitizer's report, a hang or an exception is a finding.
class Target {
public:
    virtual ~Target() = default;

    virtual void run(std::string_view input) = 0;

    // The dictionary: pieces of input that changing bytes at random would hardly find.
    virtual std::vector<std::string> words() = 0;
    // May change an input in a way that keeps its form. Returns whether it did; if not, bytes are changed instead.
    virtual bool mutate(std::string& /*input*/, unsigned /*seed*/) { return false; }
};

std::unique_ptr<Target> levelTarget();
std::unique_ptr<Target> storesTarget();
std::unique_ptr<Target> repliesTarget();
std::unique_ptr<Target> configTarget();
std::unique_ptr<Target> serverTarget();

}  // namespace gelatrix
