// A particle model on the straight channel of 9-node quadrilaterals with its
// stored steady hydrodynamic run (0.5 m/s along x every hour), a working
// particle model row whose columns the tests replace, one source and the
// recording Driftan installed (the real one when a test asks).
#pragma once

#include "ColumnRow.h"
#include "FakeDriftan.h"
#include "JanelaML.h"
#include "ParticleMesh.h"
#include "TBarreiraContencao.h"
#include "TDriftan.h"
#include "TEstadoRodadaML.h"
#include "TFonteLagrangeano.h"
#include "TMalha.h"
#include "TRegiaoLagrangeano.h"
#include "transport/ChannelFixture.h"

#include "Driftan.h"
#include "Marquel.h"

#include <QDir>

#include <memory>

namespace particletest {

using transporttest::Colunas;

class CanalML : public transporttest::ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        tabelas = modeltest::linkedEngines();
        const corvane::EngineBindings& f = fake.tables;
        tabelas.driftan = f.driftan;
        tabelas.marquel.CALCEST = &::CALCEST;
        setModelEngines(&tabelas);
    }
    void usaMotorReal()
    {
        tabelas.driftan.INILADT = &::INILADT;
        tabelas.driftan.LADT = &::LADT;
        tabelas.driftan.LIBMEMLAG = &::LIBMEMLAG;
        tabelas.driftan.CALCULANPMMAXGRUPO = &::CALCULANPMMAXGRUPO;
        tabelas.driftan.CAMPOPROX = &::CAMPOPROX;
        setModelEngines(&tabelas);
    }

    // The particle model 1 (results in "part"): 0-3600 s, release step
    // 600 s, clouds and concentrations every 1200 s; `mudancas` replaces
    // columns (SQL literals).
    void escreveModeloML(const Colunas& mudancas = {})
    {
        Colunas c{{"MTLID", "1"},
                  {"ESTID", "1"},
                  {"MALID", "1"},
                  {"MDHID", "1"},
                  {"MTLDIRETORIO", "'part'"},
                  {"MTLESTADOEXECUCAO", "'NT'"},
                  {"MTLTIPODETRANSPORTE", "'1'"},
                  {"MTLCALCULACONCENTRACAO", "'0'"},
                  {"MTLNUMSUBDIVISOES", "10"},
                  {"MTLESCALADESVIOALEATORIO", "1"},
                  {"MTLAMPLITUDEDESVIOALEATORIO", "1"},
                  {"MTLPARAMDIFUSAOLONGITUDINAL", "1"},
                  {"MTLPARAMDIFUSAOTRANSVERSAL", "1"},
                  {"MTLCONCMINIMADETECTAVEL", "0.001"},
                  {"MTLTIPOVELOCIDADE", "1"},
                  {"MTLPASSOTEMPOLANCAMENTO", "600"},
                  {"MTLINSTINICIALREGIAO", "0"},
                  {"MTLINSTANTEFINALVELOCIDADE", "3600"},
                  {"MTLTEMPOINICIALCONCENTRACAO", "0"},
                  {"MTLINTERVALOTEMPOCONCENTRACAO", "1200"},
                  {"MTLINTTEMPOIMPRNUVEM", "1200"},
                  {"MTLTEMPOINICIALNUVEM", "0"},
                  {"MTLDISTMAXX", "50"},
                  {"MTLDISTMAXY", "50"},
                  {"MTLCICLOVELOCIDADE", "'F'"},
                  {"MTLTEMPOINICIALCICLOVEL", "0"},
                  {"MTLTEMPOFINALCICLOVEL", "0"},
                  {"MTLCONCPORFONTE", "'0'"},
                  {"MTLTIPOCONDICIONAMENTO", "'1'"},
                  {"MTLTRANSPCONDICIONADO", "'0'"},
                  {"MTLGUARDASEDIMETACAO", "'0'"},
                  {"MTLCONSIDADVMEIOPOROSO", "1"},
                  {"MTLTIPODISTPARTICULA", "0"},
                  {"MTLINCLUIAREASSECAS", "0"},
                  {"MTLCALCULARADIACAOSOLAR", "1"},
                  {"MTLDATAINICIAL", "'2020-01-01 00:00:00'"},
                  {"MTLINTTEMPOCAMPOPROX", "3600"},
                  {"MTLTEMPPTOORVALHO", "20"},
                  {"MTLTIPOTEMPPTOORVALHO", "'1'"},
                  {"MTLCOBNEBULOSA", "50"},
                  {"MTLTIPOCOBNEBULOSA", "'1'"},
                  {"MTLCICLOONDA", "'F'"},
                  {"MGOID", "0"},
                  {"MTLLIMITE2ELIMPART", "0.001"}};
        exec(testsupport::insertRowSql(QStringLiteral("MODELOLAGRANGEANO"),
                                       testsupport::comMudancas(std::move(c), mudancas)));
    }

    // Source `fonid` numbered `numero` at (x, y), releasing np particles per
    // step from til to tfl, no decay, 10 m × 4 m, discharge 0.01 m³/s.
    void fonte(int fonid, int numero, double til = 0, double tfl = 3600, int np = 10, double x = 1000, double y = 250)
    {
        exec(QStringLiteral("INSERT INTO FONTEDRIFTAN (FONID,MALID,MTLID,FONNUMERO,FONCOORDENADAX,FONCOORDENADAY,"
                            "FONTEMPOINICIALLANCAMENTO,FONTEMPOFINALLANCAMENTO,FONDIMENSAOX,FONDIMENSAOY,FONANGULO,"
                            "FONVAZAO,FONCONCENTRACAOINICIAL,FONNUMEROPARTICULAS,FONTIPODEDECAIMENTO,"
                            "FONCONSTANTEDECAIMENTO,FONFORMAREGIAOFONTE,FONVALORCONDICIONANTE,FONVELSEDIMENTACAO,"
                            "FONUSAPROFLOCAL,FONPROFFONTE,FONESPESSURAFONTE,FONTOLERANCIA) VALUES (%1,1,1,%2,%3,%4,%5,"
                            "%6,10,4,0,0.01,1000,%7,'0',0,'0',0.001,0,'1',1,2,10)")
                 .arg(fonid)
                 .arg(numero)
                 .arg(x)
                 .arg(y)
                 .arg(til)
                 .arg(tfl)
                 .arg(np));
    }

    // Region `regid` numbered `numero` over elements `elementos`.
    void regiao(int regid, int numero, std::initializer_list<int> elementos, double valcond = 0.001)
    {
        exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID,MALID,MTLID,REGNUMERO,REGCONCENTRACAO,"
                            "REGTIPODEDECAIMENTO,REGCONSTANTEDECAIMENTO,REGVALORCONDICIONANTE,REGVELSEDIMENTACAO,"
                            "REGUSAPROFLOCAL,REGESPESSURA,REGTOLERANCIA) VALUES (%1,1,1,%2,1000,'0',0,%3,0,'1',2,10)")
                 .arg(regid)
                 .arg(numero)
                 .arg(valcond));
        for (int e : elementos)
            exec(QStringLiteral("INSERT INTO COMPOSICAOREGIAOML VALUES (%1,1,%2)").arg(regid).arg(e));
    }

    // Outfall `emiid` across the channel's middle at x = 1000, 4 m deep,
    // 10 diffusers 2 m apart, with a permanent profile at 0, 2, 4 m.
    void emissario(int emiid)
    {
        exec(QStringLiteral(
                 "INSERT INTO EMISSARIO (EMIID,MTLID,EMINOME,EMIPROFUNDIDADE,EMINUMPARTICULAS,EMICONTAMINANTE,"
                 "EMIDIAMETROORIF,EMIESPACAMENTOORIF,EMICOORDXINICIAL,EMICOORDYINICIAL,EMICOORDXFINAL,EMICOORDYFINAL,"
                 "EMITIPOVAZAO,EMIINTTEMPOVAZAO,EMITIPOCONC,EMIINTTEMPOCONC,EMIVAZAO,EMICONCENTRACAO,"
                 "EMIINTTEMPOPROFSECCHI,EMITIPOPROFSECCHI,EMIPROFSECCHIPLUMA,EMIPROFSECCHIMAR,EMIINTTEMPOTEMPSAL,"
                 "EMIDENSIDADEINICEFLU,EMIORIFICIOPORDIF,EMIQTDDIFUSORES,EMIVALORT90,EMIINTTEMPOCONTAM,EMITIPOT90,"
                 "EMIT90LIMITANTE,EMITIPOTEMPSAL,EMIANGINCLFUNDO) VALUES (%1,1,'E%1',4,5,'1',0.1,2,1000,150,1000,"
                 "350,'1',0,'1',0,1.5,1e4,0,'1',2,3,3600,1000,4,10,7200,0,'1',10,'1',45)")
                 .arg(emiid));
        for (int k = 0; k < 3; ++k)
            exec(QStringLiteral("INSERT INTO EMISSARIOPROFMEDICAO VALUES (%1,%2,%3,35,%4)")
                     .arg(emiid)
                     .arg(emiid * 10 + k)
                     .arg(k * 2)
                     .arg(20 - k));
    }

    // The stored hydrodynamic run's files every `intervalo` seconds up to `fim`.
    void escreveResultadosHidro(double intervalo, double fim = 25200)
    {
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHINTTEMPORESULTESP=%1").arg(intervalo));
        for (double t = 0; t <= fim + 1e-9; t += intervalo)
            modeltest::writeResultFile(resultados(QStringLiteral("hidro")), QStringLiteral("M"), t,
                                       modeltest::doubleColumns({"ELEVACAO", "U", "V"}),
                                       std::vector<std::vector<double>>(numNos(), {0.0, 0.5, 0.0}));
    }

    // The study, a channel of nx x ny squares of side `lado` each cut into
    // two 6-node triangles, 5 m deep, open at x = 0, with its hydrodynamic
    // model 1 and the stored steady current of 0.5 m/s along x at 0 and
    // 3600 s (results in "hidro").
    void escreveCanalTriangulos(int quadradosX, int quadradosY, double ladoQuadrado)
    {
        nx = quadradosX;
        ny = quadradosY;
        lado = ladoQuadrado;
        QDir().mkpath(base());
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base()));
        exec(
            QStringLiteral("INSERT INTO MALHA (MALID,ESTID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,MALLATITUDE,"
                           "MALAREABACIAEXTERNA) VALUES (1,1,9.81,0,-20,0)"));
        escreveMalhaT6([this](const QString& q) { exec(q); }, nx, ny, lado, 5);
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID,MALID,CONTIPOCONTORNO,CONTITULO) VALUES (1,1,'EX','Canal')"));
        exec(QStringLiteral(
            "INSERT INTO MODELOHIDRODINAMICO (MDHID,MALID,ESTID,MDHESTADOEXECUCAO,MDHTEMPOINICIALSIMULACAO,"
            "MDHTEMPOFINALSIMULACAO,MDHINTTEMPORESULTESP,MDHPASSOTEMPOSIMULACAO,MDHDIRETORIO,"
            "MDHPERMEABILIDMEIOPOROSO,MDHINCLUIEFEITOONDAS,MDHNUMPONTOSVERTICAL,MDHTIPOFRONTEIRATERRA) VALUES "
            "(1,1,1,'OK',0,3600,3600,60,'hidro',1,0,0,'1')"));
        QStringList linhas;
        for (int j = 0; j < nj(); ++j)
            linhas << QStringLiteral("(1,1,%1,1,%2,'%3','1',0,180,180)")
                          .arg(no(0, j))
                          .arg(j + 1)
                          .arg(j == 0 || j == nj() - 1 ? QStringLiteral("TA") : QStringLiteral("AG"));
        exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CONID,CFRPOSICAO,CFRTIPOFRONTEIRA,"
                            "CFRTIPONO,CFRVAZAO,CFRANGNORMALXCALCABERTA,CFRANGNORMALXCALCTERRA) VALUES ") +
             linhas.join(QLatin1Char(',')));
        for (double t = 0; t <= 3600; t += 3600)
            modeltest::writeResultFile(resultados(QStringLiteral("hidro")), QStringLiteral("M"), t,
                                       modeltest::doubleColumns({"ELEVACAO", "U", "V"}),
                                       std::vector<std::vector<double>>(numNos(), {0.0, 0.5, 0.0}));
    }

    // Channel, model row (with `mudancas`) and one source, then the module.
    void prepara(const Colunas& mudancas = {}, bool comFonte = true)
    {
        escreveCanal();
        escreveModeloML(mudancas);
        if (comFonte)
            fonte(1, 7);
        open();
    }

    std::unique_ptr<TDriftan> constroi(bool iraExecutar = false, bool verifica = true, double dtc = 0)
    {
        TCriaML a;
        a.windowHnd = &janela;
        a.mtlid = 1;
        a.iraExecutar = iraExecutar;
        a.Verifica = verifica;
        a.dtc = dtc;
        return std::make_unique<TDriftan>(a);
    }

    // The working set and run state a run of `m` starts from (the
    // resuspension source appended when the model has one).
    static std::unique_ptr<TEstadoRodadaML> estadoDe(TDriftan& m, TFonteLagrangeano& FL)
    {
        if (m.fCOMRESSUSPENSAO == 1)
            m.fonte->setNumFontes(m.fonte->numFontes() + 1);
        FL.IncluiFontes(*m.fonte);
        TEstadoRodadaML::Dimensoes d;
        d.NumElementos = m.malhaHidro().NumElementos;
        d.numNos = m.malhaHidro().numNos;
        d.nFontes = FL.numFontes();
        FL.IncluiRegioes(*m.regiao);
        d.numRegioes = m.regiao->numRegioes;
        d.npm = FL.npm;
        d.fCOMRESSUSPENSAO = m.fCOMRESSUSPENSAO;
        d.fndivSedX = m.fndivSedX;
        d.fndivSedY = m.fndivSedY;
        d.fCalcConc = m.fCalcConc;
        d.fNumSubDivisoes = m.fNumSubDivisoes;
        d.fccpfonte = m.fccpfonte;
        d.numBarreiras = m.BarContencao->fNumBarreiras;
        auto e = std::make_unique<TEstadoRodadaML>(d);
        e->Dimensiona();
        return e;
    }

    // The columns of a model that keeps the settled mass on a 3 × 4 grid.
    static Colunas gradeSedimentacao()
    {
        return {{"MTLGUARDASEDIMETACAO", "'1'"},
                {"MTLGRADESEDNUMDIVX", "3"},
                {"MTLGRADESEDNUMDIVY", "4"},
                {"MTLGRADESEDMAXX", "5000"},
                {"MTLGRADESEDMAXY", "500"}};
    }

    // Builds model 1 and runs it in this thread as a run continued from
    // `inicio` (s).
    std::unique_ptr<TDriftan> continuaDe(double inicio)
    {
        TCriaML a;
        a.windowHnd = &janela;
        a.mtlid = 1;
        a.iraExecutar = true;
        a.tempoInic = inicio;
        auto m = std::make_unique<TDriftan>(a);
        EXPECT_TRUE(m->isOK()) << m->falhaConstrucao().toStdString();
        m->ConfiguraExecucao(true, 0, 0, 0, 0, 0, 0, 0);
        m->Executa();
        return m;
    }

    // Builds model 1 for a run and runs it in this thread (a new run, or
    // a continued one from its start time).
    std::unique_ptr<TDriftan> roda(bool continua = false)
    {
        auto m = constroi(true, false);
        EXPECT_TRUE(m->isOK()) << m->falhaConstrucao().toStdString();
        m->ConfiguraExecucao(continua, 0, 0, 0, 0, 0, 0, 0);
        m->Executa();
        return m;
    }

    // The numbers of the messages received, in order.
    std::vector<int> numeros() const
    {
        std::vector<int> v;
        for (const RecebidaML& m : janela.received)
            v.push_back(m.number);
        return v;
    }

    // The messages `numero` received, in order.
    std::vector<RecebidaML> recebidas(int numero) const
    {
        std::vector<RecebidaML> r;
        for (const RecebidaML& m : janela.received)
            if (m.number == numero)
                r.push_back(m);
        return r;
    }

    FakeDriftan fake;
    corvane::EngineBindings tabelas;
    JanelaML janela;
};

} // namespace particletest
