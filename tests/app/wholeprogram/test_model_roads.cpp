// The roads of the transport models, each after the new user's study, mesh
// and stored hydrodynamic run: a non-cohesive sediment model, a particle
// model, an Eulerian transport model and a cohesive-sediment model, each
// created from its main-menu entry in its own window, verified and run
// there on the real engines, and its results opened from the window.
#include "EstradaUsuario.h"

#include "ClientDataSet.h"
#include "Estacoes.h"
#include "FileDialogs.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"

#include <QDialogButtonBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextStream>

#include <cmath>

using namespace roadtest;

namespace {

class ModelRoads : public UserRoad {
protected:
    // Back to window `w` after a dialog it keeps hidden: the user's click
    // makes it the active window again, where typing goes.
    static void volta(QWidget* w)
    {
        w->activateWindow();
        QApplication::processEvents();
    }
    // The study, the mesh and the hydrodynamic model run to its end, then its
    // window closed.
    void SetUp() override
    {
        UserRoad::SetUp();
        criaEstudo();
        ASSERT_FALSE(HasFatalFailure());
        criaMalha();
        ASSERT_FALSE(HasFatalFailure());
        onModal([&](QWidget* h) {
            rodaModeloHidro(h);
            h->close();
        });
        menu("mnuCadastroModeloHidrodinamico");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
        ASSERT_EQ(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "OK");
        boxes.clear();
    }
};

TEST_F(ModelRoads, SedimentModelRunOnTheStoredTide)
{
    onModal([&](QWidget* s) {
        EXPECT_EQ(s->objectName(), "frmModeloSedimentos");
        QWidget* nav = achado(s, "navSed");
        // The mesh of a new model is asked for as the row is inserted.
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgMalha");
            auto* lista = achado<QComboBox>(d, "cmbMalha");
            ASSERT_NE(lista, nullptr);
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Home);
            EXPECT_EQ(lista->currentText(), QStringLiteral("Baía"));
            clica(achado<QAbstractButton>(d, "btnAceitaMalha"));
        });
        if (!comDica(nav, QStringLiteral("Aceita")))
            clica(botaoDica(nav, QStringLiteral("Insere registro")));
        if (pendingModalActions() > 0)
            clica(achado<QAbstractButton>(s, "btnEditaMalha"));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(s);
        digita(achado(s, "txtTitulo"), QStringLiteral("Areia na baía"));
        // Named and stored: the list of the mesh's hydrodynamic models
        // fills once the new row is stored, and the tide's model is chosen.
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        auto* hidro = achado<QComboBox>(s, "cmbMDHID");
        revela(hidro);
        hidro->setFocus();
        QTest::keyClick(hidro, Qt::Key_Home);
        EXPECT_EQ(hidro->currentText(), QStringLiteral("Maré na baía"));
        const QString msdid = consulta("SELECT MSDID FROM MODELOSEDIMENTO");
        ASSERT_FALSE(msdid.isEmpty()) << caixas().toStdString();
        // The run over the tide's thirty seconds, a step of a second, the
        // bed every ten.
        revela(achado(s, "txtInstanteFinal"));
        digita(achado(s, "txtInstanteFinal"), QStringLiteral("30"));
        digita(achado(s, "txtPassoTempo"), QStringLiteral("1"));
        revela(achado(s, "txtPassoTempoResultado"));
        digita(achado(s, "txtPassoTempoResultado"), QStringLiteral("10"));
        // One class of fine sand on the bed page: the page writes the
        // class's zero discharge at the boundary nodes as the class is stored.
        auto* classes = achado<QAbstractItemView>(s, "grdClassificacaoSedimento");
        revela(classes);
        clica(achado<QAbstractButton>(s, "btnInsereItem"));
        digitaCelula(classes, 1, QStringLiteral("0.2"));
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        digitaCelula(classes, 0, QStringLiteral("areia"));
        digitaCelula(classes, 2, QStringLiteral("2650"));
        digitaCelula(classes, 3, QStringLiteral("0.4"));
        digitaCelula(classes, 4, QStringLiteral("10"));
        // Back to the parameters, which stores the new class.
        revela(achado(s, "txtInstanteFinal"));
        EXPECT_EQ(consulta("SELECT CLSNOME || ' ' || CLSDIAMETROSEDIMENTO || ' ' || CLSPOROSIDADE FROM CLASSESEDIMENTO "
                           "WHERE MSDID = " +
                           msdid),
                  "areia 0.2 0.4")
            << caixas().toStdString();
        EXPECT_NE(consulta("SELECT COUNT(*) FROM VAZAOMODSED WHERE MSDID = " + msdid), "0")
            << "the class's boundary rows";
        clica(achado<QAbstractButton>(s, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 20000)) << caixas().toStdString();
        EXPECT_EQ(boxes, QStringList({"Os dados foram verificados e estão consistentes."}));
        EXPECT_EQ(consulta("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO"), "VE") << caixas().toStdString();
        boxes.clear();

