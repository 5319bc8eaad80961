#pragma once

#include "phone/phone_service.hpp"
#include "platform/display/stage.hpp"

namespace gelatrix {

struct SimulatedPhone : PhoneDevice {
    std::vector<std::string> received;  // every document, in order
};

// A phone-controller service whose phones are simulated in this process. It opens no port.
class StandInPhoneService final : public PhoneService {
public:
    // What the host has told it of itself.
    struct Listing {
        std::string registryAddress;
        std::string domain;
        std::string applicationName;
        std::string applicationKey;
        std::pair<int, int> lowestAppVersion;
        int maxPhones = 0;
    };

    explicit StandInPhoneService(Stage& stage) : stage(stage) {}

    void setLowestAppVersion(int major, int minor) override { listing.lowestAppVersion = {major, minor}; }
    void setDebug(bool on) override { debug = on; }
    void createApplication(const std::string& registryAddress) override { listing.registryAddress = registryAddress; }
    void setRegistryDomain(std::string_view domain) override { listing.domain = domain; }
    void initiate(std::string_view applicationName, int maxPhones, const std::string& applicationKey) override;
    void registerLayout(std::string document) override { layouts.push_back(std::move(document)); }
    void start() override;
    int slot() const override { return slot_; }
    std::vector<Phone> connectedPhones() const override { return {phones.begin(), phones.end()}; }
    void send(const Phone& phone, std::string document) override;

    // The side of the registry and the phones. The host hears of each of these before the next frame.
    void assignSlot(int slot);
    // None if the host is not up, or is full.
    std::shared_ptr<SimulatedPhone> connect(int screenWidth, int screenHeight);
    void disconnect(const Phone& phone);
    void call(const Phone& phone, std::string handler, std::string state);
    void tap(const Phone& phone, const std::string& handler);

    Listing listing;
    std::vector<std::string> layouts;

private:
    void post(std::function<void()> notice);
    void deliver();

    Stage& stage;
    bool debug = true;
    bool hosting = false;
    int slot_ = 0;
    std::vector<std::shared_ptr<SimulatedPhone>> phones;
    std::vector<std::function<void()>> notices;
    Listener delivery;
};

}  // namespace gelatrix
