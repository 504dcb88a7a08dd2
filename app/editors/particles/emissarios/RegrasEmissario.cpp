/*
 * Decides, from the type codes of an outfall row, which effluent and Secchi series are shown,
 * whether the temperature and salinity are a permanent profile, and which grid cells do not apply.
 * The row is first reduced to plain integers, and the page rules and the cell table both work on
 * those, so neither touches the database. In the type codes, 1 selects a single permanent value
 * and 2 a series with its interval. The rest supplies the values of a new outfall, the length of a
 * diffuser line and the texts of coordinates and results.
 */
#include "RegrasEmissario.h"

#include "DelphiFormat.h"

#include "SharedRoutines.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// Goes through text because the codes may be stored as strings: " 2 " gives 2. A missing column, a
// null or a non-number gives `padrao`.
int codigo(const QVariantMap& linha, const char* coluna, int padrao)
{
    bool ok = false;
    const int v = linha.value(QString::fromLatin1(coluna)).toString().trimmed().toInt(&ok);
    return ok ? v : padrao;
}
} // namespace

TTiposEmissario TiposEmissario(const QVariantMap& linha)
{
    // The default 0 is neither 1 nor 2, so an unset type opens no series.
    TTiposEmissario t;
    t.contaminante = codigo(linha, "EMICONTAMINANTE", 0);
    t.tipoT90 = codigo(linha, "EMITIPOT90", 0);
    t.tipoVazao = codigo(linha, "EMITIPOVAZAO", 0);
    t.tipoConc = codigo(linha, "EMITIPOCONC", 0);
    t.tipoSecchi = codigo(linha, "EMITIPOPROFSECCHI", 0);
    t.tipoTempSal = codigo(linha, "EMITIPOTEMPSAL", 0);
    return t;
}

TRegrasEmissario RegrasEmissario(const TTiposEmissario& t)
{
    TRegrasEmissario r;
    // The T90 type counts only for contaminant 3; a 2 left in the row of another contaminant does
    // not open the tab.
    r.abaContaminante = t.tipoT90 == 2 && t.contaminante == 3;
    r.abaConcentracao = t.tipoConc == 2;
    r.abaVazao = t.tipoVazao == 2;
    r.seriesEfluenteVisiveis = r.abaVazao || r.abaConcentracao || r.abaContaminante;
    // The first open tab in the order flow, concentration, contaminant becomes active. With a
    // permanent flow and the other two variable, that is the concentration. With none open,
    // abaAtiva keeps its default.
    if (r.seriesEfluenteVisiveis)
        r.abaAtiva = r.abaVazao          ? TAbaEfluente::Vazao
                     : r.abaConcentracao ? TAbaEfluente::Concentracao
                                         : TAbaEfluente::Contaminante;
    r.seriesSecchiVisiveis = t.tipoSecchi == 2;
    r.perfilPermanente = t.tipoTempSal == 1;
    return r;
}

const std::vector<TExibicaoCelula>& ExibicaoCelulasEmissario()
{
    using C = TCelulaEmissario;
    using T = const TTiposEmissario&;
    // Each predicate returns true when the cell is to be dashed. For contaminant 3 with T90 type
    // 2, the limit and the single value are dashed while the type and the interval stay editable;
    // any other contaminant leaves only the limit.
    static const std::vector<TExibicaoCelula> tabela = {
        {C::T90Limite, "EMIT90LIMITANTE", [](T t) { return t.contaminante == 3; }},
        {C::TipoT90, "EMITIPOT90", [](T t) { return t.contaminante != 3; }},
        {C::IntervaloT90, "EMIINTTEMPOCONTAM", [](T t) { return t.contaminante != 3 || t.tipoT90 == 1; }},
        {C::ValorT90, "EMIVALORT90", [](T t) { return t.contaminante != 3 || t.tipoT90 == 2; }},
        {C::IntervaloVazao, "EMIINTTEMPOVAZAO", [](T t) { return t.tipoVazao == 1; }},
        {C::ValorVazao, "EMIVAZAO", [](T t) { return t.tipoVazao == 2; }},
        {C::IntervaloConc, "EMIINTTEMPOCONC", [](T t) { return t.tipoConc == 1; }},
        {C::ValorConc, "EMICONCENTRACAO", [](T t) { return t.tipoConc == 2; }},
        {C::IntervaloSecchi, "EMIINTTEMPOPROFSECCHI", [](T t) { return t.tipoSecchi == 1; }},
        {C::ValoresSecchi, "EMIPROFSECCHI", [](T t) { return t.tipoSecchi == 2; }},
        {C::IntervaloTempSal, "EMIINTTEMPOTEMPSAL", [](T t) { return t.tipoTempSal == 1; }},
    };
    return tabela;
}

