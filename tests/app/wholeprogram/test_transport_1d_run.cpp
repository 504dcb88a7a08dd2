// A 2DH transport model coupled to a 1D network, run whole on the bound
// engines: the channel's hydrodynamic run is stored, a river of 11 sections
// whose stored 1D run meets the channel's closed end is coupled to it, and
// the water-quality model run alone in its worker thread carries the 1D
// transport model of the river, whose engine is stepped with it. The 1D
// engine is counted through the binding table by a wrapper that forwards
// every call to the bound export.
#include "EstudoCompleto.h"

#include "RunSupport.h"
#include "TExecBrisol.h"
#include "TExecMH.h"
#include "TKelvra1D.h"
#include "TModQual.h"

#include <QCoreApplication>

#include <atomic>

namespace programatest {
namespace {

std::atomic<int> passosSorvel{0};
decltype(&::SORVELMC) sorvelLigado = nullptr;

void SorvelContado(CORVANE_PARAMS(SORVEL_SORVELMC_ARGS))
{
    ++passosSorvel;
    sorvelLigado(CORVANE_ARG_NAMES(SORVEL_SORVELMC_ARGS));
}

class TransporteCom1D : public EstudoCompleto {
protected:
    void SetUp() override
    {
        EstudoCompleto::SetUp();
        escreveHidro();
        escreveSedimento();
        escreveQualidade();
        // The quality model runs alone on the stored run.
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHMQAACOPLADO='0', MT2ID=NULL WHERE MDHID=1"));
        reabre();
    }
    void TearDown() override
    {
        setModelEngines(nullptr);
        EstudoCompleto::TearDown();
    }

    QString erros() const
    {
        QStringList e;
        for (const auto& r : janela.received)
            if (r.number == ModelMessage::Erro || r.number == 1026 || r.number == 1027 || r.number == 1035 ||
                r.number == kErroVerificacaoMQA || (r.number == ModelMessage::FimVerificacao && r.lParam != 0))
                e << QStringLiteral("%1 (%2, %3): %4").arg(r.number).arg(r.wParam).arg(r.lParam).arg(r.status.msg);
        return e.join(QStringLiteral(" | "));
    }

    void rodaHidro()
    {
        TExecMH thread;
        ASSERT_TRUE(thread.CriaMH({.windowHnd = &janela, .mdhid = 1, .iraExecutar = true, .fazVerificacao = true}))
            << erros().toStdString();
        thread.Configura(false, hidrotest::ParametrosSolverDireto());
        thread.start();
        ASSERT_TRUE(modeltest::waitFor([&] { return thread.isFinished(); }, 240000));
        QCoreApplication::processEvents();
        ASSERT_EQ(erros(), QString());
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='OK' WHERE MDHID=1"));
    }

