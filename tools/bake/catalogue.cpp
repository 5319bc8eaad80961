/*
 * Numbers the symbols of the art by their place in one list, and finds them again by name or by
 * equal contents. Once the list is complete, settleZooms walks the symbols from the outside in, so
 * that each learns the largest size at which it is drawn.
 */
#include "catalogue.hpp"

#include <ranges>

#include "platform/display/archive.hpp"

namespace gelatrix::bake {

// The id is the list's length before the entry is added. A repeated name leaves the map as it was,
// so the error can point to the first declaration.
std::uint32_t Catalogue::declare(const std::string& name, const Where& where) {
    const auto [known, added] = byName.emplace(name, entries.size());
    if (!added) {
        throw ArtError(where,
                       fmt::format("\"{}\" is already a class, at {}", name, entries[known->second].where.text()));
    }
    entries.push_back({where, {name}});
    return known->second;
}

std::uint32_t Catalogue::find(const std::string& name, const Where& where) const {
    const auto found = byName.find(name);
    if (found == byName.end()) throw ArtError(where, fmt::format("there is no part or clip \"{}\"", name));
    return found->second;
}

// The key is the svg text of a drawing, or else the serialised symbol. For a twin the new entry is
// dropped and the older id returned.
std::uint32_t Catalogue::addAnonymous(Entry entry) {
    ArchiveWriter contents;
    if (entry.drawing) contents(entry.drawing->svg);
    else contents(entry.symbol);
    const auto [known, added] = byContents.emplace(std::move(contents.bytes), entries.size());
    if (added) entries.push_back(std::move(entry));
    return known->second;
}

// Lists a symbol after all those inside it. Meeting one that is still OPEN means that the path has
// led back into it.
void Catalogue::visit(std::uint32_t id, std::vector<int>& marks, std::vector<std::uint32_t>& childrenFirst) const {
    enum { UNSEEN, OPEN, DONE };
    if (marks[id] == OPEN) throw ArtError(entries[id].where, "this clip contains itself");
    if (marks[id] == DONE) return;
    marks[id] = OPEN;
    for (const Layer& layer : entries[id].symbol.layers) visit(layer.symbol, marks, childrenFirst);
    marks[id] = DONE;
    childrenFirst.push_back(id);
}

void Catalogue::settleZooms() {
    std::vector<int> marks(entries.size());
    std::vector<std::uint32_t> order;
    for (std::uint32_t id = 0; id < entries.size(); ++id) visit(id, marks, order);

    // Reversed, the order puts containers first, so a zoom is final before it is passed on.
    for (const std::uint32_t id : order | std::views::reverse) {
        for (const Layer& layer : entries[id].symbol.layers) {
            // The median, so that a moment's stretch does not ask for sharper pixels.
            std::vector<double> sizes;
            sizes.reserve(layer.poses.size());
            for (const Pose& pose : layer.poses) sizes.push_back(std::sqrt(std::abs(pose.matrix().determinant())));
            std::sort(sizes.begin(), sizes.end());
            double& zoom = entries[layer.symbol].zoom;
            // With a zoom of 2 and sizes 1, 1 and 3, the layer's symbol is asked for 2, not 6.
            zoom = std::max(zoom, entries[id].zoom * sizes[sizes.size() / 2]);
        }
    }
}

}  // namespace gelatrix::bake
