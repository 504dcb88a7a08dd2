/*
 * Reads a stored hydrodynamic model from the project database and serves it to a transport model
 * that runs on its own. The constructor takes the model row first, because the mesh id, start time
 * and number of vertical points found there feed the later reads. It then loads the mesh, land
 * nodes, neighbouring models and structures, and last the infiltration, evaporation, precipitation
 * and wind objects, which share one node list. IniciaFluxos starts those four and RecuperaFluxos
 * brings them to a given time. The 1D couplings are left until they are first asked for.
 */
#include "THidroLeitura.h"

#include "DatabaseError.h"
#include "ModelMessages.h"
#include "Resultados3D.h"
#include "TADOQueryZv.h"
#include "TFronteiraTerraMH.h"
#include "TModelo.h"
#include "TdmKqz.h"
#include "TrataErroSolver.h"

#include <algorithm>

THidroLeitura::THidroLeitura(int32_t mdhid) : fMDHID(mdhid)
{
    leLinha();
    fMalha = std::make_unique<TMalha>(fMALID);
    fpas = std::make_unique<TParamAlagaSeca>(mdhid);
    leNos();
    TVizinhosHidro v = LeVizinhosHidro(mdhid);
    fSedimentos = v.sedimentos;
    fQualidade = std::move(v.qualidade);
    fNosSoleira = std::move(v.nosSoleira);
    fNosDuto = std::move(v.nosDuto);
    // The four flux objects below are built on this node list and later calls hand them the same
    // list, so it has to be filled after the mesh and before them.
    fNosMalha = NosDaMalha(*fMalha);
    fEvap = std::make_unique<TEvaporacao>(fNosMalha, mdhid, fTempoInicial);
    fPrecip = std::make_unique<TPrecipitacao>(fNosMalha, mdhid, fTempoInicial);
    fInfilt = std::make_unique<TInfiltracao>(fNosMalha, mdhid, fTempoInicial);
    fVento = std::make_unique<TVentoMH>(fNosMalha, mdhid, fTempoInicial, fMalha->MassaEspecificaAr,
                                        fMalha->MassaEspecificaAgua);
    fQualidadeHidro = LeQualidadeHidro(mdhid, fPontosVertical);
    // LeQualidadeHidro returns a whole struct without the wind, so the pointer can be set only
    // after that assignment. It refers to data reached through fVento, which must not be replaced
    // while fQualidadeHidro is in use.
    fQualidadeHidro.vento = &fVento->intensidade();
}

THidroLeitura::~THidroLeitura() = default;

void THidroLeitura::leLinha()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MDHESTADOEXECUCAO,MALID,MDHPASSOTEMPOSIMULACAO,MDHTEMPOINICIALSIMULACAO,"
                                 "MDHTEMPOFINALSIMULACAO,MDHINCLUIEFEITOONDAS,MDHNUMPONTOSVERTICAL FROM "
                                 "MODELOHIDRODINAMICO WHERE MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), fMDHID, ftInteger);
    q.Open();
    // A missing row stops the construction here, before the mesh or any other table is read.
    if (q.Eof())
        throw corvane::ComponentError(QStringLiteral("O modelo hidrodinâmico %1 não existe.").arg(fMDHID));
    // Fields are taken by their position in the SELECT, so the column list and these assignments
    // have to change together.
    festadoExecucao = q.Fields(0).AsString().trimmed();
    fMALID = q.Fields(1).AsInteger();
    fPasso = q.Fields(2).AsFloat();
    fTempoInicial = q.Fields(3).AsFloat();
    fTempoFinal = q.Fields(4).AsFloat();
    fOndas = q.Fields(5).AsInteger();
    fPontosVertical = q.Fields(6).AsInteger();
}

