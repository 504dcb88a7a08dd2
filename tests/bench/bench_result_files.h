// Spatial result files ("M", levels and currents) of a large mesh for the
// result-page benchmarks, with smooth values that differ by node and time.
#pragma once

#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"

#include <QDir>
#include <QString>

#include <cmath>
#include <vector>

namespace bench {

inline void gravaTemposM(const QString& pasta, const std::vector<double>& tempos, int numNos)
{
    for (double t : tempos) {
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, CamposHidro(false));
        ds.appendRows(numNos);
        for (int k = 0; k < numNos; ++k) {
            ds.setFloatAt(k, 0, std::sin(k * 1e-3 + t));
            ds.setFloatAt(k, 1, std::cos(k * 2e-3 - t));
            ds.setFloatAt(k, 2, std::sin(k * 3e-3 + 2 * t));
        }
        ds.close();
    }
}

} // namespace bench
