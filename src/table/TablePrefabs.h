#pragma once

// Registers the object templates of the card table: the card and the five kinds of pile.
void RegisterTablePrefabs();
