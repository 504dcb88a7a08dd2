/*
 * Builds the ordered column lists of the result files and creates datasets from them. The Campos
 * functions only return lists; CriaArquivoResultado turns one into an empty dataset, and
 * createVertical goes further for files with several rows per node, adding all the rows and
 * filling the label column. Column order matters, because values can be written by column index,
 * and a column inserted in the middle shifts those after it. Unknown substance or formula codes
 * throw instead of yielding a name.
 */
#include "ResultLayouts.h"

#include "ClientDataSet.h"

#include <array>
#include <cmath>
#include <stdexcept>

using corvane::FieldDef;
using corvane::FieldType;

namespace {

FieldDef dbl(const QString& name)
{
    return {name, FieldType::Double, 0};
}

TCamposArquivo doubles(std::initializer_list<const char*> names)
{
    TCamposArquivo c;
    for (const char* n : names)
        c.push_back(dbl(QString::fromLatin1(n)));
    return c;
}

void append(TCamposArquivo& to, const TCamposArquivo& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// The match is exact, case included, and the index returned is 0-based. The label comes first in
// some layouts and last in others, which is why it is searched for by name.
int labelColumn(const TCamposArquivo& campos, const char* name)
{
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (campos[i].name == QLatin1String(name))
            return static_cast<int>(i);
    throw std::invalid_argument("result columns without their label column");
}

} // namespace

// Codes 14 to 16 return several column names joined by semicolons, not one: 15 gives
// "CONC_NITROGENIOORG;CONC_NITRATO;CONC_AMONIA;".
QString ColunaSubstancia(int codigo)
{
    static const std::array<const char*, 19> names = {"CONC_SALINIDADE",
                                                      "CONC_TEMPERATURA",
                                                      "CONC_AMONIA",
                                                      "CONC_NITRATO",
                                                      "CONC_ZOOPLANCTON",
                                                      "CONC_NITROGENIOORG",
                                                      "CONC_FOSFOROINORG",
                                                      "CONC_FOSFOROORG",
                                                      "CONC_DBO",
                                                      "CONC_OD",
                                                      "CONC_CLOROFILA",
                                                      "CONC_CARBORG",
                                                      "CONC",
                                                      "CONC_NITROGENIOORG;CONC_AMONIA;",
                                                      "CONC_NITROGENIOORG;CONC_NITRATO;CONC_AMONIA;",
                                                      "CONC_FOSFOROORG;CONC_FOSFOROINORG;",
                                                      "CONC_OD-ODSAT",
                                                      "CONC_CARBINORG",
                                                      "CONC_DETRITO"};
    // Codes start at 1 and the array at 0, so the last valid code, 19, reads names[18].
    if (codigo < 1 || codigo > static_cast<int>(names.size()))
        throw std::out_of_range("substance code");
    return QString::fromLatin1(names[codigo - 1]);
}

QString CodigoFormulaSedimento(int formula)
{
    static const std::array<const char*, 8> codes = {"AW", "EH", "V7", "MA", "MP", "NI", "VR", "YA"};
    if (formula < 1 || formula > 8)
        throw std::out_of_range("sediment formula");
    return QString::fromLatin1(codes[formula - 1]);
}

// The product is taken in double precision from the single-precision value,
// as the stored depth list holds it.
int32_t PLANO(float profundidade)
{
    // In single precision 0.7 × 100000 would round to 70000; in double the stored value gives
    // about 69999.9988, which is cut to 69999. Labels only match when both sides come from this
    // function.
    return static_cast<int32_t>(std::trunc(static_cast<double>(profundidade) * 100000.0));
}

TCamposArquivo CamposHidro(bool comEfeitoOndas)
{
    TCamposArquivo c = doubles({"ELEVACAO", "U", "V"});
    // The wave columns are appended, so the first three keep their indexes; the file has 3 columns
    // without them and 8 with them.
    if (comEfeitoOndas) {
        append(c, doubles({"UBM", "DPO", "TP"}));
        c.push_back({QStringLiteral("IAR"), FieldType::SmallInt, 0});
        c.push_back(dbl(QStringLiteral("HS")));
    }
    return c;
}

TCamposArquivo CamposNiveis3D()
{
    TCamposArquivo c{{QStringLiteral("NIVEL"), FieldType::SmallInt, 0}};
    append(c, doubles({"U", "V"}));
    return c;
}

TCamposArquivo CamposProfundidades3D()
{
    // PLANO needs the 32-bit type: 69999, the label of 0.7, does not fit the SmallInt used for
    // NIVEL.
    TCamposArquivo c{{QStringLiteral("PLANO"), FieldType::Integer, 0}};
    append(c, doubles({"U", "V"}));
    return c;
}

TCamposArquivo CamposConcentracaoEuleriana()
{
    return doubles({"CONCENTRACAO"});
}

TCamposArquivo CamposConcentracaoCoesivo()
{
    return doubles({"CONCENTRACAO", "HCORR", "HLIM"});
}

TCamposArquivo CamposConcentracaoQualidade()
{
    TCamposArquivo c;
    // The column index is the code minus 1, so the order of the first twelve names in
    // ColunaSubstancia is also the order of this file.
    for (int codigo = 1; codigo <= 12; ++codigo)
        c.push_back(dbl(ColunaSubstancia(codigo)));
    return c;
}

TCamposArquivo CamposNiveis3DQualidade()
{
    TCamposArquivo c = doubles({"CONC_SALINIDADE", "CONC_TEMPERATURA"});
    c.push_back({QStringLiteral("NIVEL"), FieldType::SmallInt, 0});
    return c;
}

TCamposArquivo CamposProfundidades3DQualidade()
{
    TCamposArquivo c = doubles({"CONC_SALINIDADE", "CONC_TEMPERATURA"});
    c.push_back({QStringLiteral("PLANO"), FieldType::Integer, 0});
    return c;
}

TCamposArquivo CamposConcentracaoParticulas(bool porFonte)
{
    TCamposArquivo c;
    // With sources, the other columns move one place to the right: POSICAOX is at index 1 instead
    // of 0.
    if (porFonte)
        c.push_back({QStringLiteral("FONTE"), FieldType::Integer, 0});
    append(c, doubles({"POSICAOX", "POSICAOY", "CONCENTRACAO"}));
    return c;
}

TCamposArquivo CamposNuvem(bool comMassaOriginal)
{
    TCamposArquivo c{{QStringLiteral("FONTE"), FieldType::Integer, 0}};
    append(c, doubles({"POSICAOX", "POSICAOY", "MASSA", "MASSASED", "TEMPOVIDA"}));
    if (comMassaOriginal)
        c.push_back(dbl(QStringLiteral("MASSAORIGINAL")));
    return c;
}

TCamposArquivo CamposDeposicao()
{
    return {{QStringLiteral("I"), FieldType::Integer, 0},
            {QStringLiteral("J"), FieldType::Integer, 0},
            dbl(QStringLiteral("MASSA"))};
}

TCamposArquivo CamposSedimento(bool leitoEmCamadas, const std::vector<int>& formulas, int numClasses)
{
    TCamposArquivo c;
    // Formulas {2, 3} give HCORR_EH, QSRX_EH, QSRY_EH, then the same three for V7; numClasses is
    // not used here.
    if (!leitoEmCamadas) {
        for (int f : formulas) {
            const QString code = CodigoFormulaSedimento(f);
            for (const char* q : {"HCORR_", "QSRX_", "QSRY_"})
                c.push_back(dbl(QLatin1String(q) + code));
        }
        return c;
    }
    // The test keeps front() from being called on an empty list. Formula 1 with two classes gives
    // QSRX_AW_1, QSRY_AW_1, DSEm__1, Em__1, then the same four ending in 2.
    const QString code = formulas.empty() ? QString() : CodigoFormulaSedimento(formulas.front());
    for (int k = 1; k <= numClasses; ++k) {
        const QString n = QString::number(k);
        c.push_back(dbl(QStringLiteral("QSRX_") + code + QLatin1Char('_') + n));
        c.push_back(dbl(QStringLiteral("QSRY_") + code + QLatin1Char('_') + n));
        c.push_back(dbl(QStringLiteral("DSEm__") + n));
        c.push_back(dbl(QStringLiteral("Em__") + n));
    }
    return c;
}

TCamposArquivo CamposOndas()
{
    return doubles(
        {"TEMPO", "FETCHV", "HSIG", "TP", "TENSAO_HS", "TENSAO_HRMS", "DIRECAO", "VELORBITAL", "SXX", "SYY", "SXY"});
}

TCamposArquivo CamposHidro1D()
{
    TCamposArquivo c{{QStringLiteral("SECAO"), FieldType::String, 20}};
    append(c, doubles({"ELEVACAO", "VELOCIDADE", "VAZAO", "AREA", "RAIOHIDRAULICO"}));
    return c;
}

TCamposArquivo CamposQualidade1D(bool qualidade, const std::vector<int>& substancias)
{
    TCamposArquivo c{{QStringLiteral("SECAO"), FieldType::String, 20}};
    if (!qualidade) {
        c.push_back(dbl(QStringLiteral("CONC")));
        return c;
    }
    append(c, doubles({"CONC_SALINIDADE", "CONC_TEMPERATURA"}));
    // Salinity and temperature are already in, so codes 1 and 2 are skipped to avoid defining a
    // column twice: {1, 2, 10} adds only CONC_OD.
    for (int codigo : substancias)
        if (codigo != 1 && codigo != 2)
            c.push_back(dbl(ColunaSubstancia(codigo)));
    return c;
}

void CriaArquivoResultado(corvane::ClientDataSet& ds, const TCamposArquivo& campos)
{
    // Clearing first keeps columns of an earlier use of the same dataset out of the new layout.
    ds.clearFieldDefs();
    for (const FieldDef& f : campos)
        ds.addFieldDef(f.name, f.type, f.size);
    ds.createDataSet();
}

namespace {

// One row per node and label, node by node, the label column filled.
void createVertical(corvane::ClientDataSet& ds, const TCamposArquivo& campos, const char* labelName, int numNos,
                    const std::vector<int32_t>& labels)
{
    CriaArquivoResultado(ds, campos);
    const int col = labelColumn(campos, labelName);
    const int porNo = static_cast<int>(labels.size());
    // All rows are added before the loop, which addresses them by number. Three nodes with two
    // labels make 6 rows, node 1 owning rows 2 and 3; an empty label list makes none.
    ds.appendRows(static_cast<std::size_t>(numNos) * porNo);
    for (int no = 0; no < numNos; ++no)
        for (int k = 0; k < porNo; ++k)
            ds.setIntegerAt(LinhaVertical(no, k, porNo), col, labels[k]);
}

} // namespace

void CriaArquivoNiveis(corvane::ClientDataSet& ds, const TCamposArquivo& campos, int numNos,
                       const std::vector<int32_t>& niveis)
{
    createVertical(ds, campos, "NIVEL", numNos, niveis);
}

void CriaArquivoProfundidades(corvane::ClientDataSet& ds, const TCamposArquivo& campos, int numNos,
                              const std::vector<float>& profundidades)
{
    // Keeps the order of the depths, so position k in the caller's list is also k in
    // LinhaVertical.
    std::vector<int32_t> planos;
    for (float d : profundidades)
        planos.push_back(PLANO(d));
    createVertical(ds, campos, "PLANO", numNos, planos);
}
