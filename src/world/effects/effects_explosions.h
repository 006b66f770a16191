// The standard explosions: fixed recipes of bursts, smoke and flying debris, with their sound.
#pragma once

void explodePlayer(double x, double y);
void explodeLarge(bool smoke, bool debris, double x, double y, int layer);
void explodeMedium(int layer, bool smoke, bool debris, double x, double y);
void explodeMediumSmall(int layer, bool debris, double x, double y);
void explodeSmall(int layer, bool smoke, bool debris, double x, double y);
void explodeTiny(double x, double y, int layer);
void crumbleWallLarge(double x, double y);
void crumbleWallMedium(double x, double y);
void crumbleWallSmall(double x, double y);
