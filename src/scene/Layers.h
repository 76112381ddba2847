#pragma once

/// Names the game's collision layers and sets which of them meet.
void SetUpLayers();
