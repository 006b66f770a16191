/*
 * Holds the single GameGlobals object that every subsystem reaches through the extern game.
 */
#include "shell/game_globals.h"

GameGlobals game;