// The land nodes contour by contour in stored order.
void THidroLeitura::leNos()
{
    // Rows of type 'AG' are left out. The sort order decides the walk position of a node, which
    // acopla1d reports in posNoCentralFT, and it must agree with the counts gathered in fNN2C
    // during the same pass.
    TADOQueryZv t(&ProjectConnection(),
                  QStringLiteral("SELECT C.NONUMERO,C.CONID FROM CONDICOESFRONTEIRA C, CONTORNO K WHERE C.MDHID=%1 AND "
                                 "C.CFRTIPOFRONTEIRA<>'AG' AND K.CONID=C.CONID AND K.MALID=C.MALID ORDER BY "
                                 "K.CONTIPOCONTORNO,K.CONTITULO,C.CFRPOSICAO")
                      .arg(fMDHID));
    t.Open();
    int conid = -1;
    for (; !t.Eof(); t.Next()) {
        fNosTerra.push_back(t.Fields(0).AsInteger());
        // A change of contour id opens a new count; the empty test makes the first row open one
        // even if its id equals the starting -1. Rows with contours 7, 7, 9 give fNN2C = {2, 1},
        // and the counts add up to the size of fNosTerra.
        if (t.Fields(1).AsInteger() != conid || fNN2C.empty()) {
            conid = t.Fields(1).AsInteger();
            fNN2C.push_back(0);
        }
        ++fNN2C.back();
    }
    fNosComVazao = TFronteiraTerraMH::NosFTComVazao(fMDHID);
}

// The returned pointers stay owned by this object and are valid as long as it lives. The rows are
// read on the first call, and later calls only build a new vector of the same pointers.
std::vector<TAcoplamentoTransporte1D*> THidroLeitura::acopla1d()
{
    // A flag is used instead of testing the list for emptiness, so that a model without couplings
    // is not queried again on each call.
    if (!fAcoplamentos1DLidos) {
        fAcoplamentos1DLidos = true;
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MH1ID,NOCENTRAL,SE1ID FROM ACOPLAMENTO1D WHERE "
                                                           "MDHID = :MDHID ORDER BY MH1ID"));
        q.SetParam(QStringLiteral("MDHID"), fMDHID, ftInteger);
        for (q.Open(); !q.Eof(); q.Next()) {
            const int32_t mh1id = q.Fields(0).AsInteger(), no = q.Fields(1).AsInteger();
            // The query sorts by MH1ID, so the rows of one 1D model are adjacent and comparing
            // with the last entry is enough to group them.
            if (fAcoplamentos1D.empty() || fAcoplamentos1D.back()->mh1id != mh1id) {
                fAcoplamentos1D.push_back(std::make_unique<TAcoplamentoTransporte1D>());
                fAcoplamentos1D.back()->mh1id = mh1id;
            }
            TAcoplamentoTransporte1D& a = *fAcoplamentos1D.back();
            a.noCentral.push_back(no);
            a.se1id.push_back(q.Fields(2).AsInteger());
            // The position is zero-based and is that of the first match. With land nodes {12, 15,
            // 18}, central node 15 gives 1 and node 40 gives -1.
            const auto p = std::find(fNosTerra.begin(), fNosTerra.end(), no);
            a.posNoCentralFT.push_back(p == fNosTerra.end() ? -1 : static_cast<int32_t>(p - fNosTerra.begin()));
        }
    }
    std::vector<TAcoplamentoTransporte1D*> v;
    v.reserve(fAcoplamentos1D.size());
    for (const auto& a : fAcoplamentos1D)
        v.push_back(a.get());
    return v;
}

