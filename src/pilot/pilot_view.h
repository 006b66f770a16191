// What the pilot sees of the field: how near the things that kill the ship are, and where the
// next thing worth flying to is. It reads only the game state, which a replay rebuilds.
#pragma once

// The smallest gap, in pixels between hit circles, between the ship and any bullet, missile or
// body that kills it on contact; large when there is none.
double nearestThreatGap();

// Nothing on the field can touch the ship or be shot, and no bullet, missile or item is out:
// every move lives, so there is nothing to rehearse.
bool fieldIsQuiet();

// A place worth flying toward: an item to pick up (both coordinates count), else the nearest
// target ahead of the ship to line up with (only its y counts). False when there is neither.
struct PilotGoal {
    double x = 0.0;
    double y = 0.0;
    bool isItem = false;
};
bool findGoal(PilotGoal& goal);
