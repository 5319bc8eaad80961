#pragma once

#include "phone/rollover_button.hpp"

namespace gelatrix {

// The badge of the phone mode. It wears the colour by which phones tell this host from others, as it was when the badge
// entered the stage.
class PadoraUI final : public RolloverButton {
public:
    static constexpr int SLOT_COLORS = 15;

    PadoraUI(const Art& art, Action openPage);
    ~PadoraUI() override;

    // Colours the badge that was made last. A number without a colour gives black.
    static void setColor(int number);

private:
    void onAddedToStage(Stage& stage) override;
    void wear(int number);

    inline static PadoraUI* instance = nullptr;
    Clip& holder;
};

}  // namespace gelatrix
