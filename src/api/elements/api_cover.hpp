#pragma once

#include "api/brimora_api.hpp"

namespace gelatrix {

// Dims the screen behind the open panel, keeps every click, touch and key from what lies under it, and closes the
// menu when clicked.
class ApiCover final : public Clip {
public:
    ApiCover(const Art& art, Brimora_API& menu);

    void onPointer(PointerEvent event) override;

private:
    void onAddedToStage(Stage& stage) override;

    Brimora_API& menu;
    bool closing = false;  // a further click would start the closing all over again
};

}  // namespace gelatrix
