#pragma once

#include "engine/ui/Image.h"

// Sets an area's fill bar to `target`, at once or one frame's share of the way there.
void SetAreaFill(engine::Image& bar, float target, bool withLerp);
