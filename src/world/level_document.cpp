/*
 * Reads level XML into a LevelDocument. Both load and getLevel end in parse, which hands the root
 * node to a Reader whose constructor does all the work. The sides are read first, because every
 * later step measures cells against them. A fault that leaves no usable level throws, while a bad
 * item, path or pair is merely left out. The text helpers eat their input from the front, so the
 * order of calls on one string matters.
 */
#include "world/level_document.hpp"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <pugixml.hpp>

#include "platform/embedded.hpp"
#include "platform/named_file.hpp"
#include "util/text.hpp"
#include "world/items.hpp"

namespace gelatrix {
namespace {

// The art classes that have a number as well as a name.
constexpr int FIRST_TILE_INDEX = 33;
// The position in this list is the number used in level files, less FIRST_TILE_INDEX: 33 is
// landTile and 34 is BigTree. Inserting or reordering names would change the art of existing
// levels, so new names belong at the end.
constexpr std::string_view TILE_TYPES[] = {"landTile",
                                           "BigTree",
                                           "BigWell",
                                           "BrickBlockBlue",
                                           "BrickBlockRed",
                                           "BrickBlockYellow",
                                           "CubedLog",
                                           "FourBlue",
                                           "FourRed",
                                           "FourYellow",
                                           "OneBlue",
                                           "OneBlueHole",
                                           "OneRed",
                                           "OneRedHole",
                                           "OneYellow",
                                           "OneYellowHole",
                                           "StripedBlock1",
                                           "StripedBlock2",
                                           "StripedBlock3",
                                           "TwoBlue",
                                           "TwoRed",
                                           "TwoTallBlue",
                                           "TwoTallRed",
                                           "TwoTallYellow",
                                           "TwoYellow",
                                           "Hut1",
                                           "Hut2",
                                           "Igloo",
                                           "LargeGroundHole",
                                           "LargeSnowMound",
                                           "LittleTree",
                                           "Log",
                                           "LogsLeft",
                                           "LogsMiddle",
                                           "LogsRight",
                                           "LogsSingle",
                                           "MedGroundHole",
                                           "MeltedSnow1",
                                           "MeltedSnow2",
                                           "MeltedSnow3",
                                           "MeltedSnow4",
                                           "MeltedSnow5",
                                           "MeltedSnow6",
                                           "MeltedSnow7",
                                           "MeltedSnow8",
                                           "MeltedSnow9",
                                           "MeltedSnow10",
                                           "MeltedSnow11",
                                           "MeltedSnow12",
                                           "SideSnowLeft",
                                           "SideSnowRight",
                                           "SmallGroundHole",
                                           "SmallSnowMound",
                                           "SnowSprig",
                                           "SnowySideLeft",
                                           "SnowySideRight",
                                           "Stones1",
                                           "Stones2",
                                           "Stones3",
                                           "PoleTree",
                                           "SmokeStackBlue",
                                           "SmokeStackYellow",
                                           "Snowman"};

// A number too large for an int counts as very large.
std::optional<int> wholeNumber(std::string_view text) {
    text = trimmed(text);
    double number = 0;
    // Parsing as a double lets "12.0" and "1e3" through as whole numbers. The end check refuses
    // trailing text such as "12px", and the floor check refuses 2.5 as well as NaN, which is
    // unequal to itself.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number != std::floor(number)) return {};
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. 3000000000 becomes 1000000000, which callers then reject or clamp to their own
    // limits.
    return static_cast<int>(std::clamp(number, -1e9, 1e9));
}

// Text that is not a whole number is taken as a class name already and returned unchecked. A
// number outside the table gives an empty name, so its cells still take up room in the layer. The
// result may point into the argument and must not outlive it.
std::string_view artClassOf(std::string_view name) {
    const auto code = wholeNumber(name);
    if (!code) return name;
    const int index = *code - FIRST_TILE_INDEX;
    return index >= 0 && index < std::ssize(TILE_TYPES) ? TILE_TYPES[index] : "";
}

// Fills level while it is constructed, so a Reader that exists holds a document that passed the
// checks that throw.
class Reader {
public:
    explicit Reader(pugi::xml_node root) {
        if (!root) throw std::runtime_error("its root is not <level>");
        level.width = side(root, "w");
        level.height = side(root, "h");
        // Needs width and height set, as artLayer uses them to limit and trim its cells. A missing
        // element reads as empty text, which gives an empty layer.
        level.artLayers = {artLayer(root.child_value("t")), artLayer(root.child_value("a"))};
        // Only the base layer must be full; the second may stop after any whole row. No layer can
        // be too long, since artLayer stops at width times height.
        if (std::ssize(level.artLayers[0]) < level.width * level.height)
            throw std::runtime_error("its base layer has fewer than w times h cells");

        // Both elements feed one list, with the items of "i" before those of "b". That order
        // matters to whoever reads the list in sequence, as the border's corners are.
        readItems(root.child_value("i"));
        readItems(root.child_value("b"));
        // Items off the grid are gone by now, so a start that lies outside counts as missing.
        checkStarts();
        for (const pugi::xml_node path : root.children("path")) readPath(path);
        for (const pugi::xml_node pair : root.children("conn")) {
            const auto first = cell(pair, "sx", "sy");
            const auto second = cell(pair, "mx", "my");
            // A pair needs both ends on the grid; with one end bad, the whole pair is dropped.
            if (first && second) level.pairs.push_back({*first, *second});
        }
    }

