/*
 * Reads art files whole and cuts their text into pieces.
 */
#include "source.hpp"

#include <fstream>
#include <sstream>

namespace gelatrix::bake {

std::string readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw ArtError({path}, "cannot be read");
    return (std::ostringstream{} << file.rdbuf()).str();
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    int depth = 0;
    bool quoted = false;
    std::size_t start = 0;
    // Runs one step past the last character, so that the final piece is cut without a separator
    // after it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (text[i] == separator && depth == 0 && !quoted)) {
            if (const auto piece = trimmed(text.substr(start, i - start)); !piece.empty()) pieces.emplace_back(piece);
            start = i + 1;
        } else if (text[i] == '"') {
            // The quotes stay in the piece: cut at spaces, `a "b c" d` gives `a`, `"b c"` and `d`.
            quoted = !quoted;
        } else if (!quoted) {
            depth += (text[i] == '(') - (text[i] == ')');
        }
    }
    return pieces;
}

}  // namespace gelatrix::bake
