#include "TFronteiraTerraMH.h"

#include "LandBoundaryGeometry.h"
#include "ModelMessages.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <algorithm>

TFronteiraTerraMH::TFronteiraTerraMH(TModelo& kelvra, int32_t mdhid, int32_t malid,
                                     const std::map<QString, int32_t>& contornosAbertos, double tempoInicialModelo,
                                     const ParamFronteiraTerra& p)
    : modoVertices(p.modoVertices), intervaloTempo(p.intervaloTempo), CoefDeslizamento(p.CoefDeslizamento),
      TaludeMaximo(p.TaludeMaximo), tipo(static_cast<uint8_t>(p.tipo)), MQBV2(p.MQBV2), fKelvra(kelvra),
      fMDHID(mdhid), fTempoInicialModelo(tempoInicialModelo),
      qryVar(std::make_unique<TADOQueryZv>(&ProjectConnection(), QString()))
{
    RecuperaNumMaxInf();
    RecuperaNos(malid, contornosAbertos);
}

TFronteiraTerraMH::~TFronteiraTerraMH() = default;

void TFronteiraTerraMH::RecuperaNumMaxInf()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,COUNT(VFRVALOR) AS QTD FROM VALORFRONTEIRATERRA WHERE MDHID = %1 "
                                 "GROUP BY NONUMERO ORDER BY COUNT(VFRVALOR) DESC ")
                      .arg(fMDHID));
    q.Open();
    if (q.Eof()) {
        NumMaxInf = 0;
        return;
    }
    fNoMaisValores = q.Fields(0).AsInteger();
    NumMaxInf = static_cast<int32_t>(std::min<int64_t>(q.Fields(1).AsFloat(), 1000000000));
}

void TFronteiraTerraMH::RecuperaNos(int32_t malid, const std::map<QString, int32_t>& contornosAbertos)
{
    TADOQueryZv contornos(&ProjectConnection(), QStringLiteral("SELECT CONID,CONTITULO,CONTIPOCONTORNO FROM CONTORNO "
                                                               "WHERE MALID = %1 ORDER BY CONTIPOCONTORNO,CONTITULO")
                                                    .arg(malid));
    TADOQueryZv nos(&ProjectConnection(),
                    QStringLiteral("SELECT CF.NONUMERO,CFRTIPONO,CFRANGNORMALX,CFRDECLIVIDADE,CFRVAZAO,"
                                   "CFRCOTAALAGAMENTO,CFRTIPOFRONTEIRA,F.FROPERTENCEBACIAEXTERNA FROM FRONTEIRA F, "
                                   "CONDICOESFRONTEIRA CF WHERE MDHID=%1 AND F.NONUMERO = CF.NONUMERO AND "
                                   "F.MALID=CF.MALID AND CF.CONID=:CONID AND CF.CFRTIPOFRONTEIRA<>'%2' ORDER BY "
                                   "CFRPOSICAO")
                        .arg(fMDHID)
                        .arg(QStringLiteral("AG")));
    contornos.Open();
    NN2 = 0;
    nn2c.assign(contornos.RecordCount(), 0);
    nn1c.assign(contornos.RecordCount(), 0);
    std::vector<int32_t> tipos;
    for (size_t c = 0; !contornos.Eof(); contornos.Next(), ++c) {
        if (fKelvra.codErro() != 0)
            return;
        const QString conid = contornos.Fields(0).AsString();
        const bool usuario = contornos.Fields(2).AsString() == QLatin1String("IU");
        nos.Close();
        nos.SetParam(QStringLiteral("CONID"), contornos.Fields(0).AsInteger(), ftInteger);
        nos.Open();
        const int n = nos.RecordCount();
        fKelvra.TestaCondicao((!usuario && n == 2) || (usuario && n == 0), 0, 100,
                              QStringLiteral("Verifique o contorno %1.").arg(contornos.Fields(1).AsString()),
                              ModelMessage::Erro, mbYes);
        NN2 += n;
        nn2c[c] = usuario ? -n : n;
        const auto aberto = contornosAbertos.find(conid);
        if (aberto != contornosAbertos.end())
            nn1c[c] = aberto->second;
        std::vector<QString> kinds;
        for (int r = 0; r < n; ++r)
            kinds.push_back(nos.valueAt(r, 6).toString());
        for (int r : OrdemNosContorno(kinds, nn1c[c] > 0)) {
            NBV2.push_back(nos.valueAt(r, 0).toInt());
            tipos.push_back(nos.valueAt(r, 1).toString().toInt());
            anx2.push_back(nos.valueAt(r, 2).toDouble());
            slope.push_back(nos.valueAt(r, 3).toDouble());
            cbv2.push_back(nos.valueAt(r, 4).toDouble());
            ZALAGA.push_back(nos.valueAt(r, 5).toDouble());
        }
    }
    NBV2.insert(NBV2.end(), tipos.begin(), tipos.end());
    BV2 = cbv2;
}

