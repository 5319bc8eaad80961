// The pieces of the input are the saved stores, on which a phone's game starts, and which it then writes again.

#include "driver/driver.hpp"
#include "game/brimora_game.hpp"
#include "pieces.hpp"
#include "target.hpp"

namespace gelatrix {
namespace {

class StoresTarget final : public Target {
public:
    void run(std::string_view input) override {
        const ScratchFolder saves;
        for (const char* name : {"so_gelatrix3.json", "so_gelatrix31.json", "soundMgr.json", "gameProject.json"})
            writeFile(saves.path / name, takePiece(input));

        Driver game({.saveFolder = saves.path, .platform = "android"});
        game.run("until screen title_screen 300");
        BrimoraGame::showScreen("level_select");
        game.wait();
        game.stage().deactivated.emit();
        game.stage().activated.emit();
        game.stage().dispatchEvent("Next_Level");
        for (const auto& alert : game.host.alerts) alert.onClose();

        // Whatever was there, new progress and a switch must be kept.
        const bool music = BrimoraGame::music();
        BrimoraGame::sound_manager().toggleMusic();
        BrimoraGame::setLevelUnlocked(7);
        if (BrimoraGame::music() == music || !BrimoraGame::getLevelUnlocked(7)) throw std::logic_error("not saved");
    }

    std::vector<std::string> words() override {
        return {"true", "false", "null",      "1e308",    "-1e999", "18446744073709551616",
                "[[",   "{}",    R"(\u0000)", R"(\ud800)"};
    }
};

}  // namespace

std::unique_ptr<Target> storesTarget() {
    return std::make_unique<StoresTarget>();
}

}  // namespace gelatrix
