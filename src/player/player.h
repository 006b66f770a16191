// The ship's entry points that other subsystems call: the hit, and the frame-start timers.
#pragma once

// Something harmful touched the ship's hit circle. Ignored unless the ship is alive, not
// blinking, under normal control and the result tally is not running.
void hitPlayer();

// First step of the game frame: the hit blink, the death counter, and after a lost ship the
// restart at the checkpoint or the game over.
void updatePlayerTimers();

// The ship's silhouette where its shadow falls (its shadow offset left and down of it, at its
// shadow scale), for the shadow pass that draws into the silhouette image; nothing while the
// ship is not drawn.
void drawShipShadow();
