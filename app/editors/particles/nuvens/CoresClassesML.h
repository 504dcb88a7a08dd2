// The colour table of the particle window's maps and graphs: class k of a
// classified cloud, and the k-th series of a near-field graph, use entry k.
// Colours are BGR integers (red in the low byte), as the map and graph
// programs take them.
#pragma once

#include <vector>

inline constexpr int kNumCoresClasses = 58;
inline constexpr int kNumPaineisClasses = 30;

// The table's initial entries 1 to 58 (index 0 holds entry 1).
std::vector<int> CoresClassesIniciais();
// The initial colours of the cloud dialog's class panels 1 to 30.
std::vector<int> CoresPaineisIniciais();
// The panels' colours into the table (entry = panel number), except those
// of pure blue and green, which keep the table's own.
void CopiaCoresPaineis(const std::vector<int>& paineis, std::vector<int>& cores);
