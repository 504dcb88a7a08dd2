// libprevisao.so: exports declared in previsao.h.
#include "previsao.h"
