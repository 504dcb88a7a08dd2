// The source state files of the kind "S" sources and the spatial result
// table of the 2DH transport models (TModTransporte).
#include "TModTransporte.h"

#include "TFonteEuleriano.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

// Opens the state table of one source and leaves it in cfa, where GuardaEstadoFonte finds it.
// fonte[subst] must exist and cfa must already have a place for subst.
void TModTransporte::AbreEstadoFonte(int subst, const QString& arquivo)
{
    TFonteEuleriano& f = *fonte[subst];
    const int m = f.numNos;
    const double t0 = std::nearbyint(fTempoInicialSimulacao * 1000.0);
    const QString nome = QDir(fDiretorioResultados).filePath(arquivo);
    auto ds = std::make_unique<corvane::ClientDataSet>();
    if (fContinua && QFileInfo::exists(nome)) {
        ds->loadFromFile(nome);
        const int colTempo = ds->fieldIndex(QStringLiteral("TEMPO"));
        // Goes from the last row to the first, so deleting a row does not shift those still to be
        // visited. Rows later than the start are removed because the continued run writes these
        // times again; the row at the start time refills the third block of cnf (for 4 nodes,
        // entries 8 to 11).
        for (std::size_t r = ds->rowCount(); colTempo >= 0 && r-- > 0;) {
            const double t = ds->floatAt(r, colTempo);
            if (t > t0)
                ds->deleteRows(r, 1);
            else if (t == t0)
                for (int k = 0; k < m && k + 1 < ds->fieldCount(); ++k)
                    f.cnf[2 * static_cast<std::size_t>(m) + k] = ds->floatAt(r, k + 1);
        }
    } else {
        ds->addFieldDef(QStringLiteral("TEMPO"), corvane::FieldType::Double);
        // Each column is named after the rounded first-block value of its node; column 0 is the
        // time, hence the k + 1 elsewhere.
        for (int k = 0; k < m; ++k)
            ds->addFieldDef(QString::number(std::lround(f.valor(0, k))), corvane::FieldType::Double);
        ds->createDataSet();
    }
    ds->setLogChanges(false);
    ds->setFileName(nome);
    ds->saveToFile(nome);
    cfa[subst] = std::move(ds);
}

void TModTransporte::GuardaEstadoFonte(int subst)
{
    // A source whose state file was not opened has no table here and is passed over.
    corvane::ClientDataSet* ds = cfa.empty() ? nullptr : cfa[subst].get();
    if (!ds)
        return;
    const TFonteEuleriano& f = *fonte[subst];
    const std::size_t r = ds->rowCount();
    ds->appendRows(1);
    ds->setFloatAt(r, 0, fTempo * 1000.0);
    // Stores the third block, the same one that AbreEstadoFonte reads back on a continued run.
    for (int k = 0; k < f.numNos && k + 1 < ds->fieldCount(); ++k)
        ds->setFloatAt(r, k + 1, f.valor(2, k));
    ds->saveToFile(ds->fileName());
}

void TModTransporte::PreparaTabelaResultado(int numNos)
{
    // The table is created once, from field definitions that must have been added by then.
    if (!tblResult->active()) {
        tblResult->createDataSet();
        tblResult->setLogChanges(false);
    }
    // With one row per node already there, the rows are kept for the caller to overwrite.
    if (tblResult->rowCount() != static_cast<std::size_t>(numNos)) {
        tblResult->emptyDataSet();
        tblResult->appendRows(numNos);
    }
}
