#pragma once

namespace gelatrix {

class ArtLibrary;
class ScoreService;

// Gives the art of the high-score board and of the submission panel its behaviour.
void bindScoreScreens(ArtLibrary& art, ScoreService& service);

// Whether the main timeline shows a screen on which those two must do nothing.
bool scoreScreensAreIdle();

}  // namespace gelatrix
