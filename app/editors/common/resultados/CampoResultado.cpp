/*
 * Computes the derived values of each node, writes them as a dataset record or a text line, and
 * tracks the extremes in the same pass. The options select the kind of field (probability, 3D or
 * 2DH), and the definition, writing and extremes routines branch on them alike. Column order is
 * the contract between these pairs: a change in defineCampos or cabecalhoTexto needs the same
 * change in gravaRegistro or linhaTexto.
 */
#include "CampoResultado.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "ResultadosCalculo.h"
#include "SharedRoutines.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using corvane::ClientDataSet;
using corvane::FieldType;

// The values of one node as written.
struct LinhaCampo {
    double u = 0, v = 0, Hc = 0, tau = 0, modulo = 0;
};

LinhaCampo calculaNo(const OpcoesCampo& o, const CampoNos& c, std::size_t k)
{
    LinhaCampo l{c.U[k], c.V[k], c.H[k] + c.E[k]};
    // With roughness 0.03 a column of 1.0 - 0.98 = 0.02 is dry and becomes 0.03 with no current;
    // with roughness 0.8 the limit is 0.5.
    const double minimo = std::min(0.5, c.rugosidade[k]);
    if (l.Hc <= minimo) { // dry
        l.Hc = minimo;
        l.u = l.v = 0;
    }
    // Must precede the discharge conversion, as the stress needs velocities. Without waves, zeros
    // stand in for DPO and UBM, whose arrays may be empty.
    if (!o.tresD)
        l.tau = CalculaTensaoFundo(o.ondas, o.rhoG, l.u, l.v, l.Hc, c.rugosidade[k], o.ondas ? c.DPO[k] : 0,
                                   o.ondas ? c.UBM[k] : 0);
    // With the default divisor of 2, a velocity of 0.5 over a column of 4 gives 2. The divisor
    // must not be 1, which would divide by zero.
    if (o.vazao) {
        l.u = l.u * l.Hc / (o.divisor - 1);
        l.v = l.v * l.Hc / (o.divisor - 1);
    }
    // Taken after the conversion, so it is the modulus of the discharge when that was chosen.
    l.modulo = std::sqrt(l.u * l.u + l.v * l.v);
    return l;
}

bool comOndas2DH(const OpcoesCampo& o)
{
    // Decides both the definition and the filling of the four wave columns, so the two cannot
    // disagree.
    return o.ondas && !o.tresD && !o.probabilidade;
}

void defineCampos(ClientDataSet& ds, const OpcoesCampo& o)
{
    ds.addFieldDef(QStringLiteral("NO"), FieldType::Integer);
    QStringList nomes;
    if (o.probabilidade)
        nomes << "X"
              << "Y"
              << "PROBABILIDADE";
    else
        nomes << "U"
              << "V"
              << "MODVEL";
    if (!o.tresD && !o.probabilidade)
        nomes << "ELEVACAO"
              << "TENSAOFUNDO";
    if (comOndas2DH(o))
        nomes << "UBM"
              << "DPO"
              << "TP"
              << "ATO";
    for (const QString& n : nomes)
        ds.addFieldDef(n, FieldType::Double);
}

void gravaRegistro(ClientDataSet& ds, const OpcoesCampo& o, const CampoNos& c, std::size_t k, const LinhaCampo& l)
{
    const std::size_t r = ds.rowCount();
    ds.appendRows(1);
    int col = 0;
    ds.setIntegerAt(r, col++, static_cast<int>(k + 1));
    // Values go in by position, not by name; col advances with each one.
    auto poe = [&](double v) { ds.setFloatAt(r, col++, v); };
    if (o.probabilidade) {
        poe(c.x[k]), poe(c.y[k]), poe(c.P[k]);
        return;
    }
    poe(l.u), poe(l.v), poe(l.modulo);
    if (!o.tresD)
        poe(c.E[k] + o.deslocamento), poe(l.tau);
    // The direction is stored in degrees (pi/2 becomes 90), and HS goes into the column named ATO.
    if (comOndas2DH(o))
        poe(c.UBM[k]), poe(c.DPO[k] * 180.0 / std::numbers::pi), poe(c.TP[k]), poe(c.HS[k]);
}

QString cabecalhoTexto(const OpcoesCampo& o)
{
    if (o.probabilidade)
        return QStringLiteral("X,Y,") + traduz("Probabilidade");
    if (o.tresD)
        return QStringLiteral("X,Y,E,ModVel,U,V");
    QString h = QStringLiteral("X,Y,E,Mod,%1,%2").arg(traduz("TensaoFundo"), traduz("Profundidade"));
    if (o.ondas)
        h += QStringLiteral(",Hs,") + traduz("Ubmax");
    return h;
}

