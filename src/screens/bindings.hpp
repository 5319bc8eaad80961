#pragma once

#include <string>

namespace gelatrix {

class ArtLibrary;

// Gives the art classes of the menu screens their behaviour. The two logos open these web pages, and one without an
// address is only a picture.
void bindScreens(ArtLibrary& art, const std::string& makerUrl, const std::string& portalUrl);

}  // namespace gelatrix
