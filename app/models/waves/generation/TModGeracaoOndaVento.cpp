// The copy of a hydrodynamic model's wind into the wave-generation model's
// own wind rows, done when a coupled run starts.
#include "SchemaColumns.h"
#include "TModGeracaoOnda.h"

#include "DatabaseError.h"
#include "LinhaDaConexao.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TVento.h"
#include "TdmKqz.h"

namespace {

constexpr double kGraus = 57.29577951308232;

using Valores = std::vector<std::pair<QString, QVariant>>;

// Runs one bound statement; with campoId the query gives that parameter a
// new clock-based id, returned in novoId.
void executa(const QString& sql, const Valores& valores, const QString& campoId = QString(), uint32_t* novoId = nullptr)
{
    TADOQueryZv q(&ProjectConnection(), sql);
    q.setIdField(campoId);
    for (const auto& [nome, valor] : valores)
        q.SetParam(nome, valor);
    q.ExecSQL();
    if (novoId)
        *novoId = q.LastID();
}

// Every child row of a wind: its series, its stations and their series, its
// chosen nodes and their series.
void apagaLinhasVento(int32_t venid)
{
    const QVariant v(venid);
    executa(QStringLiteral("DELETE FROM VENTOVARIAVELNOTEMPO WHERE VENID=:VENID"), {{QStringLiteral("VENID"), v}});
    executa(QStringLiteral("DELETE FROM ESTACAOVENTOVARTEMPO WHERE EVHID IN (SELECT EVHID FROM ESTACAOVENTO WHERE "
                           "VENID=:VENID)"),
            {{QStringLiteral("VENID"), v}});
    executa(QStringLiteral("DELETE FROM ESTACAOVENTO WHERE VENID=:VENID"), {{QStringLiteral("VENID"), v}});
    executa(QStringLiteral("DELETE FROM VENTOVARTEMPONOESP WHERE EVEID IN (SELECT EVEID FROM ESTACAOVENTONOESP WHERE "
                           "VENID=:VENID)"),
            {{QStringLiteral("VENID"), v}});
    executa(QStringLiteral("DELETE FROM ESTACAOVENTONOESP WHERE VENID=:VENID"), {{QStringLiteral("VENID"), v}});
}

// The stored direction of a wind angle in radians (toward, from the x axis)
// in the convention `tipoDirecao` of the row that will hold it.
double AnguloArmazenado(double a, int tipoDirecao, double anguloNorteX)
{
    return tipoDirecao == 1 ? -a * kGraus + 180 + anguloNorteX : a * kGraus;
}

// The rows of a wind's stations or chosen nodes: `selecao` gives per row its
// id and then the values of `colunas`; each goes in through `insercao` with
// a new id in `campoId` and the row's VENID, then, when `series` is given,
// its samples (":ID" the new id, ":IDMH" the source's).
struct TabelaFilha {
    QString selecao, insercao, campoId;
    std::vector<QString> colunas;
    QString series;
};

void copiaFilhas(const TabelaFilha& t, int32_t venidMH, int32_t venid)
{
    TADOQueryZv origem(&ProjectConnection(), t.selecao);
    origem.SetParam(QStringLiteral("VENID"), venidMH, ftInteger);
    origem.Open();
    for (; !origem.Eof(); origem.Next()) {
        Valores valores{{QStringLiteral("VENID"), venid}};
        for (std::size_t c = 0; c < t.colunas.size(); ++c)
            valores.emplace_back(t.colunas[c], origem.Fields(static_cast<int>(c) + 1).Value());
        uint32_t novo = 0;
        executa(t.insercao, valores, t.campoId, &novo);
        if (!t.series.isEmpty())
            executa(t.series, {{QStringLiteral("ID"), static_cast<qint64>(novo)},
                               {QStringLiteral("IDMH"), origem.Fields(0).Value()}});
    }
}

const TabelaFilha kEstacoes{
    QStringLiteral("SELECT EVHID,EVHCOORDX,EVHCOORDY,EVHINTENSIDADE,EVHANGULO,EVHESTACAO,VENID FROM ESTACAOVENTO WHERE "
                   "VENID=:VENID"),
    QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID,EVHCOORDX,EVHCOORDY,EVHINTENSIDADE,EVHANGULO,EVHESTACAO,VENID) "
                   "VALUES (:EVHID,:EVHCOORDX,:EVHCOORDY,:EVHINTENSIDADE,:EVHANGULO,:EVHESTACAO,:VENID)"),
    col::ESTACAOVENTO::EVHID,
    {col::ESTACAOVENTO::EVHCOORDX, col::ESTACAOVENTO::EVHCOORDY, col::ESTACAOVENTO::EVHINTENSIDADE,
     col::ESTACAOVENTO::EVHANGULO, col::ESTACAOVENTO::EVHESTACAO},
    QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO (EVHID,EVTPASSOTEMPO,EVTINTENSIDADE,EVTANGULO) SELECT "
                   ":ID,EVTPASSOTEMPO,EVTINTENSIDADE,EVTANGULO FROM ESTACAOVENTOVARTEMPO EV WHERE EV.EVHID=:IDMH")};

