#pragma once

#include "platform/signal.hpp"

namespace gelatrix {

// The service's record of a phone. Its screen size is this until it has asked for its layout.
struct PhoneDevice {
    int screenWidth = 480;
    int screenHeight = 320;
};

using Phone = std::shared_ptr<PhoneDevice>;

// Lets phones join the game as game pads. It shows them layout documents, and tells of the buttons that they press.
// Its signals fire between frames.
class PhoneService {
public:
    virtual ~PhoneService() = default;

    virtual void setLowestAppVersion(int major, int minor) = 0;
    // While it is off, a call to the client that fails is abandoned without a word.
    virtual void setDebug(bool debug) = 0;
    virtual void createApplication(const std::string& registryAddress) = 0;
    virtual void setRegistryDomain(std::string_view domain) = 0;
    virtual void initiate(std::string_view applicationName, int maxPhones, const std::string& applicationKey) = 0;
    // A phone that asks for its layout gets the first one registered.
    virtual void registerLayout(std::string document) = 0;
    virtual void start() = 0;

    virtual int slot() const = 0;
    virtual std::vector<Phone> connectedPhones() const = 0;
    virtual void send(const Phone& phone, std::string document) = 0;

    // The sender, the handler name of its button, and "down" or "up". The phone chooses both texts.
    Signal<const Phone&, std::string_view, std::string_view> clientCalled;
    Signal<> slotDisplayed;
    Signal<const Phone&> deviceConnected;
    Signal<const Phone&> deviceLoaded;
    Signal<const Phone&> deviceDisconnected;
};

}  // namespace gelatrix