bool CelulaNaoSeAplica(TCelulaEmissario celula, const TTiposEmissario& t)
{
    // A cell absent from the table counts as applicable.
    for (const TExibicaoCelula& e : ExibicaoCelulasEmissario())
        if (e.celula == celula)
            return e.naoSeAplica(t);
    return false;
}

QString TextoCelulaNaoAplicavel()
{
    return QString(18, QLatin1Char('-'));
}

QVariantMap ValoresNovoEmissario(int mtlid)
{
    // Every type starts at 1, so a new outfall opens no effluent or Secchi series and uses the
    // permanent profile. Contaminant 1 leaves the T90 limit as the only T90 cell in use.
    return {
        {QStringLiteral("MTLID"), mtlid},
        {QStringLiteral("EMIANGINCLFUNDO"), 45.0},
        {QStringLiteral("EMIQTDDIFUSORES"), 1},
        {QStringLiteral("EMIORIFICIOPORDIF"), 1},
        {QStringLiteral("EMINUMPARTICULAS"), 1},
        {QStringLiteral("EMIDENSIDADEINICEFLU"), 998.0},
        {QStringLiteral("EMICONTAMINANTE"), QStringLiteral("1")},
        {QStringLiteral("EMIT90LIMITANTE"), 1000000000.0},
        {QStringLiteral("EMITIPOT90"), QStringLiteral("1")},
        {QStringLiteral("EMIVALORT90"), 0.0},
        {QStringLiteral("EMITIPOVAZAO"), QStringLiteral("1")},
        {QStringLiteral("EMITIPOCONC"), QStringLiteral("1")},
        {QStringLiteral("EMICONCENTRACAO"), 0.0},
        {QStringLiteral("EMITIPOPROFSECCHI"), QStringLiteral("1")},
        {QStringLiteral("EMIPROFSECCHIMAR"), 0.0},
        {QStringLiteral("EMIPROFSECCHIPLUMA"), 0.0},
        {QStringLiteral("EMITIPOTEMPSAL"), QStringLiteral("1")},
    };
}

double ComprimentoLinha(double xi, double yi, double xf, double yf)
{
    const double a = std::fabs(xf - xi), b = std::fabs(yf - yi);
    // Scaling by the larger side keeps the squares from overflowing or vanishing: sides 3 and 4
    // give r = 0.75 and 4 * 1.25 = 5. The zero test also avoids 0 / 0 when both ends coincide.
    const double maior = std::max(a, b), menor = std::min(a, b);
    if (menor == 0)
        return maior;
    const double r = menor / maior;
    return maior * std::sqrt(1 + r * r);
}

QString FormatoCoordenada(bool malhaGeografica)
{
    // Degrees need the extra decimals: 0.00000001 of a degree is about a millimetre on the ground.
    return malhaGeografica ? QStringLiteral("#0.00000000") : QStringLiteral("#0.0000");
}

QString TextoPlanoResultado(const QVariant& plano, int numPontosVertical)
{
    if (plano.isNull())
        return {};
    // Planes count from 0 at the surface. With 5 vertical points, 4 is the bottom and 2 is shown
    // by its number. The surface is tested before the bottom, so a single-point grid reads as
    // surface.
    const int p = plano.toInt();
    if (p < 0)
        return QCoreApplication::translate("Corvane", "Variável");
    if (p == 0)
        return QCoreApplication::translate("Corvane", "Superfície");
    if (p == numPontosVertical - 1)
        return QCoreApplication::translate("Corvane", "Fundo");
    return QString::number(p) + QCoreApplication::translate("Corvane", "Abaixo");
}

QString TextoProfundidadeResultado(int proid, double profundidade)
{
    // With id 0 the depth passed in is ignored; otherwise it is shown with five decimals.
    if (proid == 0)
        return QCoreApplication::translate("Corvane", "Variável");
    return FormatFloat(QStringLiteral("#0.00000"), profundidade, FormatSettings());
}
