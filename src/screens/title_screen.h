// The title screen: a background and two buttons, Show and Exit.
#pragma once

#include <cstdint>

// One frame; returns the next screen state: StateTitle, StateGrid or StateExit.
int32_t TitleMenu();
void DeleteTitleSprites();
