// The frame of a stored mesh without reading its nodes into memory: its
// MALUSALONGLAT flag and the origin a TMalha of it would take (the smallest
// stored longitude and latitude of its nodes).
#pragma once

#include "Georeferencia.h"

// Database errors reach the caller; a mesh without nodes has the origin (0, 0).
TGeoreferencia GeoreferenciaMalha(int malid);
