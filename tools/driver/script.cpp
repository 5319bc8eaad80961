/*
 * Plays a text script on the driver, one command to a line and in the order of the lines. A
 * command is matched by its first word together with its number of arguments, and its other words
 * become numbers, keys or points before they reach the stage. What fails is thrown as an
 * exception, which ends the script and carries the number of the line where it happened.
 */
#include <fmt/core.h>

#include <sstream>

#include "app/framing.hpp"
#include "driver/driver.hpp"
#include "util/text.hpp"

namespace gelatrix {
namespace {

template <class Number>
Number number(const std::string& word) {
    if (const auto value = numberIn<Number>(word)) return *value;
    throw std::runtime_error("not a number: " + word);
}

constexpr std::pair<std::string_view, KeyCode> NAMED_KEYS[] = {
    {"Left", KeyCode::Left},   {"Right", KeyCode::Right},         {"Up", KeyCode::Up},         {"Down", KeyCode::Down},
    {"Space", KeyCode::Space}, {"Backspace", KeyCode::Backspace}, {"Delete", KeyCode::Delete},
};

KeyCode keyCalled(const std::string& word) {
    // One capital letter is its own key code, so "A" gives 65; "Left" is looked up in the table,
    // and a lone "a" is found in neither and throws.
    if (word.size() == 1 && std::isupper(word[0])) return static_cast<KeyCode>(word[0]);
    for (const auto& [name, key] : NAMED_KEYS) {
        if (name == word) return key;
    }
    throw std::runtime_error("no such key: " + word);
}

}  // namespace

// The reverse of keyCalled: a key outside the table becomes a string of one character, its code.
std::string nameOf(KeyCode wanted) {
    for (const auto& [name, key] : NAMED_KEYS) {
        if (key == wanted) return std::string(name);
    }
    return {static_cast<char>(wanted)};
}

void Driver::run(std::istream& script, std::ostream& output) {
    // Blank lines and lines of comment count too, so the number in an error is the line's place in
    // the script.
    int lineNumber = 1;
    for (std::string line; std::getline(script, line); ++lineNumber) {
        // Without a '#', find gives npos and substr keeps the whole line. With one, the rest is
        // dropped wherever it stands, so no argument can hold a '#'.
        std::istringstream stream(line.substr(0, line.find('#')));
        const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
        try {
            if (!words.empty()) execute(words, output);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
}

void Driver::run(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream unread;
    run(input, unread);
}

void Driver::execute(const std::vector<std::string>& words, std::ostream& output) {
    const auto is = [&](std::string_view command, std::size_t arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    // The last words of a line give a place, as a name or as X and Y.
    const auto isAt = [&](std::string_view command, std::size_t before) {
        // For "touch 1 10 20", one argument comes before the place: three arguments match as X and
        // Y, and two would match as a name.
        return is(command, before + 1) || is(command, before + 2);
    };
    // Takes the index of the place's first word: if that is also the last word, it is a name.
    const auto place = [&](std::size_t first) {
        return first + 1 == words.size() ? locate(words[first])
                                         : Point{number<double>(words[first]), number<double>(words[first + 1])};
    };

    if (is("seed", 1)) {
        platform().random = Random(number<std::uint64_t>(words[1]));
    } else if (is("players", 1)) {
        if (words[1] != "1" && words[1] != "2") throw std::runtime_error("the keyboard has room for 1 or 2 players");
        players = number<int>(words[1]);
    } else if (is("start", 1)) {
        start(words[1]);
    } else if (is("down", 1)) {
        stage().pressKey(keyCalled(words[1]));
    } else if (is("up", 1)) {
        stage().releaseKey(keyCalled(words[1]));
    } else if (isAt("click", 0)) {
        click(place(1));
    } else if (isAt("hover", 0)) {
        stage().movePointer(place(1));
    } else if (isAt("touch", 1)) {
        stage().beginTouch(number<long>(words[1]), place(2));
    } else if (isAt("slide", 1)) {
        stage().moveTouch(number<long>(words[1]), place(2));
    } else if (isAt("lift", 1)) {
        stage().endTouch(number<long>(words[1]), place(2));
    } else if (is("blur", 0)) {
        stage().deactivated.emit();
    } else if (is("focus", 0)) {
        stage().activated.emit();
    } else if (is("window", 2)) {
        // Each side is at least 1, so frameStage never divides up an empty or negative window.
        window = Rect{0, 0, std::max(1.0, number<double>(words[1])), std::max(1.0, number<double>(words[2]))};
        stage().setVisibleArea(frameStage(window->width, window->height));
    } else if (is("wait", 1)) {
        wait(number<int>(words[1]));
    } else if (is("until", 3)) {
        // Compared as text, in the form that field gives, so a flag is awaited as "true" and not
        // as 1.
        if (!runUntil([&] { return field(words[1]) == words[2]; }, number<unsigned>(words[3]))) {
            throw std::runtime_error(fmt::format("{} is {}, not {}, at frame {} of level {}", words[1], field(words[1]),
                                                 words[2], field("frame"), field("level")));
        }
    } else if (is("shot", 1)) {
        writeFile(words[1], (window ? windowPicture(*window) : picture()).encodePng());
    } else if (is("state", 0)) {
        // The flush lets a program reading the output see this state before the next command runs.
        output << state() << std::endl;
    } else {
        throw std::runtime_error(
            fmt::format("no command is called {} and takes {} arguments", words[0], words.size() - 1));
    }
}

}  // namespace gelatrix
