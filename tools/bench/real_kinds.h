// Keeping a crowd of real shared kinds on screen for the worst frame they make: walkers of both
// sizes with all their legs and guns, and gunships with their pods and exhausts. Whatever fell
// or walked off during the last frame comes back somewhere on screen.
#pragma once

void keepRealKindsBusy();