    LevelDocument level;

private:
    // Player 1 is the one player who has always joined, and no player can start in two places.
    void checkStarts() const {
        for (int player = 1; player <= std::ssize(PLAYER_STARTS); ++player) {
            const auto starts = std::ranges::count(level.items, PLAYER_STARTS[player - 1], &LevelDocument::Item::code);
            if (player == 1 && starts == 0) throw std::runtime_error("it has no start for player 1");
            if (starts > 1) throw std::runtime_error(fmt::format("it has more than one start for player {}", player));
        }
    }

    static int side(pugi::xml_node root, const char* name) {
        // A missing or malformed attribute becomes 0 and fails the range check below. The lower
        // limit of 1 also keeps the remainder by width in artLayer from dividing by zero.
        const int cells = wholeNumber(root.attribute(name).value()).value_or(0);
        if (cells < 1 || cells > LevelDocument::MAX_SIDE) {
            throw std::runtime_error(
                fmt::format("its {} is not a whole number from 1 to {}", name, LevelDocument::MAX_SIDE));
        }
        return cells;
    }

    // Tokens NAME or NAME:COUNT, with commas between.
    std::vector<std::string> artLayer(std::string_view text) const {
        constexpr std::size_t LONGEST_NAME = 64;
        std::vector<std::string> cells;
        for (text = trimmed(text); !text.empty();) {
            std::string_view token = takeUpTo(',', text);
            // Noted before the name is taken off, because afterwards token holds only the count.
            // "BigTree:3,34" gives four cells of BigTree.
            const bool counted = token.find(':') != std::string_view::npos;
            const std::string_view name = artClassOf(trimmed(takeUpTo(':', token)));
            const int room = level.width * level.height - static_cast<int>(cells.size());
            // A malformed or negative count adds nothing, and a huge one fills just the cells that
            // are left. So cells never outgrows the grid, and room never drops below the clamp's
            // lower bound of 0.
            const int count = std::clamp(counted ? wholeNumber(token).value_or(0) : 1, 0, room);
            cells.insert(cells.end(), count, std::string(name.substr(0, LONGEST_NAME)));
        }
        // Drops an unfinished last row: 13 cells at width 5 become 10. Code that walks the layer
        // row by row relies on this to index every column.
        cells.resize(cells.size() - cells.size() % level.width);
        return cells;
    }

