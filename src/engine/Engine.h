#pragma once

// Everything that a script or a scene is likely to want.

#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FrameAnimation.h"
#include "engine/draw/Image.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Text.h"
#include "engine/input/Collider.h"
#include "engine/input/TouchEvents.h"
#include "engine/script/Script.h"
#include "engine/script/Signal.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenComponents.h"
#include "engine/widgets/Button.h"