    // The river: 11 rectangular sections 100 m apart, section 1 at the
    // channel's closed end, its stored 1D run of 0 to 3600 s (level 1 m at
    // section 1, 5 m³/s towards it at section 11).
    void rio()
    {
        QStringList s;
        s << QStringLiteral(
                 "INSERT INTO MALHA1D (M1DID, ESTID, M1DCONSTANTEDAGRAVIDADE, M1DMASSAESPECIFICAAGUA, "
                 "M1DLATITUDE, M1DLONGITUDE, M1DALTITUDE) VALUES (10, 1, 9.81, 1025, -23, -43, 0)")
          << QStringLiteral("INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (10, 'TRECHO 1', 10)");
        const double x0 = nx * lado;
        for (int i = 1; i <= 11; ++i) {
            const double x = x0 + 100.0 * (i - 1);
            s << QStringLiteral(
                     "INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO, SE1MARGEMDIRX, "
                     "SE1MARGEMDIRY, SE1MARGEMESQX, SE1MARGEMESQY) VALUES (%1, 10, 'S%1', %2, %3, %4, 95, %4, "
                     "105)")
                     .arg(i)
                     .arg(100.0 * (i - 1))
                     .arg(i == 1    ? 1
                          : i == 11 ? 6
                                    : 2)
                     .arg(x);
            for (double d : {0.0, 5.0, 10.0})
                s << QStringLiteral(
                         "INSERT INTO PERFILSECAO1D (SE1ID, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                         "VALUES (%1, %2, 2, 0.05)")
                         .arg(i)
                         .arg(d);
            if (i < 11)
                s << QStringLiteral(
                         "INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (%1, %2, 10, 10)")
                         .arg(i)
                         .arg(i + 1);
            s << QStringLiteral(
                     "INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (20, %1, "
                     "1.0, 0)")
                     .arg(i);
        }
        s << QStringLiteral(
                 "INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID, MH1TEMPOINICIAL, MH1TEMPOFINAL, MH1PASSOTEMPO, M1DID, "
                 "PRADUNIRETORIO, MH1ESTADOEXECUCAO, MH1INTTEMPORESULT, MH1INTTEMPOVAZAOLAT, MH1TIPOVAZAOLAT, "
                 "MH1INTTEMPOFRONTMONT, MH1TIPOFRONTMONT, MH1TERMOFILTRO, MH1MODOFILTRO, MH1INTTEMPOFRONTABERTA, "
                 "MH1TIPOFRONTABERTA, MH1INTTEMPORESULTTEMP, MH1TIPOVALORCI, PRADUNATAINICIALMARE, "
                 "PRADUNISTANCIAMINIMA, MH1POTENCIA, MH1FORCAFILTRO, MH1MODOFILTROVAZAO, MH1FORCAFILTROVAZAO, "
                 "MH1TERMOFILTROVAZAO) VALUES (20, 'RIO', 1, 0, 3600, 60, 10, 'rio', 'NT', 60, 3600, 0, 3600, 0, 3, "
                 "'U', 3600, '1', 60, 0, '2026-01-28 00:00:00', 100, 1, 0.5, 'U', 0.5, 3)")
          << QStringLiteral(
                 "INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, 1.0, 0)")
          << QStringLiteral(
                 "INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (20, 11, 0.5, -5)");
        exec(s.join(QStringLiteral(";\n")));
        reabre();
        TKelvra1D h(&janela, 20, false);
        ASSERT_EQ(h.codErro(), 0) << erros().toStdString();
        h.ConfiguraExecucao(false, 1e-8, 1e-10, 0, 30, 0);
        h.Executa();
        ASSERT_EQ(h.codErro(), 0) << erros().toStdString();
        exec(QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='OK' WHERE MH1ID=20"));
    }

    // The 1D transport model 30 of the river (salinity, 5 everywhere at the
    // start) and the couplings: section 1 meets the channel's closed end.
    void acoplamentos()
    {
        QStringList s;
        s << QStringLiteral(
            "INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, ESTID, M1DID, MH1ID, MT1TIPOMODELO, MT1TEMPOINICIAL, "
            "MT1TEMPOFINAL, MT1INTERVALOTEMPO, MT1DIRETORIO, MT1INTTEMPORESULTTESP, MT1INTTEMPORESULTTEMP, "
            "MT1NUMPECLETMAX, MT1MODOFILTRO, MT1TERMOFILTRO, MT1FORCAFILTRO, MT1CTEDIFUSIVIDADEALFA, "
            "MT1MODODIFUSAOLONGITUDINAL, MT1TIPEQUACAODIFUSIDADE, MT1TIPOCALCSALINIDADE, MT1TIPOCALCTEMPERATURA, "
            "MT1LETEMPRADUMD, MT1HORA, MT1DATA, MT1CICLOVELOCIDADE, MT1COEFMINERALIFOSFORO, MT1FRACAOPORGDISSOLVIDO, "
            "MT1FRACMORTERESPFITOPRFOSORG, MT1COEFMINERALINITROGENIO, MT1FRACAONORGDISSOLV, "
            "MT1FRACAOMORTERESPFITONITORG, MT1FRACAODBODISSOLVIDO, MT1DEMANDAO2SEDIMENTO, MT1TXMORTENPREDZOO, "
            "MT1TAXAPREDFITO, MT1TAXACRESFITO, MT1OTIMOLUZ, MT1TAXAPREDACAOZOOSOBREFITO, MT1EFICPREDZOOSOBREFITO, "
            "MT1PERDAZOOPORPREDACAO, MT1TAXAPERDAFITOPORRESPEXCRE, MT1TAXAPERDAZOOPORRESPEXCRE, MT1RELCARBONOCLORFILA, "
            "MT1CONSTMEIASATN, MT1CONSTMEIASATP, MT1RAZAONITCLOROFILAMAX, MT1RAZAONITCLOROFILAMIN, "
            "MT1RAZAOFOSFOROCLOROFILAMAX, MT1RAZAOFOSFOROCLOROFILAMIN) VALUES (30, 'QUAL', 1, 10, 20, 0, 0, 600, 60, "
            "'qual1d', 120, 60, 2, 'O', 0, 0.5, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0.04, 0.5, 0.5, 0.04, 0.5, 0.5, 0.5, 1, "
            "0.1, "
            "1, 2, 150, 10, 0.6, 0.05, 0.1, 0.05, 50, 25, 5, 10, 2, 5, 0.5)");
        for (int i = 1; i <= 11; ++i)
            s << QStringLiteral(
                     "INSERT INTO CONDICAOINICIALSORVEL (MT1ID, SE1ID, CI1CONC, CI1CONCOD, CI1CONCDBO, CI1CONCAMONIA, "
                     "CI1CONCNITRATO, CI1CONCFOSFORG, CI1CONCFOSFINORG, CI1CONCNITROGORG, CI1CONCZOOPLANCTON, "
                     "CI1CONCCLOROFILA, CI1CONCTEMPERATURA, CI1CONCCARBORG) VALUES (30, %1, 5, 8, 3, 0.1, 0.2, 0.3, "
                     "0.4, 0.5, 0.6, 0.7, 20, 1)")
                     .arg(i);
        s << QStringLiteral(
                 "INSERT INTO ACOPLAMENTO1D (SE1ID, MALID, NOCENTRAL, MDHID, MH1ID) VALUES (1, 1, %1, 1, 20)")
                 .arg(no(ni() - 1, ny))
          << QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (1, 1, 20, 30)");
        exec(s.join(QStringLiteral(";\n")));
        QDir().mkpath(resultados(QStringLiteral("qual1d")));
        reabre();
    }

    modeltest::RecordingWindow janela;
};

// The quality model's run in its worker thread reaches the 1D transport
// engine at every one of its steps (once per 60 s step of 600 s for the 1D
// model's one substance) and ends without an error.
TEST_F(TransporteCom1D, TheCoupledRiverIsSteppedWithTheChannel)
{
    rodaHidro();
    rio();
    acoplamentos();
    janela.received.clear();
    janela.answerYes = true;

    corvane::EngineBindings contados = corvane::engines();
    sorvelLigado = contados.sorvel.SORVELMC;
    ASSERT_NE(sorvelLigado, nullptr);
    contados.sorvel.SORVELMC = &SorvelContado;
    passosSorvel = 0;
    setModelEngines(&contados);

    auto th = CriaExecTransporte(4);
    TCriaBrisol a;
    a.windowHnd = &janela;
    a.mt2Id = 1;
    a.Verifica = true;
    a.iraExecutar = true;
    ASSERT_TRUE(th->CriaBrisol(a)) << erros().toStdString();
    th->Configura(false, 1e-10, 1e-10, 10, 0);
    th->start();
    ASSERT_TRUE(modeltest::waitFor([&] { return th->isFinished(); }, 240000));
    QCoreApplication::processEvents();
    EXPECT_EQ(erros(), QString());
    ASSERT_FALSE(janela.received.empty());
    EXPECT_EQ(janela.received.back().number, ModelMessage::FimExecucao);
    // One substance, ten steps of 60 s.
    EXPECT_EQ(passosSorvel.load(), 10) << "the 1D transport engine was not stepped with the 2DH model";
}

} // namespace
} // namespace programatest
