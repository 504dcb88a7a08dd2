// libTolvik.so: exports declared in Tolvik.h.
#include "Tolvik.h"
