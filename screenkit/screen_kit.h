#pragma once
// The whole screen kit: screen writing and boxes, key codes and the mouse,
// the cursor and saved screens, the pick list.

#include "boxes.h"
#include "cursor.h"
#include "key_codes.h"
#include "pick_list.h"
#include "saved_screens.h"
#include "screen_write.h"
#include "text_fields.h"

namespace screenkit {

// Sets every layer up in the order they depend on each other: the video
// segment first (the pick list's colours depend on it), then the mouse, the
// row count and the slots, then the pick list. Call after pc::start.
void StartScreenKit();

}  // namespace screenkit
