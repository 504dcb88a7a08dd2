/*
 * Loads the node fields of one output time, taking waves from the file's own columns or, failing a
 * DPO column, from a callback. The arrays are resized to the file's row count on each call, so one
 * CamposTempo can be reused for many times. The 3D step comes last because it needs the elevations
 * just read and overwrites U and V.
 */
#include "ResultadoTempo.h"

#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"

#include <QDir>

#include <cmath>
#include <stdexcept>

namespace {

// The limit itself is kept: 3e-21 becomes 0, 1e-20 does not.
double semResiduo(double x)
{
    return std::abs(x) < 1e-20 ? 0.0 : x;
}

int coluna(corvane::ClientDataSet& ds, const char* nome)
{
    const corvane::CdsField* f = ds.findField(QString::fromLatin1(nome));
    return f ? f->index() : -1;
}

} // namespace

bool LeResultadoTempo(const QString& pasta, double t, const EscolhaVertical3D* vertical,
                      const std::vector<double>& profundidade,
                      const std::function<void(double t, CamposOnda& ondas)>& ondasGeracao, CamposTempo& campos)
{
    corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Hidro, t)));
    ds.open();
    ds.setLogChanges(false);
    // These three columns are required, so they are looked up by fieldByName; the wave columns
    // below may be absent and go through coluna.
    const int cu = ds.fieldByName("U").index(), cv = ds.fieldByName("V").index(),
              ce = ds.fieldByName("Elevacao").index();
    const int cDpo = coluna(ds, "DPO"), cUbm = coluna(ds, "UBM"), cHs = coluna(ds, "HS"), cTp = coluna(ds, "TP");
    const std::size_t n = ds.rowCount();
    CamposOnda& o = campos.ondas;
    // Starting from zeros means that a wave column the file lacks reads as 0.
    for (auto* a : {&campos.U, &campos.V, &campos.E, &o.UBM, &o.DPO, &o.TP, &o.HS})
        a->assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        campos.U[i] = semResiduo(ds.floatAt(i, cu));
        campos.V[i] = semResiduo(ds.floatAt(i, cv));
        campos.E[i] = ds.floatAt(i, ce);
        // DPO decides for all wave columns: without it, UBM, HS and TP are not read even if
        // present.
        if (cDpo < 0)
            continue;
        o.UBM[i] = cUbm >= 0 ? ds.floatAt(i, cUbm) : 0;
        o.DPO[i] = ds.floatAt(i, cDpo);
        if (cHs >= 0) {
            o.HS[i] = ds.floatAt(i, cHs);
            o.TP[i] = cTp >= 0 ? ds.floatAt(i, cTp) : 0;
        }
    }
    // The callback may resize the arrays, so their lengths are checked before callers index them
    // by node.
    if (cDpo < 0 && ondasGeracao && n > 0) {
        ondasGeracao(t, o);
        for (auto* a : {&o.UBM, &o.DPO, &o.TP, &o.HS})
            if (a->size() != n)
                throw std::runtime_error("wave-generation results do not match the mesh");
    }
    if (vertical) {
        // Each mesh node needs an elevation; extra rows are accepted.
        if (campos.E.size() < profundidade.size())
            throw std::runtime_error(ds.fileName().toStdString() + ": fewer rows than mesh nodes");
        std::vector<int> nos(profundidade.size());
        for (std::size_t k = 0; k < nos.size(); ++k)
            nos[k] = static_cast<int>(k + 1);
        InterpolaVelocidade3D(nos, *vertical, t, profundidade, campos.E, campos.U, campos.V);
    }
    // Speaks of the file only: it is false even when the callback supplied the waves.
    return cDpo >= 0;
}
