// GameGlobals: the one program-wide record of game state, grouped by the subsystem that owns
// each part. Every part is a plain, trivially copyable record without heap pointers, so the
// whole state can be copied out and back (run comparison and rewinding in tests and tools).
#pragma once

#include <type_traits>

#include "audio/sound_state.h"
#include "enemies/enemy_table_state.h"
#include "input/input_state.h"
#include "input/replay_state.h"
#include "menus/menu_state.h"
#include "persist/options_state.h"
#include "persist/records.h"
#include "player/ship_state.h"
#include "resources/image_state.h"
#include "shell/game_progress.h"
#include "shell/presentation_state.h"
#include "shell/scene_control.h"
#include "shell/screen_shake.h"
#include "stages/stage_state.h"
#include "world/effects/effects_state.h"
#include "world/scoring/items_state.h"
#include "world/map/map_state.h"
#include "world/draw/shadow_state.h"

struct GameGlobals {
    SceneControl scene;
    GameProgress play;
    KeptRecords records;
    Options options;
    MenuSettings menu;
    PresentationState present;
    InputState input;
    ReplayState replay;
    SoundState sound;
    ShakeState shake;
    ShipState ship;
    EnemyTableState enemyTables;
    StageSharedState stageShared;
    MapState map;
    ItemTables itemTables;
    EffectTables fx;
    ShadowState shadow;
    ImageState images;
};

static_assert(std::is_trivially_copyable_v<GameGlobals>);

extern GameGlobals game;
