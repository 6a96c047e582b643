#pragma once

// What a screen needs of the 2D layer, apart from widgets and services.

#include "engine/Geometry.h"
#include "engine/graphics/PictureCache.h"
#include "engine/nodes/MaskNode.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
