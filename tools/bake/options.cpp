/*
 * Splits a line into leading words and options. An option is removed when it is taken, so `finish`
 * must come after the last take, and reports what nobody asked for.
 */
#include "options.hpp"

#include <cmath>

#include "expression.hpp"

namespace gelatrix::bake {

// `where` refers into the line, which must therefore outlive the options.
Options::Options(const Line& line, std::size_t leadingWords) : where(line.where) {
    const auto words = split(line.text, ' ');
    if (words.size() < leadingWords) throw ArtError(where, fmt::format("`{}` needs a name", line.keyword()));
    lastLeadingWord = words[leadingWords - 1];
    for (std::size_t i = leadingWords; i < words.size(); ++i) {
        const std::string key = words[i].substr(0, words[i].find('='));
        // A bare flag has no `=`, so the minimum keeps the start within the word and the value
        // comes out empty.
        std::string value = words[i].substr(std::min(key.size() + 1, words[i].size()));
        std::erase(value, '"');
        if (!values.emplace(key, value).second) throw ArtError(where, fmt::format("\"{}\" is given twice", key));
    }
}

std::optional<std::string> Options::take(const std::string& key) {
    auto taken = values.extract(key);
    return taken ? std::optional(std::move(taken.mapped())) : std::nullopt;
}

std::optional<int> Options::takeWhole(const std::string& key) {
    const auto value = take(key);
    // Halves round away from zero, so 2.5 gives 3.
    return value ? std::optional<int>(std::lround(evaluate(*value, where))) : std::nullopt;
}

std::vector<double> Options::takeNumbers(const std::string& key, std::size_t count) {
    std::vector<double> numbers;
    if (const auto value = take(key)) {
        for (const std::string& number : split(*value, ',')) numbers.push_back(evaluate(number, where));
        // A wrong count is an error, so an empty result tells the caller that the option was
        // absent.
        if (numbers.size() != count) throw ArtError(where, fmt::format("{} takes {} numbers", key, count));
    }
    return numbers;
}

void Options::finish() const {
    if (!values.empty()) throw ArtError(where, fmt::format("\"{}\" means nothing here", values.begin()->first));
}

}  // namespace gelatrix::bake
