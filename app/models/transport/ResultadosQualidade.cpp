// The result files of a water-quality model and the reading of a stored
// state: "CON" (one column per constituent), the baroclinic "CNI" and
// "CPL", the "EST" station rows, the source state files "CFITOAFOG%d.CDS",
// the stored spatial result of a continued run and the initial condition.
#include "TModQual.h"

#include "ControlesTransporte.h"

#include "DatabaseError.h"
#include "ResultLayouts.h"
#include "TADOQueryZv.h"
#include "TFonteEuleriano.h"
#include "TMalha.h"
#include "TabelasQualidade.h"
#include "TdmKqz.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

// One row per node: salinity and temperature always, every other column
// only for an active constituent (empty otherwise).
void TModQual::GuardaResultadoEspacial(int numNos, double tempo)
{
    if (!tblResult) {
        tblResult = std::make_unique<corvane::ClientDataSet>();
        for (const auto& f : CamposConcentracaoQualidade())
            tblResult->addFieldDef(f.name, f.type, f.size);
    }
    PreparaTabelaResultado(numNos);
    const std::size_t n = numNos;
    for (int s = 0; s < kNumSlotsQualidade; ++s) {
        const bool ativo = s <= 1 || std::find(fISubst.begin(), fISubst.end(), s + 1) != fISubst.end();
        const int col = tblResult->fieldIndex(fColunasSlot[s]);
        if (col < 0)
            continue;
        for (std::size_t i = 0; i < n; ++i) {
            if (ativo)
                tblResult->setFloatAt(i, col, conc[n * s + i]);
            else
                tblResult->setNullAt(i, col);
        }
    }
    tblResult->saveToFile(ArquivoResultado(PrefixoResultado::Concentracao, tempo));
    if (fBaroclinico == 1) {
        guardaNiveis(tempo);
        guardaProfundidades(tempo);
    }
}

// Salinity and temperature of each listed level, node by node; the level
// in NIVEL.
void TModQual::guardaNiveis(double tempo)
{
    const std::vector<int32_t>& niveis = fKelvra->qualidade().niveis;
    if (niveis.empty() || fNumPontosVertical < 1)
        return;
    const int n = Malha().numNos;
    tblResult3DNivel = std::make_unique<corvane::ClientDataSet>();
    CriaArquivoNiveis(*tblResult3DNivel, CamposNiveis3DQualidade(), n, niveis);
    const int porNo = static_cast<int>(niveis.size());
    const std::size_t nn = n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < porNo; ++j) {
            const int k = std::clamp(fNumPontosVertical - niveis[j] - 1, 0, fNumPontosVertical - 1);
            const std::size_t linha = LinhaVertical(i, j, porNo);
            tblResult3DNivel->setFloatAt(linha, 0, fCIV1[2 * nn * k + i]);
            tblResult3DNivel->setFloatAt(linha, 1, fCIV1[2 * nn * k + nn + i]);
        }
    tblResult3DNivel->saveToFile(ArquivoResultado(PrefixoResultado::Niveis3DQualidade, tempo));
}

// Salinity and temperature at each listed depth below the surface (a
// negative depth: above the bed), interpolated between the two levels
// around it; the depth label in PLANO.
void TModQual::guardaProfundidades(double tempo)
{
    const std::vector<float>& profundidades = fKelvra->qualidade().profundidades;
    if (profundidades.empty() || fNumPontosVertical < 1)
        return;
    const int n = Malha().numNos, npv = fNumPontosVertical;
    const std::size_t nn = n;
    tblResult3DProf = std::make_unique<corvane::ClientDataSet>();
    CriaArquivoProfundidades(*tblResult3DProf, CamposProfundidades3DQualidade(), n, profundidades);
    const int porNo = static_cast<int>(profundidades.size());
    const std::vector<double>& ele = elevacoes();
    for (int i = 0; i < n; ++i) {
        const double D = fH[i] + ele[i];
        const double e = npv > 1 ? D / (npv - 1) : 0.0;
        for (int j = 0; j < porNo; ++j) {
            const double d = profundidades[j];
            double sal = conc[i], temp = conc[nn + i];
            if (e != 0) {
                const double h = d >= 0 ? D - d : -d;
                const int k = d >= 0 ? npv - static_cast<int>(std::trunc(d / e)) - 1
                                     : npv - static_cast<int>(std::trunc((D - h) / e)) - 1;
                sal = temp = 0;
                if (k > 0 && k < npv) {
                    const double w = std::clamp((k * e - h) / e, 0.0, 1.0);
                    const auto nivel = [&](int kk, std::size_t bloco) { return fCIV1[2 * nn * kk + bloco + i]; };
                    sal = nivel(k, 0) * (1 - w) + nivel(k - 1, 0) * w;
                    temp = nivel(k, nn) * (1 - w) + nivel(k - 1, nn) * w;
                }
            }
            const std::size_t linha = LinhaVertical(i, j, porNo);
            tblResult3DProf->setFloatAt(linha, 0, sal);
            tblResult3DProf->setFloatAt(linha, 1, temp);
        }
    }
    tblResult3DProf->saveToFile(ArquivoResultado(PrefixoResultado::Profundidades3DQualidade, tempo));
}

