#include "ImporterProject.h"

#include "ImporterFuzzing.h"
#include "SqliteStatement.h"

using namespace corvane::fuzz;

void ImporterProject::SetUp()
{
    EntradasProject::SetUp();
    exec(
        QStringLiteral("INSERT INTO VENTO (VENID, MDHID, VENTIPODIRECAOGERAL, VENTIPODIRECAOESPECIFICO) "
                       "VALUES (50, 12, 1, 1)"));
    exec(QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID, VENID, MALID, NONUMERO) VALUES (70, 50, 1, 3)"));
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB, CIHTIPO) "
                       "VALUES (12, 5, 0, 4, 6, 1)"));
    // The tide station the measured levels go into.
    exec(QStringLiteral("INSERT INTO ANALISEMARE (ANMID, ESTID, ANMNOMEESTACAO, ANMLATITUDE, ANMLONGITUDE, "
                        "ANMDATAINICIAL, ANMDATAFINAL, ANMHORAINICIAL, ANMHORAFINAL, ANMINTERVALO, "
                        "ANMVALORMINIMO, ANMMULTIPLICADOR, ANMNIVELREFERENCIA, ANMCRITERIORAYLEIGH) VALUES (%1, 1, "
                        "'Porto', -22.9, -43.1, '2021-03-05 00:00:00', '2021-03-06 00:00:00', 0, 0, 5, 0, 1, 0, "
                        "1)")
             .arg(kTideAnalysis));
    exec(QStringLiteral("INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MSDTITULO) VALUES (%1, 1, 1, 'fuzz')")
             .arg(kSedimentModel));
    // A class of the sediment model and its boundary, node by node as
    // the sediment window makes it.
    exec(QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID, MSDID, CLSNOME) VALUES (%1, %2, 'fuzz')")
             .arg(kSedimentClass)
             .arg(kSedimentModel));
    exec(QStringLiteral("INSERT INTO CONDFRONTMODSED (MALID, NONUMERO, MSDID, FTSPOSICAO, FTSTIPONO, CONID) "
                        "SELECT MALID, NONUMERO, %1, FROPOSICAO, '0', CONID FROM FRONTEIRA WHERE MALID = 1")
             .arg(kSedimentModel));
    exec(QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
                        "VTSVAZAOSOLIDA) SELECT MSDID, MALID, NONUMERO, CONID, %1, 0, 0 FROM CONDFRONTMODSED "
                        "WHERE MSDID = %2")
             .arg(kSedimentClass)
             .arg(kSedimentModel));
    exec(QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                        "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (%1, 1, 1, 12, 20, 'sal', 'MT%1', 'NT')")
             .arg(kTransportModel));
    exec(QStringLiteral("INSERT INTO MODELOLAGRANGEANO (MTLID, ESTID, MALID, MDHID, MTLTITULO, MTLDIRETORIO, "
                        "MTLESTADOEXECUCAO) VALUES (%1, 1, 1, 12, 'fuzz', 'ML%1', 'NT')")
             .arg(kParticleModel));
    // A 1D mesh of three sections and its model (the 1D window makes
    // them through the mesh editor, which no import test opens).
    exec(QStringLiteral("INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID) VALUES (%1, 'RIO', 1)").arg(kModel1D));
    exec(QStringLiteral("INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (%1, 'TRECHO', %1)").arg(kModel1D));
    for (int k = 1; k <= 3; ++k)
        exec(QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO) VALUES (%1, %2, "
                            "'S%3', %4, %5)")
                 .arg(kModel1D + k)
                 .arg(kModel1D)
                 .arg(k)
                 .arg(100 * k)
                 .arg(k == 1   ? 1
                      : k == 3 ? 6
                               : 2));
    exec(QStringLiteral("INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID) VALUES (%1, 'SECOES', 1)").arg(kSectionsMesh1D));
    exec(QStringLiteral("INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID, M1DID, PRADUNIRETORIO, MH1ESTADOEXECUCAO) "
                        "VALUES (%1, 'RIO', 1, %1, 'rio', 'NT')")
             .arg(kModel1D));
    exec(QStringLiteral("INSERT INTO MODTRANSP1D (MT1ID, ESTID, M1DID, MH1ID) VALUES (%1, 1, %2, %2)")
             .arg(kTransportModel1D)
             .arg(kModel1D));
    for (int k = 1; k <= 3; ++k)
        exec(QStringLiteral("INSERT INTO CONDICAOINICIALSORVEL (MT1ID, SE1ID, CI1CONC) VALUES (%1, %2, 0)")
                 .arg(kTransportModel1D)
                 .arg(kModel1D + k));
    // Thousands of small transactions: the scratch project need not
    // survive a power cut, so its commits skip the disk flush.
    // A source, an absorption group and an infiltration record with a
    // node station on transport model 24, and a wave-propagation model.
    exec(QStringLiteral("INSERT INTO FONTEBRISOL (FOEID, MT2ID, MALID, NONUMERO, FOETIPOCONC) VALUES (%1, %2, 1, "
                        "3, 'S')")
             .arg(kTransportSource)
             .arg(kTransportModel));
    exec(QStringLiteral("INSERT INTO GRUPOABSORCAOMT (GRAID, MT2ID, GRATIPOABSORCAO, GRATITULO) VALUES (%1, %2, 0, "
                        "'fuzz')")
             .arg(kAbsorptionGroup)
             .arg(kTransportModel));
    exec(QStringLiteral("INSERT INTO INFILTRACAOMT (INFID, MT2ID, INFTIPOSUBST) VALUES (%1, %2, 'S')")
             .arg(kInfiltration)
             .arg(kTransportModel));
    exec(QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, INFID, MALID, NONUMERO) VALUES (%1, %2, 1, 4)")
             .arg(kInfiltrationNodeStation)
             .arg(kInfiltration));
    exec(QStringLiteral("INSERT INTO REFDIF (RDFID, RDFTITULO, ESTID) VALUES (%1, 'fuzz', 1)").arg(kWaveModel));
    // A per-area flux of model 12 with a node row, and an outfall of the
    // particle model with a measurement depth.
    exec(QStringLiteral("INSERT INTO FLUXOSPORAREA (FLUID, MDHID, FLUTIPO) VALUES (%1, 12, 1)").arg(kAreaFlux));
    exec(QStringLiteral("INSERT INTO ESTACAOFLUXOSNOESP (EFEID, FLUID, MALID, NONUMERO, EFETAXA) VALUES (%1, %2, 1, "
                        "4, 1)")
             .arg(kAreaFluxNode)
             .arg(kAreaFlux));
    exec(QStringLiteral("INSERT INTO EMISSARIO (EMIID, MTLID, EMINOME) VALUES (%1, %2, 'fuzz')")
             .arg(kOutfall)
             .arg(kParticleModel));
    exec(QStringLiteral("INSERT INTO EMISSARIOPROFMEDICAO (EPMID, EMIID, EPMPROFUNDIDADE) VALUES (%1, %2, 3)")
             .arg(kOutfallDepth)
             .arg(kOutfall));
    // The sediment model's erosion limits, one row per node as its window
    // makes them.
    exec(QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID, MALID, NONUMERO, LESLIMITE) SELECT %1, MALID, "
                        "NONUMERO, 5.0 FROM [NO] WHERE MALID = 1")
             .arg(kSedimentModel));
    corvane::SqliteStatement(conn().handle(), QStringLiteral("PRAGMA synchronous=OFF")).step();
    openPageWindows();
}

void ImporterProject::TearDown()
{
    releasePageWindows();
    EntradasProject::TearDown();
}
