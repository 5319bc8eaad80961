/*
 * Turns timeline files into one tree of plain lines. `parse` builds a tree from the indentation,
 * then `Expander` walks it, replacing variables and arithmetic in a line before acting on its
 * keyword, and passes ordinary lines on to the output. Definitions from all files are collected
 * before the first expansion, so a `use` may come before its `define` or sit in another file. They
 * are kept as pointers into the parsed trees, which must stay unchanged until expansion ends.
 * Scopes are passed by value, so variables reach into nested bodies but not back out.
 */
#include "outline.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "expression.hpp"

namespace gelatrix::bake {
namespace {

std::vector<Line> parse(const std::string& file) {
    std::vector<Line> top;
    // The open levels, outermost first: an indentation and the list that takes lines at that
    // depth. A list grows only after the deeper levels are popped, so no pointer into its elements
    // is used after they move.
    std::vector<std::pair<std::size_t, std::vector<Line>*>> open{{0, &top}};
    std::istringstream stream(readFile(file));
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        const Where where{file, ++number};
        // A trailing backslash joins the next line, without its indentation. The joined line keeps
        // the number of its first part, while `number` runs on so that later lines are counted
        // correctly.
        while (raw.ends_with('\\')) {
            std::string more;
            std::getline(stream, more);
            ++number;
            raw.replace(raw.size() - 1, 1, trimmed(more));
        }
        if (raw.find('\t') != std::string::npos) throw ArtError(where, "indent with spaces, not tabs");
        // A comment within a line needs a space on both sides of the `#`, so that colours such as
        // #2B2150 survive.
        const std::string_view text = trimmed(std::string_view(raw).substr(0, raw.find(" # ")));
        if (text.empty() || text.starts_with('#')) continue;

        const std::size_t indent = raw.find_first_not_of(' ');
        if (indent > open.back().first && !open.back().second->empty()) {
            open.emplace_back(indent, &open.back().second->back().body);
        }
        while (indent < open.back().first) open.pop_back();
        // After indents of 0 and 4, an indent of 2 closes the 4 but does not equal the 0 that is
        // then on top.
        if (indent != open.back().first) throw ArtError(where, "the indentation matches no line above");
        open.back().second->push_back({where, std::string(text)});
    }
    return top;
}

// "name(a, b) more"
struct Call {
    std::string name;
    std::vector<std::string> arguments;
    std::string more;