QString linhaTexto(const OpcoesCampo& o, const CampoNos& c, std::size_t k, const LinhaCampo& l)
{
    // Each mask fixes the number of decimals written: m7 has seven, m9 nine and m11 eleven.
    const QString m9 = QStringLiteral("0.000000000E+00"), m7 = QStringLiteral("0.0000000E+00"),
                  m11 = QStringLiteral("0.00000000000E+00");
    const QChar s(',');
    if (o.probabilidade)
        return FormataReal(m9, c.x[k]) + s + FormataReal(m9, c.y[k]) + s + FormataReal("0.0000E+00", c.P[k]);
    const double e = c.E[k] + o.deslocamento;
    if (o.tresD)
        return FormataReal(m11, c.x[k]) + s + FormataReal("0.0000000000E+00", c.y[k]) + s + FormataReal(m9, e) + s +
               FormataReal(m9, l.modulo) + s + FormataReal(m9, l.u) + s + FormataReal(m9, l.v);
    QString t = FormataReal(m11, c.x[k]) + s + FormataReal(m11, c.y[k]) + s + FormataReal(m7, e) + s +
                FormataReal(m7, l.modulo) + s + FormataReal(m7, l.tau) + s + FormataReal(m7, l.Hc);
    // The text file leaves out wave direction and period, unlike the dataset.
    if (o.ondas)
        t += s + FormataReal(m11, c.HS[k]) + s + FormataReal(m11, c.UBM[k]);
    return t;
}

void atualizaExtremos(ExtremosCampo& x, int indice, double valor)
{
    x.maximos[indice] = std::max(x.maximos[indice], valor);
    x.minimos[indice] = std::min(x.minimos[indice], valor);
}

void registraExtremos(ExtremosCampo& x, const OpcoesCampo& o, const CampoNos& c, std::size_t k, const LinhaCampo& l)
{
    if (o.probabilidade) {
        atualizaExtremos(x, 0, c.P[k]);
        return;
    }
    // The offset is included, so the extremes match the elevations written.
    atualizaExtremos(x, 0, c.E[k] + o.deslocamento);
    atualizaExtremos(x, 1, l.modulo);
    if (o.tresD) {
        atualizaExtremos(x, 2, l.u);
        atualizaExtremos(x, 3, l.v);
        return;
    }
    atualizaExtremos(x, 2, l.tau);
    atualizaExtremos(x, 3, l.Hc);
    if (o.ondas) {
        atualizaExtremos(x, 4, c.HS[k]);
        atualizaExtremos(x, 5, c.UBM[k]);
    }
}

void salvaTexto(const QString& arquivo, const QStringList& linhas)
{
    // QSaveFile writes to a temporary file, so an existing file stays untouched until commit.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw std::runtime_error("cannot write " + arquivo.toStdString());
    for (const QString& l : linhas)
        f.write(l.toUtf8() + '\n');
    // commit also reports a failure of any earlier write, which is why the loop does not check
    // them.
    if (!f.commit())
        throw std::runtime_error("cannot write " + arquivo.toStdString());
}

} // namespace

void GravaCampoResultado(const QString& arquivo, const OpcoesCampo& opcoes, const CampoNos& campo,
                         ExtremosCampo& extremos)
{
    extremos.maximos.fill(0.0);
    // Elevations may all be negative, so index 0 starts very low. The others never fall below 0:
    // 3D U values of -0.3 and -0.1 give a maximum of 0. Indices a kind does not use keep their
    // start values.
    extremos.maximos[0] = -1e100;
    extremos.minimos.fill(1e100);
    // The array the kind must have sets the number of rows; with no nodes, only the header or the
    // empty dataset is written.
    const std::size_t n = opcoes.probabilidade ? campo.P.size() : campo.U.size();
    QStringList linhas;
    ClientDataSet ds;
    if (opcoes.texto) {
        linhas << cabecalhoTexto(opcoes);
    } else {
        defineCampos(ds, opcoes);
        ds.createDataSet();
        ds.setLogChanges(false);
        ds.reserveRows(n);
    }
    for (std::size_t k = 0; k < n; ++k) {
        // Probability fields carry no velocities, so calculaNo would index empty arrays; a blank
        // row is passed instead.
        const LinhaCampo l = opcoes.probabilidade ? LinhaCampo{} : calculaNo(opcoes, campo, k);
        if (opcoes.texto)
            linhas << linhaTexto(opcoes, campo, k, l);
        else
            gravaRegistro(ds, opcoes, campo, k, l);
        registraExtremos(extremos, opcoes, campo, k, l);
    }
    if (opcoes.texto) {
        salvaTexto(arquivo, linhas);
        return;
    }
    // Reached after all rows are built, so an exception while computing them leaves the old file
    // in place.
    QFile::remove(arquivo);
    ds.saveToFile(arquivo);
}