        // The run: started from the run dialog, watched until the end page.
        onModal([&](QWidget* d) { clica(achado<QAbstractButton>(d, "btnComecaExecucao")); });
        clica(achado<QAbstractButton>(s, "btnExecuta"));
        EXPECT_EQ(pendingModalActions(), 0);
        auto* navegacao = achado<QStackedWidget>(s, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO"), "OK");
        const QString pasta = estudo + "Resultados/" + consulta("SELECT MSDDIRETORIO FROM MODELOSEDIMENTO");
        EXPECT_EQ(
            QDir(pasta).entryList({"MSD*.CDS"}, QDir::Files, QDir::Name),
            QStringList({"MSD00000000m000.CDS", "MSD00000010m000.CDS", "MSD00000020m000.CDS", "MSD00000030m000.CDS"}))
            << pasta.toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");

        // The results: the result page lists the four stored times.
        auto* tempos = achado<QTableWidget>(s, "vieResult");
        revela(tempos);
        ASSERT_EQ(tempos->rowCount(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tempos->item(i, 0)->text().toDouble(), 10.0 * i) << tempos->item(i, 0)->text().toStdString();
        boxes.clear();
        s->close();
    });
    menu("mnuSedimentosNaoCoesivos");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

TEST_F(ModelRoads, ParticleModelRunOnTheStoredTide)
{
    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmDriftan");
        QWidget* nav = achado(w, "navDriftan");
        // The mesh of a new model is asked for as the row is inserted.
        onModal([&](QWidget* d) {
            auto* lista = achado<QComboBox>(d, "cmbMalha");
            ASSERT_NE(lista, nullptr);
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Home);
            EXPECT_EQ(lista->currentText(), QStringLiteral("Baía"));
            clica(achado<QAbstractButton>(d, "btnAceitaMalha"));
        });
        if (!comDica(nav, QStringLiteral("Aceita")))
            clica(botaoDica(nav, QStringLiteral("Insere registro")));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(w);
        digita(achado(w, "txtTitulo"), QStringLiteral("Pluma na baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString mtlid = consulta("SELECT MTLID FROM MODELOLAGRANGEANO");
        ASSERT_FALSE(mtlid.isEmpty()) << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        auto* hidro = achado<QComboBox>(w, "cmbModelo");
        revela(hidro);
        hidro->setFocus();
        QTest::keyClick(hidro, Qt::Key_Home);
        EXPECT_EQ(hidro->currentText(), QStringLiteral("Maré na baía"));

        // One source in the middle of the bay, through the source dialog
        // (asked for just before the click: the window is modal itself).
        revela(achado(w, "btnInsereFonte"));
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgFonte");
            const std::pair<const char*, const char*> campos[] = {{"txtNumeroFonte", "1"},
                                                                  {"txtCoordXFonte", "10"},
                                                                  {"txtCoordYFonte", "5"},
                                                                  {"txtDimensaoXFonte", "1"},
                                                                  {"txtDimensaoYFonte", "1"},
                                                                  {"txtInstanteInicial", "0"},
                                                                  {"txtInstanteFinal", "30"},
                                                                  {"txtVazao", "0.01"},
                                                                  {"txtConcentracaoFonte", "1000"},
                                                                  {"txtNumeroParticulas", "10"},
                                                                  {"txtValorCondicionanteFonte", "0.001"}};
            for (const auto& [nome, valor] : campos) {
                QWidget* e = achado(d, nome);
                revela(e);
                digita(e, QString::fromLatin1(valor));
            }
            clica(achado<QAbstractButton>(d, "btnAceitaFonte"));
        });
        clica(achado<QAbstractButton>(w, "btnInsereFonte"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM FONTEDRIFTAN WHERE MTLID = " + mtlid), "1") << caixas().toStdString();
        volta(w);

        // The release over the tide's thirty seconds, a step of a second; a
        // cloud every ten seconds and the concentrations every twenty.
        revela(achado(w, "txtInstanteFinalSimulacao"));
        digita(achado(w, "txtInstInicialRegiao"), QStringLiteral("0"));
        digita(achado(w, "txtInstanteFinalSimulacao"), QStringLiteral("30"));
        digita(achado(w, "txtPassoTempo"), QStringLiteral("1"));
        revela(achado(w, "txtIntervalotempoImpressaoNuvem"));
        digita(achado(w, "txtIntervalotempoImpressaoNuvem"), QStringLiteral("10"));
        digita(achado(w, "txtTempoInicialNuvem"), QStringLiteral("0"));
        digita(achado(w, "txtpassoTempoConcentracao"), QStringLiteral("20"));
        digita(achado(w, "txtTempoInicialConcentracao"), QStringLiteral("0"));
        boxes.clear();
        clica(achado<QAbstractButton>(w, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 20000)) << caixas().toStdString();
        ASSERT_EQ(boxes.back(), QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO"), "VE") << caixas().toStdString();
        boxes.clear();

        // The run: started from the run dialog, watched until the end page.
        onModal([&](QWidget* d) { clica(achado<QAbstractButton>(d, "btnComecaExecucao")); });
        clica(achado<QAbstractButton>(w, "btnExecuta"));
        EXPECT_EQ(pendingModalActions(), 0);
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimExecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO"), "OK") << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        // The source released its particles, and the clouds hold them.
        const QString contagem = achado<QLabel>(w, "lblNumPartFim")->text();
        const QRegularExpressionMatch lancadas =
            QRegularExpression(QStringLiteral("Lançadas = (\\d+)")).match(contagem);
        ASSERT_TRUE(lancadas.hasMatch()) << contagem.toStdString();
        EXPECT_GT(lancadas.captured(1).toInt(), 0) << contagem.toStdString();
        const QString pastaNuvens = estudo + "Resultados/" + consulta("SELECT MTLDIRETORIO FROM MODELOLAGRANGEANO");
        for (const char* nome : {"NUV00000010m000.CDS", "NUV00000030m000.CDS"}) {
            corvane::ClientDataSet nuvem;
            nuvem.loadFromFile(pastaNuvens + "/" + nome);
            EXPECT_GT(nuvem.rowCount(), 0u) << nome;
        }
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");

        // The results: the cloud list of the result page, one a stored time.
        auto* nuvens = achado<QAbstractItemView>(w, "vieNuvem");
        revela(nuvens);
        ASSERT_NE(nuvens->model(), nullptr);
        EXPECT_EQ(nuvens->model()->rowCount(), 4);
        boxes.clear();
        w->close();
    });
    menu("mnuCadastroModeloLagrangeano");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

TEST_F(ModelRoads, EulerianTransportModelRunOnTheStoredTide)
{
    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmModelotransporte2dh");
        QWidget* nav = achado(w, "navTransp");
        // The mesh of a new model is asked for as the row is inserted.
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgMalha");
            auto* lista = achado<QComboBox>(d, "cmbMalha");
            ASSERT_NE(lista, nullptr);
            EXPECT_EQ(lista->currentText(), QStringLiteral("Baía"));
            clica(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        if (!comDica(nav, QStringLiteral("Aceita")))
            clica(botaoDica(nav, QStringLiteral("Insere registro")));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(w);
        // Named, over thirty seconds by steps of a second.
        const std::pair<const char*, QString> campos[] = {{"txtInstanteInicial", QStringLiteral("0")},
                                                          {"txtInstanteFinal", QStringLiteral("30")},
                                                          {"txtPassoTempo", QStringLiteral("1")}};
        for (const auto& [nome, valor] : campos) {
            QWidget* e = achado(w, nome);
            revela(e);
            digita(e, valor);
        }
        // The title last: an edit stores its text when the focus leaves it.
        digita(achado(w, "txtTitulo"), QStringLiteral("Traçador na baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString mt2id = consulta("SELECT MT2ID FROM MODELOTRANSPORTE2DH");
        ASSERT_FALSE(mt2id.isEmpty()) << caixas().toStdString();
        // Stored, the model is put on the tide's run, chosen by its title
        // among the runs of its mesh, the run's times beside it.
        auto* hidro = achado<QComboBox>(w, "cmbMDHID");
        revela(hidro);
        hidro->setFocus();
        QTest::keyClick(hidro, Qt::Key_Home);
        EXPECT_EQ(hidro->currentText(), QStringLiteral("Maré na baía"));
        auto* finalHidro = achado<QLineEdit>(w, "txtInstanteFinalKelvra");
        ASSERT_NE(finalHidro, nullptr);
        EXPECT_EQ(
            finalHidro->text(),
            QString::number(consulta("SELECT MDHTEMPOFINALSIMULACAO FROM MODELOHIDRODINAMICO").toDouble(), 'g', 15));
        // The station question of the new run: the tide's model has none to copy.
        boxes.clear();
        // Stored, the model shows its other pages: the results every ten
        // seconds, the tracer between 0 and 100.
        const std::pair<const char*, const char*> depois[] = {{"txtPassoTempoResultado", "10"},
                                                              {"txtTempoResultadoTemporal", "10"},
                                                              {"txtConcMinSal", "0"},
                                                              {"txtConcMaxSal", "100"}};
        for (const auto& [nome, valor] : depois) {
            QWidget* e = achado(w, nome);
            revela(e);
            digita(e, QString::fromLatin1(valor));
        }
        EXPECT_EQ(consulta("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH"), "NT") << caixas().toStdString();
        boxes.clear();

        // The check stores the edits first. It asks about the open
        // boundary, whose new rows all hold 0 where the tide may flow in;
        // the user goes on.
        answer({mrYes, mrYes});
        clica(achado<QAbstractButton>(w, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() >= 3; }, 20000)) << caixas().toStdString();
        EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("Os nós de Fronteira Aberta"))) << caixas().toStdString();
        EXPECT_EQ(
            boxes.value(1),
            QStringLiteral("Todos os nós da fronteira aberta estão com o valor limite igual a 0. Deseja Continuar?"));
        ASSERT_EQ(boxes.back(), QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH"), "VE") << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MDHID FROM MODELOTRANSPORTE2DH"), consulta("SELECT MDHID FROM MODELOHIDRODINAMICO"));
        boxes.clear();

        // The run: started from the run dialog, watched until the end page.
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgParamSolver");
            clica(achado<QAbstractButton>(d, "btnComecaExecucao"));
        });
        clica(achado<QAbstractButton>(w, "btnExecuta"));
        EXPECT_EQ(pendingModalActions(), 0);
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimExecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH"), "OK") << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        const QString pasta = estudo + "Resultados/" + consulta("SELECT MT2DIRETORIO FROM MODELOTRANSPORTE2DH");
        EXPECT_EQ(
            QDir(pasta).entryList({"CON*.CDS"}, QDir::Files, QDir::Name),
            QStringList({"CON00000000m000.CDS", "CON00000010m000.CDS", "CON00000020m000.CDS", "CON00000030m000.CDS"}))
            << pasta.toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");

        // The results: the result page lists the four stored times.
        auto* tempos = achado<QAbstractItemView>(w, "vieResult");
        revela(tempos);
        ASSERT_NE(tempos->model(), nullptr);
        ASSERT_EQ(tempos->model()->rowCount(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tempos->model()->index(i, 0).data().toString().toDouble(), 10.0 * i);
        boxes.clear();
        w->close();
    });
    menu("mnuCadastroModeloEuleriano");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

