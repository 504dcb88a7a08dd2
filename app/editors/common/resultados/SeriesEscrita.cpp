/*
 * Turns computed series into output: it derives the discharges, moduli and stress of a point and
 * stores rows as a client dataset or as text lines. A table goes through criaTabela, then
 * gravaLinha for each row, then salvaTabela.
 */
#include "SeriesEscrita.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "ResultadosCalculo.h"
#include "SharedRoutines.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <stdexcept>

namespace series {

int64_t milissegundos(double tempo)
{
    return static_cast<int64_t>(std::llround(tempo));
}

void criaTabela(corvane::ClientDataSet& ds, const QStringList& campos)
{
    for (const QString& c : campos)
        ds.addFieldDef(c, corvane::FieldType::Double);
    ds.createDataSet();
    ds.setLogChanges(false);
}

// Stops at the last field, so a caller may pass a full row to a narrower table: 14 values into 13
// fields lose the 14th.
void gravaLinha(corvane::ClientDataSet& ds, std::initializer_list<double> valores)
{
    const std::size_t r = ds.rowCount();
    ds.appendRows(1);
    int c = 0;
    for (double v : valores) {
        if (c >= ds.fieldCount())
            break;
        ds.setFloatAt(r, c++, v);
    }
}

void salvaTabela(corvane::ClientDataSet& ds, const QString& arquivo)
{
    QFile::remove(arquivo);
    ds.saveToFile(arquivo);
}

void salvaLinhas(const QString& arquivo, const QStringList& linhas)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves the earlier file in place.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + arquivo.toStdString());
    for (const QString& l : linhas)
        f.write(l.toUtf8() + '\n');
    if (!f.commit())
        throw std::runtime_error("cannot write " + arquivo.toStdString());
}

QString palavrasTempo()
{
    return QStringLiteral("%1,%2,%3,%4").arg(traduz("Seg"), traduz("Hora"), traduz("dias"), traduz("Data&Hora"));
}

QString formataG(double x)
{
    return FormataPonto(QStringLiteral("%g"), {x});
}

// U = 3, V = 4, H = 2 give QU = 6, QV = 8, modulo = 5 and moduloQ = 10.
void completaPonto(PontoSerie& p, bool comOndas, double rhoG, double rugosidade, double DPO, double UBM)
{
    p.QU = p.H * p.U;
    p.QV = p.H * p.V;
    p.modulo = std::sqrt(p.U * p.U + p.V * p.V);
    p.moduloQ = p.modulo * p.H;
    p.tensao = CalculaTensaoFundo(comOndas, rhoG, p.U, p.V, p.H, rugosidade, DPO, UBM);
}

} // namespace series