const TabelaFilha kNosEspecificos{
    QStringLiteral("SELECT EVEID,MALID,NONUMERO,EVEINTENSIDADE,EVEANGULO,VENID FROM ESTACAOVENTONOESP WHERE "
                   "VENID=:VENID"),
    QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID,NONUMERO,MALID,EVEINTENSIDADE,EVEANGULO,VENID) VALUES "
                   "(:EVEID,:NONUMERO,:MALID,:EVEINTENSIDADE,:EVEANGULO,:VENID)"),
    col::ESTACAOVENTONOESP::EVEID,
    {col::ESTACAOVENTONOESP::MALID, col::ESTACAOVENTONOESP::NONUMERO, QStringLiteral("EVEINTENSIDADE"),
     QStringLiteral("EVEANGULO")},
    QStringLiteral("INSERT INTO VENTOVARTEMPONOESP (EVEID,VVEPASSOTEMPO,VVEINTENSIDADE,VVEANGULO) SELECT "
                   ":ID,VVEPASSOTEMPO,VVEINTENSIDADE,VVEANGULO FROM VENTOVARTEMPONOESP WHERE EVEID=:IDMH")};

// The table without its series.
TabelaFilha semSeries(TabelaFilha t)
{
    t.series.clear();
    return t;
}

} // namespace

void TModGeracaoOnda::CopiaVento(TVentoMH& ventoMH)
{
    NaLinhaDaConexaoDoProjeto([&] {
        const int32_t venid = Vento ? Vento->VenID() : 0;
        if (venid == 0)
            throw corvane::ComponentError(QStringLiteral("O modelo de geração de ondas não tem vento."));
        {
            corvane::Savepoint transacao(ProjectConnection());
            apagaLinhasVento(venid);
            copiaLinhasVento(ventoMH, venid);
            transacao.release();
        }
        Vento.reset();
        Vento = std::make_unique<TVentoMO>(fNosMalha, fMGOID, TempoInicialModelo());
    });
}

// The VENTO row takes the hydrodynamic row's settings as stored (an empty
// value stays empty), its first intensity and direction, then its series,
// stations and chosen nodes.
void TModGeracaoOnda::copiaLinhasVento(TVentoMH& ventoMH, int32_t venidMO)
{
    using namespace TipoDistribuicao;
    const int32_t venidMH = ventoMH.VenID();
    TVento& g = ventoMH.geral();
    TADOQueryZv mh(&ProjectConnection(),
                   QStringLiteral("SELECT VENTIPODIRECAOGERAL,VENTIPODIRECAOESPECIFICO,VENINTTEMPOESPECIFICO,"
                                  "VENINTTEMPOGERAL,VENTIPODISTESPECIFICO,VENTIPODISTGERAL,VENDISTMINIMA,VENPOTENCIA,"
                                  "VENPARAMETROCWGERAL,VENPARAMETROCWESPECIFICO FROM VENTO WHERE VENID=:VENID"));
    mh.SetParam(QStringLiteral("VENID"), venidMH, ftInteger);
    mh.Open();
    if (mh.Eof())
        throw corvane::ComponentError(QStringLiteral("O modelo de geração de ondas não tem vento."));
    auto col = [&mh](int i) { return mh.Fields(i).Value(); };
    const QVariant intensidade = g.Valor().empty() ? QVariant() : QVariant(g.Valor()[0]);
    const QVariant angulo = g.Angulo().empty()
                                ? QVariant()
                                : QVariant(AnguloArmazenado(g.Angulo()[0], g.TipoDirecaoVento(), Malha->AnguloNorteX));
    executa(QStringLiteral("UPDATE VENTO SET VENTIPODIRECAOGERAL=:TDG, VENTIPODIRECAOESPECIFICO=:TDE, "
                           "VENINTTEMPOESPECIFICO=:ITE,VENINTTEMPOGERAL=:ITG,VENTIPODISTESPECIFICO=:KE,"
                           "VENTIPODISTGERAL=:KG,VENDISTMINIMA=:DM,VENPOTENCIA=:POT,VENINTENSIDADE=:INT,"
                           "VENANGULO=:ANG,VENPARAMETROCWGERAL=:CWG,VENPARAMETROCWESPECIFICO=:CWE WHERE VENID=:VENID"),
            {{QStringLiteral("TDG"), col(0)},
             {QStringLiteral("TDE"), col(1)},
             {QStringLiteral("ITE"), col(2)},
             {QStringLiteral("ITG"), col(3)},
             {QStringLiteral("KE"), col(4)},
             {QStringLiteral("KG"), col(5)},
             {QStringLiteral("DM"), col(6)},
             {QStringLiteral("POT"), col(7)},
             {QStringLiteral("INT"), intensidade},
             {QStringLiteral("ANG"), angulo},
             {QStringLiteral("CWG"), col(8)},
             {QStringLiteral("CWE"), col(9)},
             {QStringLiteral("VENID"), venidMO}});

    const uint8_t kg = g.GetTipo();
    if (kg == VariavelUniforme)
        executa(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO (VENID,VVTPASSOTEMPO,VVTINTENSIDADE,VVTANGULO) SELECT "
                               ":VENID,VVTPASSOTEMPO,VVTINTENSIDADE,VVTANGULO FROM VENTOVARIAVELNOTEMPO WHERE "
                               "VENID=:VENIDMH"),
                {{QStringLiteral("VENID"), venidMO}, {QStringLiteral("VENIDMH"), venidMH}});
    else if (kg == PermanenteEstacoes || kg == VariavelEstacoes)
        copiaFilhas(kg == VariavelEstacoes ? kEstacoes : semSeries(kEstacoes), venidMH, venidMO);
    const uint8_t ke = ventoMH.especifico().GetTipo();
    if (ke == PermanenteNos || ke == VariavelNos)
        copiaFilhas(ke == VariavelNos ? kNosEspecificos : semSeries(kNosEspecificos), venidMH, venidMO);
}
