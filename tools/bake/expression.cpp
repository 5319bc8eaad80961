/*
 * Works out an arithmetic expression from the art for one moment of a clip. It parses and
 * calculates in a single pass: each level of precedence calls the next tighter one, and all of
 * them eat from the front of the same remaining text. Whatever cannot be read ends in an ArtError
 * that quotes the whole expression.
 */
#include "expression.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace gelatrix::bake {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;

// The arity is checked before apply runs, since apply reads its arguments without knowing how many
// there are.
struct Function {
    std::size_t arity;
    double (*apply)(const double*);
};

// Gives the same fraction for the same seed, so a bake can be repeated. Taking the floor keeps it
// from going negative.
double scatter(double seed) {
    const double noise = std::sin(seed * 12.9898 + 4.1414) * 43758.5453;
    return noise - std::floor(noise);
}

const std::map<std::string_view, Function> FUNCTIONS{
    {"sin", {1, [](const double* x) { return std::sin(x[0] * DEGREE); }}},
    {"cos", {1, [](const double* x) { return std::cos(x[0] * DEGREE); }}},
    {"abs", {1, [](const double* x) { return std::abs(x[0]); }}},
    {"floor", {1, [](const double* x) { return std::floor(x[0]); }}},
    {"sqrt", {1, [](const double* x) { return std::sqrt(x[0]); }}},
    {"rand", {1, [](const double* x) { return scatter(x[0]); }}},
    {"min", {2, [](const double* x) { return std::min(x[0], x[1]); }}},
    {"max", {2, [](const double* x) { return std::max(x[0], x[1]); }}},
    {"pow", {2, [](const double* x) { return std::pow(x[0], x[1]); }}},
    {"clamp", {3, [](const double* x) { return std::min(std::max(x[0], x[1]), x[2]); }}},
};

class Evaluator {
public:
    Evaluator(std::string_view text, const Where& where, Moment moment)
        : text(text), rest(text), where(where), moment(moment) {}

    // Text left over is an error, as in "1 2", and so is a result such as 1/0. Only the final
    // value is tested, so min(1, 1/0) still gives 1.
    double whole() {
        const double value = comparison();
        if (!trimmed(rest).empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    // Yields 1 or 0, and takes one comparison at a time: "1<2<3" leaves "<3" behind, which whole()
    // rejects.
    double comparison() {
        const double left = sum();
        if (take('<')) return left < sum();
        if (take('>')) return left > sum();
        return left;
    }

    // Looping, not recursing, groups from the left: 7-2-1 is 4.
    double sum() {
        for (double value = product();;) {
            if (take('+')) value += product();
            else if (take('-')) value -= product();
            else return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) value *= factor();
            else if (take('/')) value /= factor();
            else if (take('%')) value = wrap(value, factor());
            else return value;
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = comparison();
            if (!take(')')) fail();
            return value;
        }
        // The calls of take above have already trimmed the blanks, so a name or number starts
        // right here.
        const std::string_view word = rest.substr(0, rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        rest.remove_prefix(word.size());
        if (word == "f") return moment.frame;
        if (word == "t") return moment.phase;
        return word.empty() ? number() : call(word);
    }

    double number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{}) fail();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    // Since fail() does not return, the lines below can rely on a known function.
    double call(std::string_view name) {
        const auto function = FUNCTIONS.find(name);
        if (function == FUNCTIONS.end() || !take('(')) fail();
        std::vector<double> arguments{comparison()};
        while (take(',')) arguments.push_back(comparison());
        if (!take(')') || arguments.size() != function->second.arity) fail();
        return function->second.apply(arguments.data());
    }

    // The result follows the sign of the period, so counting down wraps too: -1 % 4 is 3.
    static double wrap(double value, double period) { return value - period * std::floor(value / period); }

    // Drops leading blanks even when the symbol does not match.
    bool take(char symbol) {
        rest = trimmed(rest);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail() const { throw ArtError(where, fmt::format("cannot work out \"{}\"", text)); }

    std::string_view text;
    std::string_view rest;
    const Where& where;
    Moment moment;
};

}  // namespace

double evaluate(std::string_view expression, const Where& where, Moment moment) {
    return Evaluator(expression, where, moment).whole();
}

}  // namespace gelatrix::bake
