// The columns an absorption group's time-series file fills, by model kind:
// the values follow the line's informative first field in this order, a kind
// without a substance group skips it and the next group moves up one field.
#pragma once

#include <vector>

// The CONCVARGRUPOABSMT value columns that kind `tipo` reads, in field order
// (none for kinds 0, 10 and 20).
std::vector<const char*> ColunasAbsorcaoVariavel(int tipo);