    explicit Call(const Line& line) {
        const auto words = split(line.rest(), ' ');
        if (words.empty()) throw ArtError(line.where, "a name is missing");
        const std::string& head = words.front();
        name = head.substr(0, head.find('('));
        more = trimmed(line.rest().substr(head.size()));
        if (name == head) return;
        if (!head.ends_with(')')) throw ArtError(line.where, "a bracket is not closed");
        // Drops both brackets: `leaf(3,4)` gives 9 - 4 - 2 = 3 characters from position 5.
        arguments = split(head.substr(name.size() + 1, head.size() - name.size() - 2), ',');
    }
};

std::pair<std::string, std::optional<std::string>> splitAssignment(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {std::string(text), {}};
    return {std::string(trimmed(text.substr(0, equals))), std::string(trimmed(text.substr(equals + 1)))};
}

std::string unquoted(const std::string& text) {
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

struct Scope {
    std::map<std::string, std::string> variables;
    const std::vector<Line>* slot = nullptr;  // what `...` stands for
    std::string usedFrom;
    int depth = 0;
};

class Expander {
public:
    void collectDefinitions(const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            if (line.keyword() != "define") continue;
            const auto [known, added] = definitions.emplace(Call(line).name, &line);
            if (!added) {
                throw ArtError(line.where, fmt::format("\"{}\" is already defined at {}", known->first,
                                                       known->second->where.text()));
            }
        }
    }

    void expand(const std::vector<Line>& lines, Scope scope, std::vector<Line>& out) const {
        bool lastCondition = true;
        for (const Line& raw : lines) {
            if (raw.keyword() == "define" && scope.depth == 0) continue;
            // `usedFrom` travels with the line, so that an error inside a definition can also name
            // the places that used it.
            Line line{{raw.where.file, raw.where.line, scope.usedFrom}};
            line.text = substitute(raw.text, scope, line.where);
            const std::string_view keyword = line.keyword();

            if (keyword == "let") {
                const auto [name, value] = splitAssignment(line.rest());
                if (!value) throw ArtError(line.where, "expected `let NAME = VALUE`");
                // Changes this call's own copy of the scope: later lines at this level and their
                // bodies see the value, and it is gone when the enclosing body ends.
                scope.variables[name] = unquoted(*value);
            } else if (keyword == "if") {
                lastCondition = holds(line);
                if (lastCondition) expand(raw.body, scope, out);
            } else if (keyword == "else") {
                if (!line.rest().empty()) throw ArtError(line.where, "`else` stands alone on its line");
                // Resets the condition to true, so a second `else` in a row does nothing, nor does
                // one with no `if` before it at this level.
                if (!std::exchange(lastCondition, true)) expand(raw.body, scope, out);
            } else if (keyword == "for") {
                repeat(line, raw.body, scope, out);
            } else if (keyword == "...") {
                if (!scope.slot) throw ArtError(line.where, "`...` stands outside a definition");
                out.insert(out.end(), scope.slot->begin(), scope.slot->end());
            } else {
                // The body is expanded before the line is used, so what a caller puts in place of
                // `...` is resolved with the caller's variables and not the definition's.
                expand(raw.body, scope, line.body);
                if (keyword == "use") use(line, scope, out);
                else if (!line.text.empty()) out.push_back(std::move(line));
            }
        }
    }

private:
    // Replaces $name and ${name} by their values, and then {arithmetic} by its result.
    static std::string substitute(std::string text, const Scope& scope, const Where& where) {
        // Names consist of letters and digits, so `$leg_x` reads `leg` and keeps `_x`. The search
        // goes on after the inserted value, so a `$` within that is not replaced again.
        for (std::size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
            const bool braced = text[at + 1] == '{';
            const std::size_t start = at + 1 + braced;
            std::size_t end = start;
            while (std::isalnum(text[end])) ++end;
            if (end == start) {
                ++at;
                continue;
            }
            const auto value = scope.variables.find(text.substr(start, end - start));
            if (value == scope.variables.end())
                throw ArtError(where, fmt::format("${} has no value", text.substr(start, end - start)));
            text.replace(at, end + braced - at, value->second);
            at += value->second.size();
        }
        // Starts from the last opening brace, which has no other after it, so nested braces are
        // solved from the inside out. Results are rounded to three decimals: {10/3} becomes 3.333.
        for (std::size_t at = 0; (at = text.rfind('{')) != std::string::npos;) {
            const std::size_t end = text.find('}', at);
            if (end == std::string::npos) throw ArtError(where, "a brace is not closed");
            const double value = evaluate(std::string_view(text).substr(at + 1, end - at - 1), where);
            text.replace(at, end + 1 - at, fmt::format("{}", std::round(value * 1000) / 1000 + 0.0));
        }
        return text;
    }

    // `==` and `!=` compare words as text, and several may follow: `cat == dog cat` holds, `cat !=
    // dog cat` does not. Anything else is arithmetic, where a result other than 0 holds.
    static bool holds(const Line& line) {
        const auto words = split(line.rest(), ' ');
        if (words.size() >= 3 && (words[1] == "==" || words[1] == "!=")) {
            return (std::find(words.begin() + 2, words.end(), words[0]) != words.end()) == (words[1] == "==");
        }
        return evaluate(line.rest(), line.where) != 0;
    }

    void repeat(const Line& line, const std::vector<Line>& body, Scope scope, std::vector<Line>& out) const {
        const auto words = split(line.rest(), ' ');
        if (words.size() < 3 || words[1] != "in") throw ArtError(line.where, "expected `for NAME in VALUES`");
        std::vector<std::string> rows(words.begin() + 2, words.end());
        // A range includes both ends: 1..3 gives 1, 2 and 3, while 3..1 gives no rows at all.
        if (const std::size_t dots = rows[0].find(".."); dots != std::string::npos && rows.size() == 1) {
            const auto first = std::lround(evaluate(rows[0].substr(0, dots), line.where));
            const auto last = std::lround(evaluate(rows[0].substr(dots + 2), line.where));
            rows.clear();
            for (auto i = first; i <= last; ++i) rows.push_back(std::to_string(i));
        }

        const auto names = split(words[0], ',');
        for (const std::string& row : rows) {
            const auto values = split(row, ',');
            if (values.size() != names.size())
                throw ArtError(line.where, fmt::format("\"{}\" does not fit \"{}\"", row, words[0]));
            for (std::size_t i = 0; i < names.size(); ++i) scope.variables[names[i]] = unquoted(values[i]);
            expand(body, scope, out);
        }
    }

    void use(const Line& line, const Scope& caller, std::vector<Line>& out) const {
        constexpr int DEEPEST = 40;

        const Call call(line);
        const auto definition = definitions.find(call.name);
        if (definition == definitions.end())
            throw ArtError(line.where, fmt::format("nothing defines \"{}\"", call.name));
        // The place is given without its chain of uses, which would be some forty steps long by
        // now.
        if (caller.depth > DEEPEST)
            throw ArtError({line.where.file, line.where.line}, fmt::format("\"{}\" uses itself", call.name));

        // The definition starts from its parameters alone and sees none of the caller's other
        // variables.
        const Scope scope{bindArguments(Call(*definition->second), call, line.where), &line.body,
                          fmt::format("\n    used from {}{}", line.where.text(), caller.usedFrom), caller.depth + 1};
        // Words after the call wrap the result in a group: `use leaf(3) x=10` puts the body of
        // `leaf` under `group x=10`.
        if (!call.more.empty()) out.push_back({line.where, "group " + call.more});
        expand(definition->second->body, scope, call.more.empty() ? out : out.back().body);
    }

    static std::map<std::string, std::string> bindArguments(const Call& signature, const Call& call,
                                                            const Where& where) {
        std::vector<std::string> names;
        std::map<std::string, std::string> values;
        for (const std::string& parameter : signature.arguments) {
            const auto [name, fallback] = splitAssignment(parameter);
            names.push_back(name);
            if (fallback) values[name] = unquoted(*fallback);
        }
        std::size_t position = 0;
        for (const std::string& argument : call.arguments) {
            const auto [name, value] = splitAssignment(argument);
            // An argument with `=` counts as named only if a parameter has that name; otherwise
            // its whole text fills the next position. With `leaf(a, b=2)` defined, `leaf(5)` gives
            // a = 5 and b = 2.
            if (value && std::ranges::count(names, name)) values[name] = unquoted(*value);
            else if (position < names.size()) values[names[position++]] = unquoted(argument);
            else throw ArtError(where, fmt::format("\"{}\" has no place for \"{}\"", call.name, argument));
        }
        for (const std::string& name : names) {
            if (!values.contains(name)) throw ArtError(where, fmt::format("\"{}\" needs its {}", call.name, name));
        }
        return values;
    }

    std::map<std::string, const Line*> definitions;
};

}  // namespace

std::vector<Line> readOutlines(const std::vector<std::string>& files) {
    std::vector<std::vector<Line>> parsed;
    std::ranges::transform(files, std::back_inserter(parsed), parse);

    Expander expander;
    for (const auto& lines : parsed) expander.collectDefinitions(lines);
    std::vector<Line> expanded;
    // Files share definitions but start from an empty scope, so a `let` at the top of one does not
    // reach the next.
    for (const auto& lines : parsed) expander.expand(lines, {}, expanded);
    return expanded;
}

}  // namespace gelatrix::bake
