#pragma once

#include "api/elements/api_entry.hpp"

namespace gelatrix {

// The options panel: three tinted sections, with the entries of the current mode stacked between them.
class ApiHolder final : public Container {
public:
    ApiHolder(ArtLibrary& library, Brimora_API& menu, Color color);

    void addEntry(std::shared_ptr<ApiEntry> entry);

private:
    void onAddedToStage(Stage& stage) override;
    Clip& addSection(ArtLibrary& library, std::string_view className, Color color);
    void update();
    void open(Stage& stage);
    void close(Stage& stage);

    Brimora_API& menu;
    Clip& bottom;
    Clip& middle;
    std::vector<ApiEntry*> entries;
};

}  // namespace gelatrix
