/*
 * Moves each character from its place in one table to a shifted place in another. The shift comes
 * from a running state that is seeded from the key and fed with each target index, so both
 * directions must take the same steps in the same order.
 */
#include "highscore/scrambler.hpp"

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>

namespace gelatrix {
namespace {

constexpr int SYMBOLS = Scrambler::SYMBOLS;

// The remainder of a negative index is negative or zero, so -3 becomes -3 + 41 = 38.
int wrapped(int index) {
    return (index % SYMBOLS + SYMBOLS) % SYMBOLS;
}

int indexIn(std::string_view table, char symbol, int otherwise) {
    const std::size_t found = table.find(symbol);
    return found == std::string_view::npos ? otherwise : static_cast<int>(found);
}

// How far each character is moved between the tables. It depends on all that was written before.
class Shifts {
public:
    // The queue starts as 41, the index of each key symbol in the source, then the sum of those
    // indexes.
    explicit Shifts(const Scrambler& scrambler) : adjustment(scrambler.startAdjustment) {
        keys.push(SYMBOLS);
        int sum = 0;
        for (const char symbol : scrambler.key) {
            const int index = indexIn(scrambler.source, symbol, 0);
            keys.push(index);
            sum += index;
        }
        keys.push(sum);
    }

    int next() {
        // A start of 0.5 gives 0.5 + 41 = 41.5, which rounds to 42, a shift of 1. The new
        // adjustment goes to the back of the queue, so its length stays the same.
        adjustment += keys.front();
        keys.pop();
        keys.push(adjustment);
        total += adjustment;
        // The total overflows on a text of many thousand characters.
        return std::isfinite(total) ? static_cast<int>(std::fmod(std::floor(total + 0.5), SYMBOLS)) : 0;
    }

    void feed(int targetIndex) { total += targetIndex; }

private:
    std::queue<double> keys;
    double adjustment;
    double total = 0;
};

}  // namespace

bool Scrambler::isSound() const {
    constexpr std::string_view NEEDED = "abcdefghijklmnopqrstuvwxyz0123456789_";
    const std::set symbols(source.begin(), source.end());
    return source.size() == SYMBOLS && symbols.size() == SYMBOLS && std::ranges::is_permutation(source, target) &&
           std::ranges::is_permutation(source, key) && std::isfinite(startAdjustment) &&
           std::ranges::all_of(NEEDED, [&](char symbol) { return symbols.contains(symbol); });
}

std::string Scrambler::scramble(std::string_view record) const {
    Shifts shifts(*this);
    std::string text;
    int from = 0;
    for (const char character : record) {
        // A character outside the table takes the index before it, or 0 at the start.
        from = indexIn(source, character, from);
        const int to = wrapped(from + shifts.next());
        shifts.feed(to);
        text += target[to];
    }
    return text;
}

std::string Scrambler::unscramble(std::string_view text) const {
    Shifts shifts(*this);
    std::string record;
    int to = 0;
    for (const char character : text) {
        to = indexIn(target, character, to);
        record += source[wrapped(to - shifts.next())];
        shifts.feed(to);
    }
    return record;
}

}  // namespace gelatrix
