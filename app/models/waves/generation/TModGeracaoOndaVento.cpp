// The copy of a hydrodynamic model's wind into the wave-generation model's
// own wind rows, done when a coupled run starts.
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

// Runs one bound statement.
void executa(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores,
             const QString& campoId = QString(), uint32_t* novoId = nullptr)
{
    TADOQueryZv q(&ProjectConnection(), sql);
    q.setIdField(campoId);
    for (const auto& [nome, valor] : valores)
        q.SetParam(QString::fromLatin1(nome), valor);
    q.ExecSQL();
    if (novoId)
        *novoId = q.LastID();
}

// Every child row of a wind: its series, its stations and their series, its
// chosen nodes and their series.
void apagaLinhasVento(int32_t venid)
{
    const QVariant v(venid);
    executa(QStringLiteral("DELETE FROM VENTOVARIAVELNOTEMPO WHERE VENID=:VENID"), {{"VENID", v}});
    executa(QStringLiteral("DELETE FROM ESTACAOVENTOVARTEMPO WHERE EVHID IN (SELECT EVHID FROM ESTACAOVENTO WHERE "
                           "VENID=:VENID)"),
            {{"VENID", v}});
    executa(QStringLiteral("DELETE FROM ESTACAOVENTO WHERE VENID=:VENID"), {{"VENID", v}});
    executa(QStringLiteral("DELETE FROM VENTOVARTEMPONOESP WHERE EVEID IN (SELECT EVEID FROM ESTACAOVENTONOESP WHERE "
                           "VENID=:VENID)"),
            {{"VENID", v}});
    executa(QStringLiteral("DELETE FROM ESTACAOVENTONOESP WHERE VENID=:VENID"), {{"VENID", v}});
}

// The stored direction of a wind angle in radians (toward, from the x axis)
// in the convention `tipoDirecao` of the row that will hold it.
double AnguloArmazenado(double a, int tipoDirecao, double anguloNorteX)
{
    return tipoDirecao == 1 ? -a * kGraus + 180 + anguloNorteX : a * kGraus;
}

void copiaEstacoes(int32_t venidMH, int32_t venid, bool comSeries)
{
    TADOQueryZv est(&ProjectConnection(),
                    QStringLiteral("SELECT EVHID,EVHCOORDX,EVHCOORDY,EVHINTENSIDADE,EVHANGULO,EVHESTACAO,VENID FROM "
                                   "ESTACAOVENTO WHERE VENID=:VENID"));
    est.SetParam(QStringLiteral("VENID"), venidMH, ftInteger);
    est.Open();
    for (; !est.Eof(); est.Next()) {
        uint32_t novo = 0;
        executa(
            QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID,EVHCOORDX,EVHCOORDY,EVHINTENSIDADE,EVHANGULO,EVHESTACAO,"
                           "VENID) VALUES (:EVHID,:EVHCOORDX,:EVHCOORDY,:EVHINTENSIDADE,:EVHANGULO,:EVHESTACAO,"
                           ":VENID)"),
            {{"EVHCOORDX", est.Fields(1).Value()},
             {"EVHCOORDY", est.Fields(2).Value()},
             {"EVHINTENSIDADE", est.Fields(3).Value()},
             {"EVHANGULO", est.Fields(4).Value()},
             {"EVHESTACAO", est.Fields(5).Value()},
             {"VENID", venid}},
            QStringLiteral("EVHID"), &novo);
        if (comSeries)
            executa(QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO (EVHID,EVTPASSOTEMPO,EVTINTENSIDADE,EVTANGULO) "
                                   "SELECT :EVHID,EVTPASSOTEMPO,EVTINTENSIDADE,EVTANGULO FROM ESTACAOVENTOVARTEMPO EV "
                                   "WHERE EV.EVHID=:EVHIDMH"),
                    {{"EVHID", static_cast<qint64>(novo)}, {"EVHIDMH", est.Fields(0).Value()}});
    }
}

void copiaNosEspecificos(int32_t venidMH, int32_t venid, bool comSeries)
{
    TADOQueryZv nos(&ProjectConnection(),
                    QStringLiteral("SELECT EVEID,MALID,NONUMERO,EVEINTENSIDADE,EVEANGULO,VENID FROM ESTACAOVENTONOESP "
                                   "WHERE VENID=:VENID"));
    nos.SetParam(QStringLiteral("VENID"), venidMH, ftInteger);
    nos.Open();
    for (; !nos.Eof(); nos.Next()) {
        uint32_t novo = 0;
        executa(QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID,NONUMERO,MALID,EVEINTENSIDADE,EVEANGULO,VENID) "
                               "VALUES (:EVEID,:NONUMERO,:MALID,:EVEINTENSIDADE,:EVEANGULO,:VENID)"),
                {{"NONUMERO", nos.Fields(2).Value()},
                 {"MALID", nos.Fields(1).Value()},
                 {"EVEINTENSIDADE", nos.Fields(3).Value()},
                 {"EVEANGULO", nos.Fields(4).Value()},
                 {"VENID", venid}},
                QStringLiteral("EVEID"), &novo);
        if (comSeries)
            executa(QStringLiteral("INSERT INTO VENTOVARTEMPONOESP (EVEID,VVEPASSOTEMPO,VVEINTENSIDADE,VVEANGULO) "
                                   "SELECT :EVEID,VVEPASSOTEMPO,VVEINTENSIDADE,VVEANGULO FROM VENTOVARTEMPONOESP "
                                   "WHERE EVEID=:EVEIDMH"),
                    {{"EVEID", static_cast<qint64>(novo)}, {"EVEIDMH", nos.Fields(0).Value()}});
    }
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
            {{"TDG", col(0)},
             {"TDE", col(1)},
             {"ITE", col(2)},
             {"ITG", col(3)},
             {"KE", col(4)},
             {"KG", col(5)},
             {"DM", col(6)},
             {"POT", col(7)},
             {"INT", intensidade},
             {"ANG", angulo},
             {"CWG", col(8)},
             {"CWE", col(9)},
             {"VENID", venidMO}});

    const uint8_t kg = g.GetTipo();
    if (kg == VariavelUniforme)
        executa(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO (VENID,VVTPASSOTEMPO,VVTINTENSIDADE,VVTANGULO) SELECT "
                               ":VENID,VVTPASSOTEMPO,VVTINTENSIDADE,VVTANGULO FROM VENTOVARIAVELNOTEMPO WHERE "
                               "VENID=:VENIDMH"),
                {{"VENID", venidMO}, {"VENIDMH", venidMH}});
    else if (kg == PermanenteEstacoes || kg == VariavelEstacoes)
        copiaEstacoes(venidMH, venidMO, kg == VariavelEstacoes);
    const uint8_t ke = ventoMH.especifico().GetTipo();
    if (ke == PermanenteNos || ke == VariavelNos)
        copiaNosEspecificos(venidMH, venidMO, ke == VariavelNos);
}
