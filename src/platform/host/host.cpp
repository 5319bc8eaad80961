#include "platform/host/host.hpp"

#include "platform/net/url.hpp"

namespace gelatrix {

// Filters addresses before a host's own openInBrowser gets them.
void Host::openPage(const std::string& url) {
    if (isWebAddress(url)) openInBrowser(url);
}

}  // namespace gelatrix
