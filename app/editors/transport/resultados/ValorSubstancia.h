// The value of a substance in the rows of a transport result file: a field,
// the sum of the fields of a ";"-list (each name followed by ";"), or the
// dissolved oxygen minus its saturation value ("CONC_OD-ODSAT"). The fields
// are found once per file, by name ignoring case, and then read by row.
#pragma once

#include "Substancias.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace corvane {
class ClientDataSet;
}

// The result field name of a substance code (CampoSubstancia).
QString CampoDoCodigo(TTipoSubstancia codigo);

// One column of a result file read by stored row (an empty value reads 0).
class TColunaLida {
public:
    // The column `nome` of `ds`; the dataset's own error when it has none.
    TColunaLida(corvane::ClientDataSet& ds, const QString& nome);
    double operator()(std::size_t linha) const;

private:
    const corvane::ClientDataSet* ds_;
    const std::vector<double>* valores_ = nullptr; // a double column, read directly
    int indice_;
};

class TValorSubstancia {
public:
    // The value named `campo` in the rows of `ds` (which must stay loaded);
    // `altitude` is the mesh's, for the oxygen saturation. A field the file
    // lacks raises the dataset's error.
    TValorSubstancia(corvane::ClientDataSet& ds, const QString& campo, double altitude);
    double operator()(std::size_t linha) const;

private:
    std::vector<TColunaLida> colunas_; // summed, or OD, temperature, salinity
    bool saturacao_ = false;
    double altitude_ = 0;
};
