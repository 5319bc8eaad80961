#pragma once

#include <string>

namespace gelatrix {

class ArtLibrary;

// Gives the art classes of the menu screens their behaviour.
void bindScreens(ArtLibrary& art);

// Makes the two logos open these web pages. A logo without an address is only a picture.
void bindLogos(ArtLibrary& art, const std::string& makerUrl, const std::string& portalUrl);

}  // namespace gelatrix
