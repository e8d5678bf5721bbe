#pragma once
// Everything the main window needs to draw: the plane model, the figures and
// the frame composition.
#include "render/frame.h"
#include "render/plane_drawing.h"
#include "render/plane_model.h"
#include "render/panel_layout.h"
#include "render/player_panel.h"
#include "render/projection.h"
#include "render/shot_sprites.h"