// Block k of `valores` goes to the station column of slot k when the file
// has it; the flux columns of kind 10 stay empty.
void TModQual::GuardaResultadoEstacao(double tempo, int numElementos, int numNos, const TEstacoes& estacoes,
                                      const std::vector<int32_t>& elementos, const std::vector<double>& valores,
                                      const std::vector<double>& x, const std::vector<double>& y)
{
    GravaLinhasEstacao(tempo, numElementos, numNos, estacoes, elementos, valores, x, y, &fColunasSlot);
}

void TModQual::RecuperaResultado(double tempo)
{
    corvane::ClientDataSet ds;
    LeResultadoArmazenado(tempo, QStringLiteral("Modelo de Qualidade de Água"), 2, ds);
    const std::size_t n = Malha().numNos;
    const auto le = [&](int col, std::size_t bloco) {
        for (std::size_t r = 0; r < n; ++r)
            conc[bloco * n + r] = ds.floatAt(r, col);
    };
    le(0, 0);
    le(1, 1);
    for (int32_t c : fISubst) {
        const int col = ds.fieldIndex(fColunasSlot[c - 1]);
        if (col >= 0)
            le(col, c - 1);
    }
}

void TModQual::RecuperaCondicaoInicial(bool continua, double tempo)
{
    if (continua)
        RecuperaResultado(tempo);
    const std::size_t n = static_cast<std::size_t>(Malha().numNos) * fnumSubstancias;
    std::copy_n(conc.begin(), n, C1.begin());
    std::copy_n(conc.begin(), n, C2.begin());
}

// One row per node, placed by its NONUMERO; a node outside the mesh or a
// node without a row refuses the run, naming the node.
void TModQual::leCondicaoInicial()
{
    const int n = Malha().numNos;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,CINConcentracaoInicial,CINCONCTEMP,CINCONCAMONIA, CINCONCNITRATO,"
                                 "CINCONCZOOPLANCTON,CINCONCNITORG,CINCONCFOSFINORG, CINCONCFOSFORG,CINCONCDBO,"
                                 "CINCONCOD,CINCONCCLOROFILA,CINCONCDBO FROM CONDICAOINICIAL2DH WHERE MT2ID=:MT2ID AND "
                                 "MALID = :MALID ORDER BY NONUMERO"));
    q.SetParam(QStringLiteral("MT2ID"), fMT2ID, ftInteger);
    q.SetParam(QStringLiteral("MALID"), Malha().malid, ftInteger);
    q.Open();
    std::vector<char> lido(n, 0);
    for (; !q.Eof(); q.Next()) {
        const int no = q.Fields(0).AsInteger();
        testa(no < 1 || no > n, kControlesTransporte(90), 90,
              QStringLiteral("O nó %1 da condição inicial não pertence à malha.").arg(no));
        for (int k = 0; k < kNumSlotsQualidade && k + 1 < q.FieldCount(); ++k)
            conc[static_cast<std::size_t>(n) * k + no - 1] = q.Fields(k + 1).AsFloat();
        lido[no - 1] = 1;
    }
    for (int i = 0; i < n; ++i)
        testa(!lido[i], kControlesTransporte(90), 90, QStringLiteral("Falta a condição inicial do nó %1.").arg(i + 1));
}

// ---- source state files of the kind "S" sources of the active constituents

void TModQual::abreEstadosFonte()
{
    for (int32_t c : fISubst)
        if (fonte[c - 1]->fTipo == 4)
            AbreEstadoFonte(c - 1, QStringLiteral("CFITOAFOG%1.CDS").arg(c - 1));
}

void TModQual::guardaEstadosFonte()
{
    for (int32_t c : fISubst)
        GuardaEstadoFonte(c - 1);
}
