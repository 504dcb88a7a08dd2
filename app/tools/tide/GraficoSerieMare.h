// A tide series written to a text file and drawn in the graph program.
#pragma once

#include "SqlDataset.h"
#include "formCorvane.h"

#include <QString>

// Writes every row of `serie` (second field a date and time, third a level)
// to `arquivo` as "day number,level" lines and draws it as a line graph.
void GraficoSerieMare(TformCorvane* janela, corvane::SqlDataset& serie, const QString& arquivo);