int32_t TFronteiraTerraMH::BuscaPosicaoNo(int32_t no) const
{
    const auto fim = NBV2.begin() + NN2;
    const auto it = std::find(NBV2.begin(), fim, no);
    return it == fim ? -1 : static_cast<int32_t>(it - NBV2.begin());
}

bool TFronteiraTerraMH::PossuiValoresSuficientes(double tempoTotal, int32_t& no) const
{
    if (tipo == 1)
        return true;
    if (tempoTotal < NumMaxInf * intervaloTempo)
        return true;
    no = fNoMaisValores;
    return false;
}

void TFronteiraTerraMH::PreparaSeries()
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO, COUNT(VFRPASSOTEMPO) FROM VALORFRONTEIRATERRA "
                                                       "F WHERE F.MDHID =%1 GROUP BY NONUMERO ORDER BY NONUMERO")
                                            .arg(fMDHID));
    q.Open();
    fNosSerie.clear();
    List2.clear();
    for (; !q.Eof(); q.Next()) {
        const int32_t no = q.Fields(0).AsInteger();
        const int32_t pos = BuscaPosicaoNo(no);
        if (pos < 0)
            continue;  // a series of a node that is not on the land boundary has nowhere to go
        fNosSerie.push_back(no);
        List2.push_back(pos);
    }
    nn2v = static_cast<int32_t>(List2.size());
    // Values are matched to their node, so a node whose series is shorter
    // keeps its last value instead of taking another node's.
    qryVar->setSQLText(QStringLiteral("SELECT F.NONUMERO, F.VFRVALOR FROM VALORFRONTEIRATERRA F WHERE F.MDHID =%1 AND "
                                      "VFRPASSOTEMPO=:PASSOTEMPO ORDER BY NONUMERO")
                           .arg(fMDHID));
    fJanela.define(nn2v, NumMaxInf, fTempoInicialModelo, intervaloTempo);
    fSeriesPreparadas = true;
}

void TFronteiraTerraMH::LePasso(int32_t passo, std::vector<double>& valores)
{
    qryVar->Close();
    qryVar->SetParam(QStringLiteral("PASSOTEMPO"), passo, ftInteger);
    qryVar->Open();
    for (int r = 0; r < qryVar->RecordCount(); ++r) {
        const int32_t no = qryVar->valueAt(r, 0).toInt();
        const auto it = std::lower_bound(fNosSerie.begin(), fNosSerie.end(), no);
        if (it != fNosSerie.end() && *it == no)
            valores[it - fNosSerie.begin()] = qryVar->valueAt(r, 1).toDouble();
    }
}

void TFronteiraTerraMH::Recupera(double tempoModelo)
{
    if (tipo == 1)
        return;
    if (!fSeriesPreparadas)
        PreparaSeries();
    fJanela.cobre(tempoModelo, [this](int32_t passo, std::vector<double>& v) { LePasso(passo, v); });
    for (int32_t i = 0; i < nn2v; ++i)
        BV2[List2[i]] = fJanela.valor(i, tempoModelo) + cbv2[List2[i]];
}
