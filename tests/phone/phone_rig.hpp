#pragma once

#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "driver/driver.hpp"
#include "folders.hpp"
#include "game/brimora_game.hpp"
#include "standin/stand_in_phone_service.hpp"
#include "util/padora.hpp"
#include "world/controller.hpp"

namespace gelatrix {

// The text must hold nothing but base64 digits before the first =, because a character that is not
// in DIGITS goes unnoticed.
inline std::string fromBase64(std::string_view text) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : text.substr(0, text.find('='))) {
        bits = bits << 6 | static_cast<unsigned>(DIGITS.find(digit));
        // Six bits come in per digit and a byte goes out once eight are there; the cast drops
        // older bits above it. For Zg== the digits 25 and 32 make 1632, and 1632 >> 4 is 102, an
        // f, with four padding bits left unused.
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

// A layout document, read as a phone reads it.
class Received {
public:
    explicit Received(const std::string& text) { EXPECT_TRUE(xml.load_string(text.c_str())); }

    int width() const { return xml.document_element().attribute("width").as_int(); }
    auto resources() const { return xml.document_element().child("Resources").children(); }
    auto elements() const { return xml.document_element().child("Layout").children(); }

    // Falls back on functionHandler for an element without a name attribute, such as a button, and
    // gives an empty string where both are missing.
    static std::string nameOf(pugi::xml_node element) {
        return element.attribute("name").as_string(element.attribute("functionHandler").value());
    }
    pugi::xml_node element(const std::string& name) const {
        for (const pugi::xml_node each : elements()) {
            if (nameOf(each) == name) return each;
        }
        return {};
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const pugi::xml_node each : elements()) {
            // as_bool takes yes as true and no as false, and an element without the attribute
            // counts as shown.
            if (!each.attribute("hidden").as_bool()) names.push_back(nameOf(each));
        }
        return names;
    }

    std::optional<Surface> image(pugi::xml_node asset) const {
        const pugi::xml_node resource = xml.document_element()
                                            .child("Resources")
                                            .find_child_by_attribute("id", asset.attribute("resourceRef").value());
        return Surface::decode(fromBase64(resource.child_value("data")), 1 << 20);
    }

private:
    // The nodes that the methods hand out point into this document, so a Received must outlive
    // them.
    pugi::xml_document xml;
};

// The whole game in phone mode, just started. Every level is the first one's maze, and a handler that fails throws.
class PhoneRig : public testing::Test, public Driver {
protected:
    static constexpr int TRANSITION_FRAMES = 48;
    using Simulated = std::shared_ptr<SimulatedPhone>;

    PhoneRig()
        : Driver({.levelXml = SOURCE_FOLDER / "levels/level-01.xml",
                  .phoneMode = true,
                  .phone = {.site = "https://maker.example/"}}) {
        service.setDebug(true);
    }

    void reachTitle() {
        run("until screen title_screen 300");
        wait(TRANSITION_FRAMES);
    }

    Simulated connect(int width = 960, int height = 640) {
        auto phone = service.connect(width, height);
        wait();
        return phone;
    }

    // The bridge gives no phone a slot, so a test has to.
    Simulated seat(int slot, int width = 960, int height = 640) {
        auto phone = connect(width, height);
        Padora::instance().devices.at(slot) = phone;
        return phone;
    }

    // Gives the screen that shows once any transition is over.
    std::string tap(const Phone& phone, const std::string& button) {
        service.tap(phone, button);
        wait(TRANSITION_FRAMES);
        return field("screen");
    }

    // The phone must already have received a document, since back() needs an element.
    static std::vector<std::string> shownOn(const Simulated& phone) { return Received(phone->received.back()).shown(); }

    StandInPhoneService& service = *application.phoneService();
    Controller& game = Controller::instance();
};

}  // namespace gelatrix
