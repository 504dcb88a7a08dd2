// libonda.so: exports declared in onda.h.
#include "onda.h"