TVizinhosHidro LeVizinhosHidro(int32_t mdhid)
{
    TVizinhosHidro v;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MDHCOMTOLVIK,MSDID,MDHFORMULATOLVIK,MDHMT2ID_MSEDCOESIVO,"
                                 "MT2ID FROM MODELOHIDRODINAMICO WHERE MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    // Without a row the result keeps its defaults: no quality model and empty node lists.
    if (q.Eof())
        return v;
    // The sediment model counts only when the option is "1" and its id is positive; otherwise
    // msdid and formula keep their defaults.
    if (q.Fields(0).AsString().trimmed() == QLatin1String("1") && q.Fields(1).AsInteger() > 0) {
        v.sedimentos.msdid = q.Fields(1).AsInteger();
        v.sedimentos.formula = q.Fields(2).AsInteger();
    }
    if (q.Fields(3).AsInteger() >= 1)
        v.sedimentos.mt2idCoesivo = q.Fields(3).AsInteger();
    const int mt2 = q.Fields(4).AsInteger();
    if (mt2 > 0) {
        TADOQueryZv m(
            &ProjectConnection(),
            QStringLiteral("SELECT M.MT2DIRETORIO,E.ESTDIRETORIOBASE,M.MT2TIPOMODELO FROM MODELOTRANSPORTE2DH M,"
                           "ESTUDO E WHERE M.MT2ID=:MT2ID AND M.ESTID=E.ESTID"));
        m.SetParam(QStringLiteral("MT2ID"), mt2, ftInteger);
        m.Open();
        if (!m.Eof()) {
            QString base = m.Fields(1).AsString();
            if (!base.endsWith(QLatin1Char('/')))
                base += QLatin1Char('/');
            v.qualidade = THidroTransporte::ModeloQualidade{
                mt2, base + QStringLiteral("Resultados/") + m.Fields(0).AsString().trimmed(), m.Fields(2).AsInteger()};
        }
    }
    // Each row is flattened into the list, so a pair sits at indices 2i and 2i + 1: rows (4, 9)
    // and (5, 10) give {4, 9, 5, 10}. Readers must step by two.
    const auto pares = [mdhid](const char* sql, std::vector<int32_t>& nos) {
        TADOQueryZv p(&ProjectConnection(), QString::fromLatin1(sql).arg(mdhid));
        p.Open();
        for (; !p.Eof(); p.Next())
            for (int c = 0; c < p.FieldCount(); ++c)
                nos.push_back(p.Fields(c).AsInteger());
    };
    pares("SELECT N.NSLNOA,N.NSLNOB FROM NOSSOLEIRAMH N, SOLEIRAMH S WHERE S.MDHID=%1 AND N.SOLID=S.SOLID",
          v.nosSoleira);
    pares("SELECT N.NDTNOA,N.NDTNOB FROM NOSDUTOMH N, DUTOMH D WHERE D.MDHID=%1 AND N.DUTID=D.DUTID", v.nosDuto);
    return v;
}

TQualidadeHidro LeQualidadeHidro(int32_t mdhid, int32_t numPontosVertical)
{
    TQualidadeHidro h;
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MDHCONSTANTEVONKARMAN,MDHMQAACOPLADO FROM "
                                                       "MODELOHIDRODINAMICO WHERE MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    if (q.Eof())
        return h;
    // A null constant leaves the default of TQualidadeHidro in place instead of overwriting it
    // with the converted null.
    if (!q.Fields(0).IsNull())
        h.cteVonKarman = q.Fields(0).AsFloat();
    h.comEfeitoBaroclinico = q.Fields(1).AsString().trimmed() == QLatin1String("1");
    if (numPontosVertical > 0) {
        h.niveis = TPlano3D(mdhid, numPontosVertical).Valor;
        h.profundidades = TProf3D(mdhid).Valor;
    }
    return h;
}

void THidroLeitura::IniciaFluxos(const TModelo& modelo, const TResultModelo& cv, double tempo)
{
    fInfilt->Inicializa(modelo, cv, fNosMalha, tempo);
    fEvap->Inicializa(modelo, cv, fNosMalha, tempo);
    fPrecip->Inicializa(modelo, cv, fNosMalha, tempo);
    fVento->Inicializa(modelo, cv, fNosMalha, tempo);
}

void THidroLeitura::RecuperaFluxos(double tempo)
{
    // The flux objects get both the model time and the time since the model start: with a start of
    // 3600, a call for 5400 passes 5400 and 1800.
    const double decorrido = tempo - fTempoInicial;
    fInfilt->Recupera(fNosMalha, tempo, decorrido);
    fEvap->Recupera(fNosMalha, tempo, decorrido);
    fPrecip->Recupera(fNosMalha, tempo, decorrido);
    fVento->Recupera(fNosMalha, tempo, decorrido);
    fVento->intensidade();
}

// The two unnamed factors of the interface are not used here. The leading :: in the call picks the
// free function; without it the name would resolve to this eight-argument member.
void THidroLeitura::TrataErroSolver(TModelo& modelo, int& codigo, double, double, int nInc, int nMax,
                                    const QString& rotulo, QString& msgExec)
{
    ::TrataErroSolver(modelo, codigo, nInc, nMax, rotulo, msgExec);
}
