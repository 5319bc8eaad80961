#pragma once

#include "api/brimora_api.hpp"

namespace gelatrix {

// A row of the options panel, with the art children `bg`, `iconHolder` and `textLabel`. Its name is its label.
class ApiEntry : public Clip {
public:
    struct Parameters {
        std::string label;  // "Reset (|R@#FF33CC|)" shows the R in that colour
        std::string event;
        std::string icon;
        std::string location;
    };

    ApiEntry(const Art& art, Brimora_API& menu, const Parameters& parameters);

    bool showsIn(const std::string& mode) const {
        return parameters.location.empty() || parameters.location.find(mode) != std::string::npos;
    }
    void onPointer(PointerEvent event) override;

protected:
    static bool isBuiltInIcon(std::string_view icon) { return icon.ends_with("ApiIcon"); }

    void showLabel(std::string_view markup);
    // Falls back on the default icon if there is no such art.
    Clip& showIcon(std::string_view icon);

    Brimora_API& menu;
    const Parameters parameters;
};

}  // namespace gelatrix