// The cohesive-sediment model (kind 20 of the transport window) from its
// main-menu entry: made on the tide's model, its bed region and the
// region's nodes typed on the bed page, verified and run on the stored
// hydrodynamic run, its four result times listed.
TEST_F(ModelRoads, CohesiveSedimentModelRunOnTheStoredTide)
{
    onModal([&](QWidget* w) {
        QWidget* nav = achado(w, "navTransp");
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgMalha");
            clica(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        if (!comDica(nav, QStringLiteral("Aceita")))
            clica(botaoDica(nav, QStringLiteral("Insere registro")));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(w);
        const std::pair<const char*, QString> campos[] = {{"txtInstanteInicial", QStringLiteral("0")},
                                                          {"txtInstanteFinal", QStringLiteral("30")},
                                                          {"txtPassoTempo", QStringLiteral("1")}};
        for (const auto& [nome, valor] : campos) {
            QWidget* e = achado(w, nome);
            revela(e);
            digita(e, valor);
        }
        digita(achado(w, "txtTitulo"), QStringLiteral("Lama na baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString mt2id = consulta("SELECT MT2ID FROM MODELOTRANSPORTE2DH");
        ASSERT_FALSE(mt2id.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MT2TIPOMODELO FROM MODELOTRANSPORTE2DH"), "20");
        // Stored, the model is put on the tide's run, chosen by its title.
        auto* hidro = achado<QComboBox>(w, "cmbMDHID");
        revela(hidro);
        hidro->setFocus();
        QTest::keyClick(hidro, Qt::Key_Home);
        EXPECT_EQ(hidro->currentText(), QStringLiteral("Maré na baía"));
        boxes.clear();
        for (const auto& [nome, valor] :
             std::initializer_list<std::pair<const char*, const char*>>{{"txtPassoTempoResultado", "10"},
                                                                        {"txtTempoResultadoTemporal", "10"},
                                                                        {"txtConcMinSal", "0"},
                                                                        {"txtConcMaxSal", "100"}}) {
            QWidget* e = achado(w, nome);
            revela(e);
            digita(e, QString::fromLatin1(valor));
        }
        // One bed region over every node.
        auto* regioes = achado<QAbstractItemView>(w, "grdRegiao");
        revela(regioes);
        clica(achado<QAbstractButton>(w, "btnInsereRegiao"));
        for (const auto& [coluna, valor] :
             std::initializer_list<std::pair<int, const char*>>{{1, "500"}, {2, "2"}, {3, "0.3"}, {0, "R1"}})
            digitaCelula(regioes, coluna, QString::fromLatin1(valor));
        auto* nos = achado<QAbstractItemView>(w, "grdNosRegiao");
        for (int n = 1; n <= 15; ++n) {
            clica(achado<QAbstractButton>(w, "btnInsereNosRegiao"));
            // The region's row is stored as the user leaves it for its nodes.
            if (n == 1) {
                EXPECT_EQ(consulta("SELECT RLTNOME || ' ' || RLTMASSAESPDEPOSICAO || ' ' || RLTTENSAOEROSAO FROM "
                                   "REGIAOLEITOBRISOL"),
                          "R1 500.0 0.3")
                    << caixas().toStdString();
            }
            digitaCelula(nos, 0, QString::number(n));
        }
        // Back to the parameters: the last node's row is stored as the user
        // leaves it.
        revela(achado(w, "txtInstanteFinal"));
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM NOSDAREGIAOLEITO"), "15") << caixas().toStdString();
        boxes.clear();
        answer({mrYes, mrYes, mrYes, mrYes});
        clica(achado<QAbstractButton>(w, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty() && boxes.back().startsWith("Os dados"); }, 20000))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH"), "VE") << caixas().toStdString();
        boxes.clear();
        onModal([&](QWidget* d) { clica(achado<QAbstractButton>(d, "btnComecaExecucao")); });
        clica(achado<QAbstractButton>(w, "btnExecuta"));
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimExecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH"), "OK") << caixas().toStdString();
        const QString pasta = estudo + "Resultados/" + consulta("SELECT MT2DIRETORIO FROM MODELOTRANSPORTE2DH");
        EXPECT_EQ(QDir(pasta).entryList({"CON*.CDS"}, QDir::Files, QDir::Name).size(), 4) << pasta.toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        auto* tempos = achado<QAbstractItemView>(w, "vieResult");
        revela(tempos);
        ASSERT_NE(tempos->model(), nullptr);
        EXPECT_EQ(tempos->model()->rowCount(), 4);
        boxes.clear();
        w->close();
    });
    menu("Coesivos1");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

} // namespace

namespace {

// A transport model on a hydrodynamic model coupled to a 1D river, each made
// in its own window: the river's 1D hydrodynamic model on a stored 1D mesh,
// the bay's hydrodynamic model with its coupling to the river at a land
// side, then the transport model put on the bay's model, which takes its
// coupling to the river and shows it on its 1D coupling sheet.
class CoupledRoad : public UserRoad {
protected:
    static void volta(QWidget* w)
    {
        w->activateWindow();
        QApplication::processEvents();
    }
    void SetUp() override
    {
        UserRoad::SetUp();
        criaEstudo();
        ASSERT_FALSE(HasFatalFailure());
        criaMalha();
        ASSERT_FALSE(HasFatalFailure());
        // The river as the 1D mesh window leaves it: three sections, open at
        // its mouth.
        exec(base,
             "INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID, M1DFOIVERIFICADA, M1DCONSTANTEDAGRAVIDADE, "
             "M1DMASSAESPECIFICAAGUA, M1DLATITUDE, M1DLONGITUDE, M1DALTITUDE) VALUES (10, 'Rio', " +
                 estid + ", -1, 9.81, 1025, -23, -43, 0)");
        exec(base, QStringLiteral("INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (10, 'TRECHO', 10)"));
        for (int i = 0; i <= 2; ++i)
            exec(base, QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO, "
                                      "SE1MARGEMDIRX, SE1MARGEMDIRY, SE1MARGEMESQX, SE1MARGEMESQY) VALUES (%1, 10, "
                                      "'S%1', %2, %3, %2, 0, %2, 10)")
                           .arg(i + 1)
                           .arg(100.0 * i)
                           .arg(i == 0   ? 1
                                : i == 2 ? 6
                                         : 2));
        boxes.clear();
    }
};

TEST_F(CoupledRoad, ATransportModelOnTheBaysRunTakesItsCouplingToTheRiver)
{
    // The river's model, open to the 2DH model at its mouth.
    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmKelvra1D");
        QWidget* nav = achado(w, "navKelvra1D");
        onModal([&](QWidget* d) {
            auto* lista = achado<QComboBox>(d, "cmbMalha");
            ASSERT_NE(lista, nullptr);
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Home);
            EXPECT_EQ(lista->currentText(), QStringLiteral("Rio"));
            clica(achado<QAbstractButton>(d, "btnAceitaMalha"));
        });
        clica(botaoDica(nav, QStringLiteral("Insere registro")));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(w);
        digita(achado(w, "txtTitulo"), QStringLiteral("Rio"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        QAbstractButton* acoplada = comTexto(achado(w, "rgrTipoFronteiraAberta"), "Acoplamento com Modelo 2DH");
        ASSERT_NE(acoplada, nullptr);
        revela(acoplada);
        // A click on its caption (short: the button spans the group).
        QTest::mouseClick(acoplada, Qt::LeftButton, {}, QPoint(acoplada->height(), acoplada->height() / 2));
        QApplication::processEvents();
        // Closed, the window stores the edit.
        w->close();
    });
    menu("mnuCadastroModeloHidrodinamico1d");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT MH1TIPOFRONTABERTA FROM KELVRA1D"), "6") << caixas().toStdString();
    const QString mh1id = consulta("SELECT MH1ID FROM KELVRA1D");
    ASSERT_FALSE(mh1id.isEmpty());
    boxes.clear();

    // The bay's model, coupled to the river at the middle node of a land side.
    const QString meio = noDoRioNaBaia();
    ASSERT_FALSE(meio.isEmpty());
    onModal([&](QWidget* h) {
        ASSERT_FALSE(insereModeloNaBaia(h).isEmpty()) << caixas().toStdString();
        acoplaAoRio(h, meio);
        EXPECT_EQ(consulta("SELECT MH1ID || ' ' || NOCENTRAL FROM ACOPLAMENTO1D"), mh1id + " " + meio)
            << caixas().toStdString();
        h->close();
    });
    menu("mnuCadastroModeloHidrodinamico");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    boxes.clear();

    // The transport model, made after the coupling, put on the bay's model.
    onModal([&](QWidget* w) {
        QWidget* nav = achado(w, "navTransp");
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgMalha");
            clica(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        if (!comDica(nav, QStringLiteral("Aceita")))
            clica(botaoDica(nav, QStringLiteral("Insere registro")));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(w);
        digita(achado(w, "txtTitulo"), QStringLiteral("Traçador na baía e no rio"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString mt2id = consulta("SELECT MT2ID FROM MODELOTRANSPORTE2DH");
        ASSERT_FALSE(mt2id.isEmpty()) << caixas().toStdString();
        auto* folhas = achado<QTabWidget>(w, "bokDados");
        ASSERT_NE(folhas, nullptr);
        QWidget* acoplamento = achado(w, "tabAcoplamento1D");
        EXPECT_FALSE(folhas->isTabEnabled(folhas->indexOf(acoplamento))) << "no run, no coupling yet";
        auto* hidro = achado<QComboBox>(w, "cmbMDHID");
        revela(hidro);
        hidro->setFocus();
        QTest::keyClick(hidro, Qt::Key_Home);
        EXPECT_EQ(hidro->currentText(), QStringLiteral("Maré na baía"));
        EXPECT_EQ(consulta("SELECT MH1ID FROM ACOPLAMENTOMT1D WHERE MT2ID = " + mt2id), mh1id)
            << caixas().toStdString();
        EXPECT_TRUE(folhas->isTabEnabled(folhas->indexOf(acoplamento)));
        auto* grade = achado<QAbstractItemView>(w, "grdAcoplamento1D");
        revela(grade);
        ASSERT_NE(grade->model(), nullptr);
        ASSERT_EQ(grade->model()->rowCount(), 1);
        EXPECT_EQ(grade->model()->index(0, 0).data().toString(), QStringLiteral("Rio"));
        boxes.clear();
        w->close();
    });
    menu("mnuCadastroModeloEuleriano");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    // Closed, the window stored the model on the bay's run.
    EXPECT_EQ(consulta("SELECT MDHID FROM MODELOTRANSPORTE2DH"), consulta("SELECT MDHID FROM MODELOHIDRODINAMICO"));
}

} // namespace

namespace {

// The 1D road, after the new user's study: a verified 1D channel stored as
// the 1D mesh window leaves it (2 km, 21 sections 10 m wide, bed slope
// 1e-4, open at its first section, fed at its last), then a 1D
// hydrodynamic model made on it from the main menu, its inputs typed in the
// window's grids and dialogs, verified and run there on the real engine, and
// its results opened from the window. The tracer model on that run goes on
// to its results as a user reads them: the time list, a one-time table, the
// station and section series written for the graph program and plotted, and
// an isoline map in the map program.
class OneDRoad : public UserRoad {
protected:
    static void volta(QWidget* w)
    {
        w->activateWindow();
        QApplication::processEvents();
    }
    void SetUp() override
    {
        UserRoad::SetUp();
        criaEstudo();
        ASSERT_FALSE(HasFatalFailure());
        exec(base,
             "INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID, M1DFOIVERIFICADA, M1DCONSTANTEDAGRAVIDADE, "
             "M1DMASSAESPECIFICAAGUA, M1DLATITUDE, M1DLONGITUDE, M1DALTITUDE) VALUES (10, 'Canal', " +
                 estid + ", -1, 9.81, 1025, -23, -43, 0)");
        exec(base, QStringLiteral("INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (10, 'TRECHO', 10)"));
        for (int i = 0; i <= 20; ++i) {
            const int id = i + 1;
            const int tipo = i == 0 ? 1 : i == 20 ? 6 : 2;
            exec(base, QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO, "
                                      "SE1MARGEMDIRX, SE1MARGEMDIRY, SE1MARGEMESQX, SE1MARGEMESQY) VALUES (%1, 10, "
                                      "'S%1', %2, %3, %2, 0, %2, 10)")
                           .arg(id)
                           .arg(100.0 * i)
                           .arg(tipo));
            for (double d : {0.0, 5.0, 10.0})
                exec(base, QStringLiteral("INSERT INTO PERFILSECAO1D (SE1ID, PS1DISTANCIA, PS1PROFUNDIDADE, "
                                          "PS1RUGOSIDADE) VALUES (%1, %2, %3, 0.05)")
                               .arg(id)
                               .arg(d)
                               .arg(1e-2 * i));
            if (i > 0)
                exec(base, QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (%1, "
                                          "%2, 10, 10)")
                               .arg(id - 1)
                               .arg(id));
        }
    }
    // The 1D hydrodynamic model made in its open window `w` from the insert
    // on, its inputs typed, verified and run to its end page and back: two
    // hours at a constant level at the open end, or (`serie`) a day under
    // the tide of a series of levels every 600 s imported from a file.
    void rodaHidro1D(QWidget* w, bool serie = false)
    {
        EXPECT_EQ(w->objectName(), "frmKelvra1D");
        QWidget* nav = achado(w, "navKelvra1D");
        // The mesh of a new model is asked for as the row is inserted.
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgSelecionaMalha");
            auto* lista = achado<QComboBox>(d, "cmbMalha");
            ASSERT_NE(lista, nullptr);
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Home);
            EXPECT_EQ(lista->currentText(), QStringLiteral("Canal"));
            clica(achado<QAbstractButton>(d, "btnAceitaMalha"));
        });
        clica(botaoDica(nav, QStringLiteral("Insere registro")));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(w);
        digita(achado(w, "txtTitulo"), QStringLiteral("Canal"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        mh1id = consulta("SELECT MH1ID FROM KELVRA1D");
        ASSERT_FALSE(mh1id.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM CONDINICPRADUN WHERE MH1ID = " + mh1id), "21");
        EXPECT_EQ(consulta("SELECT SE1ID FROM FRONTMONTANTEPRADUN WHERE MH1ID = " + mh1id), "21");
        EXPECT_EQ(consulta("SELECT SE1ID FROM FRONTABERTAPRADUN WHERE MH1ID = " + mh1id), "1");
        boxes.clear();

        // Two hours in steps of a minute, the sections every half hour; a
        // day under the series, the sections every six hours.
        revela(achado(w, "txtTempoFinal"));
        digita(achado(w, "txtTempoFinal"), serie ? QStringLiteral("86400") : QStringLiteral("7200"));
        digita(achado(w, "txtPassoTempo"), QStringLiteral("60"));
        revela(achado(w, "txtIntTempoResult"));
        const QString intervalo = serie ? QStringLiteral("21600") : QStringLiteral("1800");
        digita(achado(w, "txtIntTempoResult"), intervalo);
        digita(achado(w, "txtIntTempoResultTemp"), intervalo);

        // The still water at the channel's normal depth, through the bulk
        // edit of the initial condition.
        revela(achado(w, "btnEditaCondicaoInicial"));
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgEditaCondicaoInicial");
            digita(achado(d, "txtElevacao"), QStringLiteral("3.41"));
            auto* botoes = d->findChild<QDialogButtonBox*>();
            ASSERT_NE(botoes, nullptr);
            clica(botoes->button(QDialogButtonBox::Ok));
        });
        clica(achado<QAbstractButton>(w, "btnEditaCondicaoInicial"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM CONDINICPRADUN WHERE CIHELEVACAO = 3.41 AND MH1ID = " + mh1id), "21")
            << caixas().toStdString();
        volta(w);

        // The mean level at the open end, 20 m³/s entering upstream.
        auto* aberta = achado<QAbstractItemView>(w, "grdFrontAberta");
        revela(aberta);
        digitaCelula(aberta, 1, QStringLiteral("3.3103"));
        deixaLinha(aberta);
        auto* montante = achado<QAbstractItemView>(w, "grdMontante");
        revela(montante);
        digitaCelula(montante, 2, QStringLiteral("-20"));
        // Back to the times: the upstream row is stored as the user leaves it.
        revela(achado(w, "txtTempoFinal"));
        EXPECT_EQ(consulta("SELECT FTAELEVACAO FROM FRONTABERTAPRADUN WHERE MH1ID = " + mh1id), "3.3103");
        EXPECT_EQ(consulta("SELECT FTMVAZAO FROM FRONTMONTANTEPRADUN WHERE MH1ID = " + mh1id), "-20.0")
            << caixas().toStdString();
        boxes.clear();
        if (serie) {
            importaMare(w);
            ASSERT_FALSE(HasFatalFailure());
        }

        clica(achado<QAbstractButton>(w, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 20000)) << caixas().toStdString();
        EXPECT_EQ(boxes.back(), QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D"), "VE") << caixas().toStdString();
        // Stored again, the model has its own result folder.
        EXPECT_EQ(consulta("SELECT PRADUNIRETORIO FROM KELVRA1D"), "PRADUN" + mh1id);
        EXPECT_EQ(consulta("SELECT MH1TEMPOFINAL || ' ' || MH1PASSOTEMPO || ' ' || MH1INTTEMPORESULT FROM KELVRA1D"),
                  serie ? "86400.0 60.0 21600.0" : "7200.0 60.0 1800.0");
        if (serie) {
            EXPECT_EQ(consulta("SELECT MH1TIPOFRONTABERTA || ' ' || MH1INTTEMPOFRONTABERTA FROM KELVRA1D"), "3 600.0");
        }
        boxes.clear();

        // The run: started from the run dialog, watched until the end page.
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgExecuta");
            clica(achado<QAbstractButton>(d, "btnComecaExecucao"));
        });
        clica(achado<QAbstractButton>(w, "btnExecuta"));
        EXPECT_EQ(pendingModalActions(), 0);
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D"), "OK");
        const QString pasta = estudo + "Resultados/PRADUN" + mh1id;
        EXPECT_EQ(QDir(pasta).entryList({"M1D*.CDS"}, QDir::Files, QDir::Name).size(), 5) << pasta.toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");
    }
    // The open end under a tide given as a series: the kind chosen, the
    // series' interval typed and its 145 levels (a day every 600 s, about
    // the mean level typed in the grid) imported from a file.
    void importaMare(QWidget* w)
    {
        auto* tipo = achado(w, "rgrTipoFronteiraAberta");
        revela(tipo);
        // A radio button takes the click on its mark or its label.
        QAbstractButton* porSerie = comTexto(tipo, QStringLiteral("Valores dados ou importados de arquivo"));
        ASSERT_NE(porSerie, nullptr);
        QTest::mouseClick(porSerie, Qt::LeftButton, {}, QPoint(8, porSerie->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(porSerie->isChecked());
        revela(achado(w, "txtIntervaloAberta"));
        digita(achado(w, "txtIntervaloAberta"), QStringLiteral("600"));
        const QString arquivo = estudo + "Planilhas/mare.txt";
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
            QTextStream out(&f);
            out << "# tempo (s), nivel (m)\n";
            for (int k = 0; k <= 144; ++k)
                out << 600 * k << ' ' << QString::number(0.3 * std::sin(2 * M_PI * 600 * k / 44712.0), 'f', 4) << '\n';
        }
        TFileDialogZv::setHook([arquivo](TFileDialogZv& d) {
            d.setFileName(arquivo);
            return true;
        });
        clica(achado<QAbstractButton>(w, "btnImportaSerieAberta"));
        TFileDialogZv::setHook({});
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT COUNT(*) || ' ' || MAX(EFAPASSOTEMPO) FROM ELEVFRONTABERTAVARIAVELPRADUN WHERE "
                           "MH1ID = " +
                           mh1id),
                  "145 145");
        boxes.clear();
    }
    // The tracer's value at section `nome` in the spatial result
    // `arquivo`, as the run wrote it.
    static double concentracao(const QString& arquivo, const QString& nome)
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(arquivo);
        const int secao = ds.fieldIndex(QStringLiteral("SECAO")), conc = ds.fieldIndex(QStringLiteral("CONC"));
        for (std::size_t i = 0; i < ds.rowCount(); ++i)
            if (ds.stringAt(i, secao).trimmed() == nome)
                return ds.floatAt(i, conc);
        ADD_FAILURE() << "no row of " << nome.toStdString() << " in " << arquivo.toStdString();
        return -1;
    }
    // The lines of the text file `arquivo`, without the empty ones.
    static QStringList linhas(const QString& arquivo)
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The graph dialog opened by `botao`, the exchange file `arquivo` typed
    // there and the graph called.
    void grafico(QWidget* w, const char* botao, const QString& arquivo)
    {
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgGrapherPerfil");
            digita(achado(d, "txtArquivoPerfil"), arquivo);
            clica(achado<QAbstractButton>(d, "btnChamaGrapher"));
        });
        clica(achado<QAbstractButton>(w, botao));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        boxes.clear();
    }
    // After the tracer run in window `w`: the result list, the one-time
    // table, the station and section series written for their graphs and
    // plotted, and an isoline map, each checked against the files the run
    // wrote in `pasta` (the spatial results `espaciais` in time order).
    void leResultados(QWidget* w, const QString& pasta, const QStringList& espaciais)
    {
        // The result list: the five stored times, every half hour.
        auto* tempos = achado<QAbstractItemView>(w, "vieResult");
        revela(tempos);
        ASSERT_NE(tempos->model(), nullptr);
        ASSERT_EQ(tempos->model()->rowCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(tempos->model()->index(i, 0).data().toString().toDouble(), 1800.0 * i)
                << tempos->model()->index(i, 0).data().toString().toStdString();

        // The last time as a table of its sections in the result window.
        QTest::mouseClick(tempos->viewport(), Qt::LeftButton, {},
                          tempos->visualRect(tempos->model()->index(4, 0)).center());
        clica(achado<QAbstractButton>(w, "btnVeResult"));
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        TfrmResultado* r = TfrmResultado::Instancia();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
        QAbstractItemModel* tabela = r->modelo();
        ASSERT_EQ(tabela->rowCount(), 21) << "one row a section";
        // Every section's value as the spatial file holds it (the window
        // shows five significant digits).
        int colConc = -1, colSecao = -1;
        for (int c = 0; c < tabela->columnCount(); ++c) {
            const QString nome = tabela->headerData(c, Qt::Horizontal).toString();
            colConc = nome == QStringLiteral("Concentração (mg/L)") ? c : colConc;
            colSecao = nome == QStringLiteral("Seção") ? c : colSecao;
        }
        ASSERT_GE(colConc, 0);
        ASSERT_GE(colSecao, 0);
        for (int i = 0; i < 21; ++i) {
            const QString nome = tabela->index(i, colSecao).data().toString().trimmed();
            const double c = concentracao(QDir(pasta).filePath(espaciais.back()), nome);
            EXPECT_NEAR(tabela->index(i, colConc).data().toString().toDouble(), c, 1e-4 * std::abs(c) + 1e-12)
                << nome.toStdString();
        }
        r->hide();
        boxes.clear();

        // The graphs the graph program shows (an earlier road of the
        // session may have left some).
        const auto graficos = [] {
            int n = 0;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* g = dynamic_cast<corvane::GraphViewer*>(t); g && g->isVisible())
                    n += g->pages()->count();
            return n;
        };
        const int graficosAntes = graficos();

        // The station's series for its graph: a line a stored record, the
        // station file's concentrations, and the graph program shows it.
        const QString estacao = estudo + "Planilhas/estacao.txt";
        auto* estacoes = achado<QAbstractItemView>(w, "grdEstacao");
        revela(estacoes);
        QTest::mouseClick(estacoes->viewport(), Qt::LeftButton, {},
                          estacoes->visualRect(estacoes->model()->index(0, 0)).center());
        grafico(w, "btnGrapherPerfil", estacao);
        corvane::ClientDataSet serie;
        serie.loadFromFile(QDir(pasta).filePath(NomeArquivoSerieEstacao(QStringLiteral("E1Q"), 1)));
        const QStringList e = linhas(estacao);
        ASSERT_EQ(e.size(), static_cast<int>(serie.rowCount()) + 1) << estacao.toStdString();
        EXPECT_TRUE(e[0].startsWith(QStringLiteral("Seg,Hora,dias,Data&Hora,CONC_EST"))) << e[0].toStdString();
        const int tempo = serie.fieldIndex(QStringLiteral("TEMPO")), conc = serie.fieldIndex(QStringLiteral("CONC"));
        bool chegou = false;
        for (std::size_t k = 0; k < serie.rowCount(); ++k) {
            const QStringList v = e[static_cast<int>(k) + 1].split(',');
            ASSERT_GE(v.size(), 5) << e[static_cast<int>(k) + 1].toStdString();
            EXPECT_NEAR(v[0].toDouble(), serie.floatAt(k, tempo) / 1000, 1e-6);
            EXPECT_NEAR(v[4].toDouble(), serie.floatAt(k, conc), 1e-6) << "record " << k;
            chegou = chegou || serie.floatAt(k, conc) > 0;
        }
        EXPECT_TRUE(chegou) << "the station saw the tracer";
        EXPECT_EQ(graficos(), graficosAntes + 1) << "the graph program shows the station's graph";

        // The middle section's series: a line a stored time, the values of
        // the spatial results.
        const QString secao = estudo + "Planilhas/secao.txt";
        auto* secoes = achado<QComboBox>(w, "cmbSecao");
        revela(secoes);
        secoes->setFocus();
        digita(secoes, QStringLiteral("S11"));
        ASSERT_EQ(secoes->currentText(), QStringLiteral("S11"));
        grafico(w, "btnVeGraficoSerieSecao", secao);
        const QStringList s = linhas(secao);
        ASSERT_EQ(s.size(), 6) << secao.toStdString();
        EXPECT_TRUE(s[0].startsWith(QStringLiteral("Seg,Hora,dias,Data&Hora,CONCENTRACAO_S11"))) << s[0].toStdString();
        for (int k = 0; k < 5; ++k) {
            const QStringList v = s[k + 1].split(',');
            ASSERT_GE(v.size(), 5) << s[k + 1].toStdString();
            EXPECT_EQ(v[0].toDouble(), 1800.0 * k);
            EXPECT_NEAR(v[4].toDouble(), concentracao(QDir(pasta).filePath(espaciais[k]), QStringLiteral("S11")), 1e-6)
                << "time " << k;
        }
        EXPECT_EQ(graficos(), graficosAntes + 2) << "the section's graph follows";
        // The new graph is the page shown, in front, not behind the
        // station's graph.
        {
            auto* programa = dynamic_cast<corvane::GraphViewer*>(QApplication::activeWindow());
            ASSERT_NE(programa, nullptr) << "the graph program is not in front";
            EXPECT_GE(programa->pages()->count(), 2);
            EXPECT_EQ(programa->pages()->currentIndex(), programa->pages()->count() - 1)
                << "the section's graph opened behind "
                << programa->pages()->tabText(programa->pages()->currentIndex()).toStdString();
        }

        // An isoline map of the last time in the map program: a new map
        // beside those an earlier road of the session left open.
        const auto visor = [] {
            corvane::MapViewer* m = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<corvane::MapViewer*>(t); v && v->isVisible())
                    m = v;
            return m;
        };
        const int antes = visor() ? visor()->pageCount() : 0;
        if (antes > 0)
            answer({mrNo});
        revela(tempos);
        QTest::mouseClick(tempos->viewport(), Qt::LeftButton, {},
                          tempos->visualRect(tempos->model()->index(4, 0)).center());
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Saída para o Surfer"));
            clica(achado<QAbstractButton>(d, "btnChamaSurfer"));
        });
        clica(achado<QAbstractButton>(w, "btnsurferConcentracao"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(boxes.size(), antes > 0 ? 1 : 0) << caixas().toStdString();
        corvane::MapViewer* mapas = visor();
        ASSERT_NE(mapas, nullptr) << "no map window on the screen";
        ASSERT_EQ(mapas->pageCount(), antes + 1);
        // The new map holds the tracer's isolines.
        int isolinhas = 0;
        for (const auto& forma : mapas->page(antes)->document()->Shapes)
            if (auto quadro = std::dynamic_pointer_cast<corvane::MapFrame>(forma))
                for (const auto& camada : quadro->Overlays)
                    isolinhas += std::dynamic_pointer_cast<corvane::ContourLayer>(camada) != nullptr;
        EXPECT_EQ(isolinhas, 1);
        boxes.clear();
    }
    QString mh1id;
};