    std::optional<Cell> cell(std::string_view xText, std::string_view yText) const {
        // Absent or malformed text becomes -1, which the range check treats like any other place
        // off the grid.
        const int x = wholeNumber(xText).value_or(-1);
        const int y = wholeNumber(yText).value_or(-1);
        return x >= 0 && x < level.width && y >= 0 && y < level.height ? std::optional(Cell{x, y}) : std::nullopt;
    }
    std::optional<Cell> cell(pugi::xml_node node, const char* x, const char* y) const {
        return cell(node.attribute(x).value(), node.attribute(y).value());
    }
    std::optional<Cell> cell(std::string_view text) const {
        // Taken in its own statement because C++ does not fix the order in which arguments are
        // evaluated, and x must leave the text before y does.
        const std::string_view x = takeUpTo(',', text);
        return cell(x, takeUpTo(',', text));
    }

    // NAME,X,Y with "|" between.
    void readItems(std::string_view text) {
        for (text = trimmed(text); !text.empty();) {
            std::string_view entry = takeUpTo('|', text);
            const std::string_view code = takeUpTo(',', entry);
            // Once the code is taken off, entry holds just "X,Y", which itemCell reads.
            if (const auto place = itemCell(code, entry)) level.items.push_back({std::string(code), *place});
        }
    }

    // An item off the grid is dropped, but for two: the mothership, which has a place of its own whatever its entry
    // says, and the border's far corner, which may lie beyond the grid (by no more than a level's largest side).
    std::optional<Cell> itemCell(std::string_view code, std::string_view text) const {
        if (code == "mothership") return cell(text).value_or(Cell{});
        if (code != "border_br") return cell(text);
        const int x = wholeNumber(takeUpTo(',', text)).value_or(-1);
        const int y = wholeNumber(takeUpTo(',', text)).value_or(-1);
        if (x < 0 || y < 0) return std::nullopt;
        // With MAX_SIDE at 256, a corner at 300,10 becomes 256,10.
        return Cell{std::min(x, LevelDocument::MAX_SIDE), std::min(y, LevelDocument::MAX_SIDE)};
    }

    // [X,Y] with ">" between.
    void readPath(pugi::xml_node node) {
        const auto walker = cell(node, "x", "y");
        if (!walker) return;
        std::string bare = node.attribute("pts").value();
        // With the brackets gone, "[1,2]>[3,2]" reads as "1,2>3,2". The views taken below point
        // into bare, so it must stay unchanged during the loop.
        std::erase_if(bare, [](char c) { return c == '[' || c == ']'; });
        LevelDocument::Path path{*walker};
        for (std::string_view text = bare; !text.empty();) {
            const auto point = cell(takeUpTo('>', text));
            // One bad point discards the whole path, so a walker never gets a route with a gap in
            // it.
            if (!point) return;
            path.points.push_back(*point);
        }
        level.paths.push_back(std::move(path));
    }
};

}  // namespace

LevelDocument LevelDocument::parse(std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw std::runtime_error(fmt::format("it is not XML ({})", result.description()));
    }
    // The strings are copied into level, so the result does not depend on the XML tree, which is
    // destroyed on return. If the root has another name, child gives a null node and the Reader
    // throws.
    return Reader(document.child("level")).level;
}

LevelDocument LevelDocument::load(const std::filesystem::path& file) {
    // Far more than the largest grid needs, with the longest names in every cell of both layers.
    constexpr std::size_t LONGEST_FILE = 16 << 20;
    // Stays outside the try, so that a failure to read the file is not reported as a malformed
    // level.
    const std::string xml = readNamedFile(file, LONGEST_FILE);
    try {
        return parse(xml);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} is not a level: {}", file.string(), error.what()));
    }
}

LevelDocument Levels::getLevel(int number) {
    // The number is padded to two digits, so 7 looks for level-07.xml.
    const auto xml = embeddedFile(fmt::format("levels/level-{:02}.xml", number));
    if (!xml) throw std::out_of_range(fmt::format("there is no level {}", number));
    return LevelDocument::parse(*xml);
}

}  // namespace gelatrix
