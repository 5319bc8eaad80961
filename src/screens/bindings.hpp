#pragma once

namespace gelatrix {

class ArtLibrary;

// Gives the art classes of the menu screens their behaviour.
void bindScreens(ArtLibrary& art);

}  // namespace gelatrix