TEST_F(OneDRoad, OneDHydrodynamicModelRunOnTheChannel)
{
    onModal([&](QWidget* w) {
        rodaHidro1D(w);
        ASSERT_FALSE(HasFatalFailure());

        // The results: the five stored times listed, the last one shown as
        // a table of its sections in the result window.
        auto* tempos = achado<QAbstractItemView>(w, "vieResultados");
        revela(tempos);
        ASSERT_EQ(tempos->model()->rowCount(), 5);
        tempos->setCurrentIndex(tempos->model()->index(4, 0));
        clica(achado<QAbstractButton>(w, "btnVeResult"));
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        TfrmResultado* r = TfrmResultado::Instancia();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->modelo()->rowCount(), 21) << "one row a section";
        r->hide();
        boxes.clear();
        w->close();
    });
    menu("mnuCadastroModeloHidrodinamico1d");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

// A day under the tide at the open end, the levels given as a series; then
// the mesh edited under the model in the 1D mesh window: "Edita" resets the
// model's results, and a section inserted removes the model with its
// series, each after the window's question.
TEST_F(OneDRoad, TideSeriesRunThenAMeshEditRemovesTheModel)
{
    onModal([&](QWidget* w) {
        rodaHidro1D(w, true);
        ASSERT_FALSE(HasFatalFailure());
        // The series' day at the open end: the level there follows it.
        const QString pasta = estudo + "Resultados/PRADUN" + mh1id;
        corvane::ClientDataSet ds;
        ds.loadFromFile(QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Hidro1D, 21600)));
        const int nivel = ds.fieldIndex(QStringLiteral("ELEVACAO"));
        ASSERT_GE(nivel, 0);
        ASSERT_EQ(ds.rowCount(), 21u);
        EXPECT_NEAR(ds.floatAt(0, nivel), 3.3103 + 0.3 * std::sin(2 * M_PI * 21600 / 44712.0), 1e-3)
            << "the open end's level at 6 h";
        w->close();
    });
    menu("mnuCadastroModeloHidrodinamico1d");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    ASSERT_EQ(consulta("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D"), "OK") << caixas().toStdString();
    boxes.clear();

    answer({mrYes, mrYes});
    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmMalha1D");
        auto* insere = achado<QAbstractButton>(w, "btnInsereSecao");
        revela(insere);
        EXPECT_FALSE(insere->isEnabled()) << "the geometry of a mesh whose model has results is read only";
        const QString modelo = consulta("SELECT MH1TITULO FROM KELVRA1D");
        clica(botaoDica(achado(w, "navMalha1D"), QStringLiteral("Edita")));
        EXPECT_EQ(consulta("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D"), "NT") << caixas().toStdString();
        clica(insere);
        EXPECT_EQ(boxes, (QStringList{"Para editar esta malha, serão removidos todos os resultados dos modelos "
                                      "hidrodinâmicos 1D associados a ela. Confirma?\nModelos: " +
                                          modelo + " (hidrodinâmico 1D).",
                                      "Para inserir uma seção, serão removidos todos os modelos hidrodinâmicos 1D "
                                      "associados a esta malha. Confirma?\nModelos: " +
                                          modelo + " (hidrodinâmico 1D)."}));
        auto* secoes = achado<QAbstractItemView>(w, "grdSecao");
        digitaCelula(secoes, 0, QStringLiteral("S22"));
        w->close();
    });
    menu("mnuCadastroMalha1D");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    EXPECT_EQ(boxes.size(), 2) << caixas().toStdString();
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM KELVRA1D"), "0");
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM ELEVFRONTABERTAVARIAVELPRADUN"), "0");
    EXPECT_EQ(consulta("SELECT COUNT(*) || ' ' || M1DFOIVERIFICADA FROM SECAO1D S JOIN MALHA1D M ON "
                       "M.M1DID = S.M1DID"),
              "22 0")
        << "the new section leaves the network to be verified";
}

