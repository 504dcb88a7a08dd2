// libPradun.so: exports declared in Pradun.h.
#include "Pradun.h"
