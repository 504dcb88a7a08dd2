/*
 * Refuses node pairs and reference nodes that a duct or sill may not use, and computes the trial
 * discharges of the two calculators. The duct and sill pair checks differ only in the names and
 * messages they hand to one shared routine, which stops at the first rule broken. An empty string
 * means that the data passed. The checks only read the project's tables, so storing a pair remains
 * the caller's step.
 */
#include "DutosSoleiras.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DelphiFormat.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The four checks of a pair, on the pair table of ducts or sills.
struct TabelaPares {
    QString pares, idPar, colA, colB, mestre;
    // Kept as untranslated keys, because the tables are static and built once; checaPar translates
    // a message when it returns it.
    const char* diferentes;
    const char* aUsaB;
    const char* bUsaA;
    const char* outro;
};

// Table and column names enter the SQL through arg, since SQL cannot bind names; the ids and nodes
// are bound. Each query selects the constant 1, so a valid result means that a row exists.
QString checaPar(const TabelaPares& t, int id, int mdhid, int noA, int noB)
{
    if (noA == noB)
        return traduz(t.diferentes);
    // With the pair (5, 8) stored for this duct or sill, a new pair (9, 5) stops here, because its
    // B already serves as an A.
    if (ValorVinculado(QStringLiteral("SELECT 1 FROM %1 WHERE %2=?1 AND %3=?2").arg(t.pares, t.idPar, t.colA),
                       {id, noB})
            .isValid())
        return traduz(t.aUsaB);
    // The mirror case: with (5, 8) stored, a new pair (8, 2) stops here, because its A already
    // serves as a B.
    if (ValorVinculado(QStringLiteral("SELECT 1 FROM %1 WHERE %2=?1 AND %3=?2").arg(t.pares, t.idPar, t.colB),
                       {id, noA})
            .isValid())
        return traduz(t.bUsaA);
    // The condition on ?2 leaves out the pairs of the duct or sill itself, so (5, 8) and (5, 9)
    // may both belong to one duct. The join to the master table limits the search to model ?1.
    if (ValorVinculado(QStringLiteral("SELECT 1 FROM %1 P, %2 D WHERE P.%3=D.%3 AND D.MDHID=?1 AND P.%3<>?2 AND "
                                      "(P.%4=?3 OR P.%5=?4)")
                           .arg(t.pares, t.mestre, t.idPar, t.colA, t.colB),
                       {mdhid, id, noA, noB})
            .isValid())
        return traduz(t.outro);
    return {};
}

} // namespace

QString ChecaParDuto(int dutid, int mdhid, int noA, int noB)
{
    static const TabelaPares t{
        QStringLiteral("NOSDUTOMH"),
        col::NOSDUTOMH::DUTID,
        col::NOSDUTOMH::NDTNOA,
        col::NOSDUTOMH::NDTNOB,
        QStringLiteral("DUTOMH"),
        QT_TRANSLATE_NOOP("Corvane", "O nó A deve ser diferente do nó B."),
        QT_TRANSLATE_NOOP("Corvane", "Já existe um nó A usando o nó B especificado neste duto."),
        QT_TRANSLATE_NOOP("Corvane", "Já existe um nó B usando o nó A especificado neste duto."),
        QT_TRANSLATE_NOOP("Corvane", "Já existe um outro duto utilizando um dos nós especificados.")};
    return checaPar(t, dutid, mdhid, noA, noB);
}

QString ChecaParSoleira(int solid, int mdhid, int noA, int noB)
{
    static const TabelaPares t{
        QStringLiteral("NOSSOLEIRAMH"),
        col::NOSSOLEIRAMH::SOLID,
        QStringLiteral("NSLNOA"),
        QStringLiteral("NSLNOB"),
        QStringLiteral("SOLEIRAMH"),
        QT_TRANSLATE_NOOP("Corvane", "O nó A deve ser diferente do nó B."),
        QT_TRANSLATE_NOOP("Corvane", "Já existe um nó A usando o nó B especificado nesta soleira."),
        QT_TRANSLATE_NOOP("Corvane", "Já existe um nó B usando o nó A especificado nesta soleira."),
        QT_TRANSLATE_NOOP("Corvane", "Já existe uma outra soleira utilizando um dos nós especificados.")};
    return checaPar(t, solid, mdhid, noA, noB);
}

