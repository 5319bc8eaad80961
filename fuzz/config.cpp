// The first piece of the input is the remote configuration of a phone's shell, and the others are its icons.

#include "app/framing.hpp"
#include "driver/driver.hpp"
#include "pieces.hpp"
#include "platform/embedded.hpp"
#include "shell/vorbo_main.hpp"
#include "standin/mobile_stand_ins.hpp"
#include "target.hpp"

namespace gelatrix {
namespace {

class ConfigTarget final : public Target {
public:
    void run(std::string_view input) override {
        const ScratchFolder saves;
        HeadlessHost host;
        Platform platform(host, *embeddedFile("art.pack"), saves.path, 1);
        Stage& stage = platform.stage;
        stage.setVisibleArea(WIDE_STAGE);
        answerWithPieces(platform.http, input);
        MobileStandIns mobile(platform);
        const VorboMain shell(platform, Os::named(input.size() % 2 == 0 ? "android" : "ios"), {.applicationId = "this"},
                              mobile.services(), [] { return std::make_shared<Container>(); });

        // The first break starts the clock of the full-screen ads, and the second may show one.
        for (const char* event : {"Main_Game_Loaded", "End_Game", "Next_Level"}) {
            for (int frame = 0; frame < 2 * FRAME_RATE; ++frame) host.step(platform);
            stage.dispatchEvent(event);
        }
        stage.setVisibleArea(frameStage(300, 600));
        // Drawing costs more than all the rest.
        if (input.size() % 3 == 0) Canvas().update(stage);
        stage.pressPointer({30, 30});
        stage.releasePointer({30, 30});
        for (const auto& alert : host.alerts) alert.onClose();
    }

    std::vector<std::string> words() override {
        return {R"("true")",   "null", "[]",  "{}",        "fail",     "2147483648",
                "-2147483648", "3e38", "nan", R"(\u0000)", R"(\uffff)"};
    }
};

}  // namespace

std::unique_ptr<Target> configTarget() {
    return std::make_unique<ConfigTarget>();
}

}  // namespace gelatrix
