#pragma once

#include <map>
#include <optional>

#include "outline.hpp"

namespace gelatrix::bake {

// The `key=value` pairs and bare flags of a line. Each is taken by whoever understands it; any left over are errors.
class Options {
public:
    // Skips the first `leadingWords` words.
    Options(const Line& line, std::size_t leadingWords);

    std::optional<std::string> take(const std::string& key);
    bool flag(const std::string& key) { return take(key).has_value(); }
    std::optional<int> takeWhole(const std::string& key);
    // Exactly `count` numbers with commas between, or none.
    std::vector<double> takeNumbers(const std::string& key, std::size_t count);
    void finish() const;

    const Where& where;
    std::string lastLeadingWord;

private:
    std::map<std::string, std::string> values;
};

}  // namespace gelatrix::bake