bool NoDeFronteiraTerra(int malid, int no)
{
    return ValorVinculado(
               QStringLiteral("SELECT 1 FROM FRONTEIRA WHERE MALID=?1 AND NONUMERO=?2 AND FROTIPOFRONTEIRA IN "
                              "('TE','TA')"),
               {malid, no})
        .isValid();
}

QString ChecaReferenciasDuto(int malid, const std::optional<int>& nivelA, const std::optional<int>& nivelB)
{
    if (nivelA && NoDeFronteiraTerra(malid, *nivelA))
        return traduz("O nó A pertence a fronteira de terra, não pode ser usado como referência de nível.");
    if (nivelB && NoDeFronteiraTerra(malid, *nivelB))
        return traduz("O nó B pertence a fronteira de terra, não pode ser usado como referência de nível.");
    return {};
}

std::optional<int> SoleiraDoNo(int mdhid, int no)
{
    const QVariant v = ValorVinculado(QStringLiteral("SELECT S.SOLID FROM SOLEIRAMH S, NOSSOLEIRAMH N WHERE "
                                                     "S.SOLID=N.SOLID AND S.MDHID=?1 AND (N.NSLNOA=?2 OR N.NSLNOB=?2)"),
                                      {mdhid, no});
    if (!v.isValid())
        return std::nullopt;
    return v.toInt();
}

QString TextoNoSemSoleira(int no)
{
    return Format(traduz("O nó %d não faz parte de nenhuma soleira."), {no});
}

// The calibration calculators.
std::optional<double> VazaoDuto(const TDadosDuto& d, double g, double hA, double hB)
{
    if (d.rugosidade == 0 || d.comprimento == 0 || d.raio == 0)
        return 0.0;
    // At a ratio of 1 the logarithm is 0 and atrito would divide by zero; below 1 the coefficient
    // is negative. The negated test also turns away a NaN.
    const double razao = 6 * d.raio / d.rugosidade;
    if (!(razao > 1))
        return std::nullopt;
    const double chezy = 18 * std::log10(razao);
    const double atrito = 8 * g / (chezy * chezy);
    const double resistencia = atrito + (4 * d.raio / d.comprimento) * d.perdas;
    // Negative loss coefficients can cancel the friction term, which would leave a division by
    // zero or the root of a negative number.
    if (!(resistencia > 0))
        return std::nullopt;
    // The level difference is taken without sign, so swapping hA and hB gives the same discharge.
    // With R 0.5, roughness 0.03, L 100, K 1.5 and g 9.81, the ratio is 100, chezy 36, atrito
    // about 0.0606 and resistencia about 0.0906; an area of 2 and levels 0.2 apart then give about
    // 1.86.
    return d.area * std::sqrt(8 * g / resistencia) * std::sqrt(std::fabs(hA - hB) * d.raio / d.comprimento);
}

QString TextoVazaoDuto(const std::optional<double>& q)
{
    return q ? FormatFloat(QStringLiteral("0.0000"), *q) : QStringLiteral("—");
}

double VazaoSoleira(double cota, double coeficiente, double g, double hA, double hB)
{
    const double maior = std::max({hA, hB, cota});
    // An exact comparison works here because maior is a copy of one of the three values. A level
    // just at the crest also gives 0.
    if (maior == cota)
        return 0;
    // For crest 1, hA 3 and hB 2 the head is 3 - 2 = 1; with hB at 0.5 it is 3 - 1 = 2. It cannot
    // be negative, as maior is the largest of the three, and equal levels above the crest give 0.
    const double carga = maior == hA ? hA - std::max(hB, cota) : hB - std::max(hA, cota);
    return coeficiente * std::sqrt(2 * g) * std::pow(carga, 1.5);
}
