#pragma once
// Points the catalogue's entries at the templates they build, from the mansion's builder: a
// room entry at the level-1 template of its kind, a storey entry at the storey template.

#include "game/progression/build_catalogue.h"

class MansionFloorCreator;

// Gives how many entries found their template; an entry without one is logged and left
// without (its row can then be refused by the build list).
int wireBuildTemplates(BuildDataListScript& catalogue, MansionFloorCreator& floors);