// The channel's map, asked for from the mesh window's "Surfer..." as a user
// asks for it, comes in front of the mesh window, which stays modal: the map
// is the active window and takes the user's clicks (its menu opens), and the
// mesh window takes them too while the map is open (its "Surfer..." opens
// the map dialog again, and the second map is the page shown). Clicks go through the window system, where a window
// that a modal window blocks drops them.
TEST_F(OneDRoad, TheMeshMapComesInFrontOfTheMeshWindowAndBothTakeClicks)
{
    const auto clicaNaJanela = [](QWidget* alvo, QPoint ponto) {
        QWidget* janela = alvo->window();
        QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, alvo->mapTo(janela, ponto));
        QApplication::processEvents();
    };
    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmMalha1D");
        auto* surfer = achado<QAbstractButton>(w, "btnSurfer");
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgSurferMalha1D");
            clica(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        clica(surfer);
        EXPECT_EQ(pendingModalActions(), 0);
        corvane::MapViewer* mapa = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<corvane::MapViewer*>(t); v && v->isVisible())
                mapa = v;
        ASSERT_NE(mapa, nullptr) << "no map window on the screen; " << caixas().toStdString();
        EXPECT_EQ(mapa->pageCount(), 1);
        EXPECT_TRUE(QTest::qWaitFor([mapa] { return QApplication::activeWindow() == mapa; }, 5000))
            << "the map is not in front: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
        EXPECT_EQ(QApplication::activeModalWidget(), w) << "the mesh window stays modal";

        // The map's menu opens at a click on its bar.
        QMenuBar* barra = mapa->menuBar();
        ASSERT_FALSE(barra->actions().isEmpty());
        clicaNaJanela(barra, barra->actionGeometry(barra->actions().first()).center());
        QWidget* menu = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                menu = QApplication::activePopupWidget();
                return menu != nullptr;
            },
            5000))
            << "the map's menu takes no click";
        if (menu)
            menu->close();
        QApplication::processEvents();

        // The mesh window still takes a click: "Surfer..." opens its dialog,
        // and the second map is the page shown.
        QString aberto;
        onModal([&](QWidget* d) {
            aberto = d->objectName();
            clica(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        clicaNaJanela(surfer, surfer->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !aberto.isEmpty(); }, 5000)) << "the mesh window takes no click";
        EXPECT_EQ(aberto, "dlgSurferMalha1D");
        EXPECT_EQ(mapa->pageCount(), 2) << caixas().toStdString();
        auto* paginas = mapa->findChild<QTabWidget*>();
        ASSERT_NE(paginas, nullptr);
        EXPECT_EQ(paginas->currentIndex(), 1) << "the new map opened behind the first";
        EXPECT_TRUE(QTest::qWaitFor([mapa] { return QApplication::activeWindow() == mapa; }, 5000));
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        mapa->hide();
        w->close();
    });
    menu("mnuCadastroMalha1D");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

