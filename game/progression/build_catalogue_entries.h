#pragma once
// What the save stores may ask of the build catalogue without including the content that holds
// it: the entries each rank offers, for checking stored build records at load.

#include <map>

// Rank -> the number of entries of its first rank entry in the loaded catalogue (loading it at
// the first call); empty when the catalogue did not load.
std::map<int, int> buildCatalogueEntryCounts();
