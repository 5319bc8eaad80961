#pragma once

#include "platform/display/container.hpp"

namespace gelatrix {

// A picture from the web beside a ticker message, fitted into a small square.
class TickerIcon final : public Container {
public:
    TickerIcon(std::string address, bool isPresent) : isPresent(isPresent), address(std::move(address)) {}

    const bool isPresent;  // a gift, to be handed to the hosting page

private:
    void onAddedToStage(Stage&) override;
    void onRemovedFromStage() override { removeAllChildren(); }

    std::string address;
};

}  // namespace gelatrix
