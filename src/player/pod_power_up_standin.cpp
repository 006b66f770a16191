// Stand-ins until the pods and lasers are built: a power-up leaves the pods as they are.
#include "player/pod_power_up.h"

void flashPod(int) {}
void restartPodLaser(int) {}
