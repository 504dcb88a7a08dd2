// libSorvel.so: exports declared in Sorvel.h.
#include "Sorvel.h"
