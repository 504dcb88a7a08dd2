/*
 * Defines the result tables by model kind: which columns a kind has, how the table is created and
 * how a source row fills it. The same kind tests drive both the column list and the row rule, so a
 * value is put only in a column that was created; a change to one needs the other. Missing source
 * values travel as nullopt and leave their column empty. The level text and depth key used for 3D
 * cuts are worked out here too.
 */
#include "TabelaResultadoTransporte.h"

#include "MeshUnit.h"

#include <QFile>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The substance groups overlap: kind 1 is in all three, kind 8 has nitrogen and phosphorus, and
// kinds 4, 5, 6 and 10 have none, so their tables hold only CS and CT besides the position or
// time.
bool temNitrogenio(int k)
{
    return k == 1 || k == 3 || k == 8;
}
bool temFosforo(int k)
{
    return k == 1 || k == 7 || k == 8;
}
bool temOxigenioDbo(int k)
{
    return k == 1 || k == 2;
}
bool qualidade(int k)
{
    return k >= 1 && k <= 10;
}

// A source value; nullopt when the file lacks the field or leaves it empty.
std::optional<double> campo(corvane::ClientDataSet& fonte, const char* nome)
{
    const corvane::CdsField* f = fonte.findField(QString::fromLatin1(nome));
    if (f == nullptr || f->isNull())
        return std::nullopt;
    return f->asFloat();
}

// All or nothing: one absent or empty term makes the sum nullopt, since a partial total would look
// like a real one.
std::optional<double> soma(corvane::ClientDataSet& fonte, std::initializer_list<const char*> nomes)
{
    double s = 0;
    for (const char* n : nomes) {
        const auto v = campo(fonte, n);
        if (!v)
            return std::nullopt;
        s += *v;
    }
    return s;
}

// Without a value the column is not touched, so it keeps the empty state of the appended row
// instead of showing 0.
void poe(corvane::ClientDataSet& tabela, const char* coluna, const std::optional<double>& v)
{
    if (v)
        tabela.fieldByName(QString::fromLatin1(coluna)).setAsFloat(*v);
}

} // namespace

QStringList ColunasTabelaResultado(int k, bool espacial)
{
    QStringList c;
    if (espacial)
        c << QStringLiteral("X") << QStringLiteral("Y");
    else
        c << QStringLiteral("TEMPO");
    c << QStringLiteral("CS");
    if (k == 20)
        c << QStringLiteral("DELTAH") << QStringLiteral("MASSA");
    if (qualidade(k))
        c << QStringLiteral("CT");
    if (temNitrogenio(k))
        c << QStringLiteral("CA") << QStringLiteral("CN") << QStringLiteral("CZ") << QStringLiteral("CNO")
          << QStringLiteral("CC") << QStringLiteral("NT") << QStringLiteral("NK");
    if (temFosforo(k))
        c << QStringLiteral("CFI") << QStringLiteral("CFO") << QStringLiteral("FT");
    if (temOxigenioDbo(k))
        c << QStringLiteral("COD") << QStringLiteral("COD_ODsat") << QStringLiteral("CDBO");
    if (k == 9)
        c << QStringLiteral("COD") << QStringLiteral("COD_ODsat") << QStringLiteral("CCOD");
    if (espacial)
        c << QStringLiteral("NO");
    return c;
}

void CriaTabelaResultado(int k, const QString& arquivo, bool espacial, corvane::ClientDataSet& tabela)
{
    // The dataset may still be open on an earlier table; it is closed before its file name and
    // field definitions are replaced.
    if (tabela.active())
        tabela.close();
    if (QFile::exists(arquivo))
        QFile::remove(arquivo);
    tabela.setFileName(arquivo);
    tabela.clearFieldDefs();
    for (const QString& c : ColunasTabelaResultado(k, espacial))
        tabela.addFieldDef(c, c == QLatin1String("NO") ? corvane::FieldType::Integer : corvane::FieldType::Double);
    tabela.createDataSet();
    tabela.setLogChanges(false);
}

void AdicionaLinhaResultado(int k, corvane::ClientDataSet& fonte, double altitude, corvane::ClientDataSet& tabela)
{
    tabela.append();
    // Kinds 0 and 20 take CS from CONCENTRACAO; the kinds 1 to 10 take it from CONC_SALINIDADE
    // below.
    if (k == 0 || k == 20)
        poe(tabela, "CS", campo(fonte, "CONCENTRACAO"));
    if (k == 20)
        poe(tabela, "DELTAH", campo(fonte, "HCORR"));
    if (!qualidade(k))
        return;
    poe(tabela, "CS", campo(fonte, "CONC_SALINIDADE"));
    poe(tabela, "CT", campo(fonte, "CONC_TEMPERATURA"));
    if (temNitrogenio(k)) {
        poe(tabela, "CA", campo(fonte, "CONC_AMONIA"));
        poe(tabela, "CN", campo(fonte, "CONC_NITRATO"));
        poe(tabela, "CZ", campo(fonte, "CONC_ZOOPLANCTON"));
        poe(tabela, "CNO", campo(fonte, "CONC_NITROGENIOORG"));
        poe(tabela, "CC", campo(fonte, "CONC_CLOROFILA"));
        // NT is ammonia + nitrate + organic nitrogen and NK leaves the nitrate out: with 0.2, 0.5
        // and 0.3, NT is 1.0 and NK 0.5.
        poe(tabela, "NT", soma(fonte, {"CONC_AMONIA", "CONC_NITRATO", "CONC_NITROGENIOORG"}));
        poe(tabela, "NK", soma(fonte, {"CONC_AMONIA", "CONC_NITROGENIOORG"}));
    }
    if (temFosforo(k)) {
        poe(tabela, "CFI", campo(fonte, "CONC_FOSFOROINORG"));
        poe(tabela, "CFO", campo(fonte, "CONC_FOSFOROORG"));
        poe(tabela, "FT", soma(fonte, {"CONC_FOSFOROORG", "CONC_FOSFOROINORG"}));
    }
    if (temOxigenioDbo(k) || k == 9) {
        const auto od = campo(fonte, "CONC_OD");
        const auto t = campo(fonte, "CONC_TEMPERATURA");
        const auto s = campo(fonte, "CONC_SALINIDADE");
        poe(tabela, "COD", od);
        // The saturation depends on temperature and salinity, so the difference needs all three
        // values; COD alone is still written when one of the others is missing.
        if (od && t && s)
            poe(tabela, "COD_ODsat", ODSaturacao(*od, *t, *s, altitude));
        if (k == 9)
            poe(tabela, "CCOD", campo(fonte, "CONC_CARBORG"));
        else
            poe(tabela, "CDBO", campo(fonte, "CONC_DBO"));
    }
}

QString TextoNivel3D(const QVariant& plano, int numPontosVertical)
{
    if (plano.isNull() || !plano.isValid())
        return QString();
    const int n = plano.toInt();
    // The surface is tested first, so level 0 of a single-level mesh reads as surface and not as
    // bottom. With 11 vertical points, 0 is the surface, 10 the bottom and 3 gives "3Abaixo".
    if (n == 0)
        return QStringLiteral("Superfície");
    if (n + 1 == numPontosVertical)
        return QStringLiteral("Fundo");
    return QString::number(n) + QStringLiteral("Abaixo");
}

int32_t PlanoDaProfundidade(double profundidade)
{
    // Truncation drops what is finer than the unit: 1.234567 m becomes 123456.
    return static_cast<int32_t>(std::trunc(profundidade * 100000));
}