TEST_F(OneDRoad, TracerModelRunOnTheChannelsHydrodynamics)
{
    onModal([&](QWidget* w) {
        rodaHidro1D(w);
        w->close();
    });
    menu("mnuCadastroModeloHidrodinamico1d");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(consulta("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D"), "OK") << caixas().toStdString();
    boxes.clear();

    onModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmModTransporte1D");
        QWidget* nav = achado(w, "navSORVEL");
        onModal([&](QWidget* d) {
            auto* lista = achado<QComboBox>(d, "cmbMalha");
            ASSERT_NE(lista, nullptr);
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Home);
            EXPECT_EQ(lista->currentText(), QStringLiteral("Canal"));
            clica(achado<QAbstractButton>(d, "btnAceitaMalha"));
        });
        clica(botaoDica(nav, QStringLiteral("Insere registro")));
        ASSERT_EQ(pendingModalActions(), 0);
        volta(w);
        digita(achado(w, "txtTitulo"), QStringLiteral("Traçador"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        const QString mt1id = consulta("SELECT MT1ID FROM MODTRANSP1D");
        ASSERT_FALSE(mt1id.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM CONDICAOINICIALSORVEL WHERE MT1ID = " + mt1id), "21");
        // The window has no page for the tracer's bounds yet: its upper
        // bound as that page stores it.
        exec(base, "UPDATE MODTRANSP1D SET MT1VALORMAXCONC = 1 WHERE MT1ID = " + mt1id);
        // A tracer in the whole channel at the start, through the bulk edit
        // of the initial condition.
        revela(achado(w, "btnEditaCondicaoInicial"));
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgEdicaoSecoes1D");
            digita(achado(d, "txtValor"), QStringLiteral("0.8"));
            clica(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        clica(achado<QAbstractButton>(w, "btnEditaCondicaoInicial"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM CONDICAOINICIALSORVEL WHERE CI1CONC = 0.8 AND MT1ID = " + mt1id), "21")
            << caixas().toStdString();
        volta(w);
        // A station on the middle section, its section chosen in the grid.
        revela(achado(w, "btnInsereEstacao"));
        clica(achado<QAbstractButton>(w, "btnInsereEstacao"));
        auto* estacoes = achado<QAbstractItemView>(w, "grdEstacao");
        digitaCelula(estacoes, 1, QStringLiteral("S11"));
        deixaLinha(estacoes);
        // On the channel's hydrodynamics, two hours in steps of a minute,
        // the sections every half hour.
        auto* hidro = achado<QComboBox>(w, "cmbMDHID");
        revela(hidro);
        hidro->setFocus();
        QTest::keyClick(hidro, Qt::Key_Home);
        EXPECT_EQ(hidro->currentText(), QStringLiteral("Canal"));
        for (const auto& [nome, valor] : {std::pair{"txtTempoFinal", "7200"},
                                          {"txtPassoTempo", "60"},
                                          {"txtIntEspacial", "1800"},
                                          {"txtIntTemporal", "1800"}}) {
            revela(achado(w, nome));
            digita(achado(w, nome), QString::fromLatin1(valor));
        }
        boxes.clear();

        clica(achado<QAbstractButton>(w, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 20000)) << caixas().toStdString();
        EXPECT_EQ(boxes, QStringList({"Os dados foram verificados e estão consistentes."}));
        EXPECT_EQ(consulta("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D"), "VE") << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT EQ1NUMERO || ' ' || SE1ID FROM ESTACAOSORVEL WHERE MT1ID = " + mt1id), "1 11");
        // The verification stored the typed times.
        EXPECT_EQ(consulta("SELECT MH1ID || ' ' || MT1TEMPOFINAL || ' ' || MT1INTERVALOTEMPO FROM MODTRANSP1D"),
                  consulta("SELECT MH1ID FROM KELVRA1D") + " 7200.0 60.0")
            << caixas().toStdString();
        boxes.clear();

        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgParamSolver");
            clica(achado<QAbstractButton>(d, "BitBtnZv1"));
        });
        clica(achado<QAbstractButton>(w, "btnExecuta"));
        EXPECT_EQ(pendingModalActions(), 0);
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D"), "OK");
        const QString pasta = estudo + "Resultados/" + consulta("SELECT MT1DIRETORIO FROM MODTRANSP1D");
        const QStringList espaciais = QDir(pasta).entryList({"MQU*.CDS"}, QDir::Files, QDir::Name);
        EXPECT_EQ(espaciais.size(), 5) << pasta.toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");
        boxes.clear();
        ASSERT_EQ(espaciais.size(), 5);
        leResultados(w, pasta, espaciais);
        w->close();
    });
    menu("mnuCadastroModeloEuleriano1D");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
}

} // namespace
