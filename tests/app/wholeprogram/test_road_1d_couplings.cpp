// The 1D mesh edited under models that carry series and couplings, as one
// session of the program: on the bay's study, a stored river (a verified 1D
// channel) gets its 1D hydrodynamic model and a 1D temperature model with a
// measured weather series imported in its window, both run there; the
// river's model is then opened to the bay, the bay's hydrodynamic model is
// coupled to it and run with the river in its time loop, and a 2DH
// temperature model on the bay's model names the river's temperature model
// on its 1D coupling sheet. Then the river's mesh is edited in the 1D mesh
// window (a section inserted, a section file imported, a section added in
// the mesh view): after the window's questions the river's models go with
// every row that names them, the bay's models stay without their results,
// and the mesh waits for its verification.
#include "EstradaUsuario.h"

#include "FileDialogs.h"
#include "ImageMap.h"

#include <QTextStream>
#include <QToolBar>

using namespace roadtest;

namespace {

class CoupledMeshEditRoad : public UserRoad {
protected:
    static void volta(QWidget* w)
    {
        w->activateWindow();
        QApplication::processEvents();
    }
    void SetUp() override
    {
        UserRoad::SetUp();
        // The 1D runs keep their windows modal for a while.
        modalPatienceMs = 120000;
        criaEstudo();
        ASSERT_FALSE(HasFatalFailure());
        criaMalha();
        ASSERT_FALSE(HasFatalFailure());
        guardaRio();
        rodaHidro1D();
        ASSERT_FALSE(HasFatalFailure());
        rodaTemperatura1D();
        ASSERT_FALSE(HasFatalFailure());
        abreRioParaABaia();
        ASSERT_FALSE(HasFatalFailure());
        acoplaBaia();
        ASSERT_FALSE(HasFatalFailure());
        temperaturaNaBaia();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(consulta("SELECT MT2ID || ' ' || MH1ID || ' ' || MT1ID FROM ACOPLAMENTOMT1D"),
                  mt2id + " " + mh1id + " " + mt1id)
            << caixas().toStdString();
        ASSERT_EQ(consulta("SELECT COUNT(*) FROM RADTEMPARUMDSORVEL WHERE MT1ID = " + mt1id), "3");
        ASSERT_TRUE(nenhumDialogo()) << dialogos().toStdString();
        boxes.clear();
    }

    // The river as the 1D mesh window leaves it once connected and
    // verified: 2 km, 21 sections 10 m wide, 4 m below the bay's mean level at
    // its mouth, bed slope 1e-4, open at its first section, fed at its last.
    void guardaRio()
    {
        exec(base,
             "INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID, M1DFOIVERIFICADA, M1DCONSTANTEDAGRAVIDADE, "
             "M1DMASSAESPECIFICAAGUA, M1DLATITUDE, M1DLONGITUDE, M1DALTITUDE) VALUES (10, 'Rio', " +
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
                               .arg(4 + 1e-2 * i));
            if (i > 0)
                exec(base, QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (%1, "
                                          "%2, 10, 10)")
                               .arg(id - 1)
                               .arg(id));
        }
    }

    // The new row's mesh, asked for as the row is inserted in window `w`
    // through its navigator `nav`.
    void insereNoRio(QWidget* w, QWidget* nav)
    {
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
    }

    // Waits for the run page of `w` to end and goes back to its edit page.
    void esperaFim(QWidget* w)
    {
        auto* navegacao = achado<QStackedWidget>(w, "boknavegacao");
        ASSERT_NE(navegacao, nullptr);
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
        EXPECT_EQ(navegacao->currentWidget()->objectName(), "tabEdita");
    }

    // The river's hydrodynamic model: two hours at the bay's mean level at
    // the mouth, 20 m³/s entering upstream, the sections every half hour.
    void rodaHidro1D()
    {
        onModal([&](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmKelvra1D");
            QWidget* nav = achado(w, "navKelvra1D");
            insereNoRio(w, nav);
            ASSERT_FALSE(HasFatalFailure());
            digita(achado(w, "txtTitulo"), QStringLiteral("Rio"));
            clica(botaoDica(nav, QStringLiteral("Aceita")));
            mh1id = consulta("SELECT MH1ID FROM KELVRA1D");
            ASSERT_FALSE(mh1id.isEmpty()) << caixas().toStdString();
            revela(achado(w, "txtTempoFinal"));
            digita(achado(w, "txtTempoFinal"), QStringLiteral("7200"));
            digita(achado(w, "txtPassoTempo"), QStringLiteral("60"));
            revela(achado(w, "txtIntTempoResult"));
            digita(achado(w, "txtIntTempoResult"), QStringLiteral("1800"));
            digita(achado(w, "txtIntTempoResultTemp"), QStringLiteral("1800"));
            revela(achado(w, "btnEditaCondicaoInicial"));
            onModal([&](QWidget* d) {
                EXPECT_EQ(d->objectName(), "dlgEditaCondicaoInicial");
                digita(achado(d, "txtElevacao"), QStringLiteral("0"));
                clica(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
            });
            clica(achado<QAbstractButton>(w, "btnEditaCondicaoInicial"));
            EXPECT_EQ(pendingModalActions(), 0);
            volta(w);
            auto* aberta = achado<QAbstractItemView>(w, "grdFrontAberta");
            revela(aberta);
            digitaCelula(aberta, 1, QStringLiteral("0"));
            deixaLinha(aberta);
            auto* montante = achado<QAbstractItemView>(w, "grdMontante");
            revela(montante);
            digitaCelula(montante, 2, QStringLiteral("-20"));
            revela(achado(w, "txtTempoFinal"));
            EXPECT_EQ(consulta("SELECT FTMVAZAO FROM FRONTMONTANTEPRADUN WHERE MH1ID = " + mh1id), "-20.0")
                << caixas().toStdString();
            boxes.clear();

            clica(achado<QAbstractButton>(w, "btnVerificar"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 20000)) << caixas().toStdString();
            EXPECT_EQ(boxes.back(), QStringLiteral("Os dados foram verificados e estão consistentes."))
                << caixas().toStdString();
            boxes.clear();
            onModal([&](QWidget* d) {
                EXPECT_EQ(d->objectName(), "dlgExecuta");
                clica(achado<QAbstractButton>(d, "btnComecaExecucao"));
            });
            clica(achado<QAbstractButton>(w, "btnExecuta"));
            EXPECT_EQ(pendingModalActions(), 0);
            esperaFim(w);
            w->close();
        });
        menu("mnuCadastroModeloHidrodinamico1d");
        ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
        ASSERT_EQ(consulta("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D"), "OK") << caixas().toStdString();
        boxes.clear();
    }

    // The river's temperature: the measured radiation, air temperature and
    // humidity every hour imported from a file into the model's series, run
    // on the river's hydrodynamics for the same two hours.
    void rodaTemperatura1D()
    {
        onModal([&](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmModTransporte1D");
            QWidget* nav = achado(w, "navSORVEL");
            insereNoRio(w, nav);
            ASSERT_FALSE(HasFatalFailure());
            digita(achado(w, "txtTitulo"), QStringLiteral("Temperatura do rio"));
            clica(botaoDica(nav, QStringLiteral("Aceita")));
            mt1id = consulta("SELECT MT1ID FROM MODTRANSP1D");
            ASSERT_FALSE(mt1id.isEmpty()) << caixas().toStdString();

            auto* medidos = achado<QAbstractButton>(w, "chkLeituraDados");
            revela(medidos);
            ASSERT_TRUE(medidos->isEnabled()) << "the temperature model takes the weather";
            // A check box takes the click on its mark or its label.
            QTest::mouseClick(medidos, Qt::LeftButton, {}, QPoint(8, medidos->height() / 2));
            QApplication::processEvents();
            ASSERT_TRUE(medidos->isChecked());
            revela(achado(w, "txtIntervaloRadTempUmd"));
            digita(achado(w, "txtIntervaloRadTempUmd"), QStringLiteral("3600"));
            const QString arquivo = estudo + "Planilhas/meteo.txt";
            {
                QFile f(arquivo);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
                QTextStream out(&f);
                out << "# hora, radiacao (W/m2), temperatura do ar (C), umidade (%)\n"
                    << "0 0 22 85\n1 350 24 80\n2 600 26 75\n";
            }
            TFileDialogZv::setHook([arquivo](TFileDialogZv& d) {
                d.setFileName(arquivo);
                return true;
            });
            clica(achado<QAbstractButton>(w, "btnImportaRadTempUmd"));
            TFileDialogZv::setHook({});
            EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
            EXPECT_EQ(consulta("SELECT GROUP_CONCAT(RTMPASSOTEMPO || ':' || RTMTEMPERATURAAR) FROM (SELECT * FROM "
                               "RADTEMPARUMDSORVEL WHERE MT1ID = " +
                               mt1id + " ORDER BY RTMPASSOTEMPO)"),
                      "1:22.0,2:24.0,3:26.0");

            auto* hidro = achado<QComboBox>(w, "cmbMDHID");
            revela(hidro);
            hidro->setFocus();
            QTest::keyClick(hidro, Qt::Key_Home);
            EXPECT_EQ(hidro->currentText(), QStringLiteral("Rio"));
            // The temperature's bounds, then two hours in steps of a minute,
            // the sections every half hour.
            for (const auto& [nome, valor] : {std::pair{"txtMaximoTemperatura", "40"},
                                              {"txtMinimoTemperatura", "0"},
                                              {"txtTempoFinal", "7200"},
                                              {"txtPassoTempo", "60"},
                                              {"txtIntEspacial", "1800"},
                                              {"txtIntTemporal", "1800"}}) {
                revela(achado(w, nome));
                digita(achado(w, nome), QString::fromLatin1(valor));
            }
            boxes.clear();
            clica(achado<QAbstractButton>(w, "btnVerificar"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 20000)) << caixas().toStdString();
            EXPECT_EQ(boxes.back(), QStringLiteral("Os dados foram verificados e estão consistentes."))
                << caixas().toStdString();
            EXPECT_EQ(consulta("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D"), "VE") << caixas().toStdString();
            EXPECT_EQ(consulta("SELECT MT1LETEMPRADUMD || ' ' || MT1INTTEMPORADTEMPUMD FROM MODTRANSP1D"), "2 3600.0");
            boxes.clear();
            onModal([&](QWidget* d) {
                EXPECT_EQ(d->objectName(), "dlgParamSolver");
                clica(achado<QAbstractButton>(d, "BitBtnZv1"));
            });
            clica(achado<QAbstractButton>(w, "btnExecuta"));
            EXPECT_EQ(pendingModalActions(), 0);
            esperaFim(w);
            w->close();
        });
        menu("mnuMQATemp1D");
        ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
        ASSERT_EQ(consulta("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D"), "OK") << caixas().toStdString();
        const QString pasta = estudo + "Resultados/" + consulta("SELECT MT1DIRETORIO FROM MODTRANSP1D");
        EXPECT_EQ(QDir(pasta).entryList({"MQU*.CDS"}, QDir::Files).size(), 5) << pasta.toStdString();
        boxes.clear();
    }

    // The river's model, once run alone, unlocked and opened to the 2DH
    // model at its mouth.
    void abreRioParaABaia()
    {
        onModal([&](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmKelvra1D");
            answer({mrYes});
            clica(botaoDica(achado(w, "navKelvra1D"), QStringLiteral("Edita")));
            EXPECT_EQ(boxes, QStringList{"Para editar este modelo, serão removidos todos os resultados associados. "
                                         "Confirma?"});
            QAbstractButton* acoplada = comTexto(achado(w, "rgrTipoFronteiraAberta"), "Acoplamento com Modelo 2DH");
            ASSERT_NE(acoplada, nullptr);
            revela(acoplada);
            QTest::mouseClick(acoplada, Qt::LeftButton, {}, QPoint(8, acoplada->height() / 2));
            QApplication::processEvents();
            ASSERT_TRUE(acoplada->isChecked());
            w->close();
        });
        menu("mnuCadastroModeloHidrodinamico1d");
        ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MH1TIPOFRONTABERTA FROM KELVRA1D"), "6") << caixas().toStdString();
        // Its results went, and the temperature model's with them.
        EXPECT_EQ(consulta("SELECT MH1ESTADOEXECUCAO || ' ' || MT1ESTADOEXECUCAO FROM KELVRA1D K JOIN MODTRANSP1D T "
                           "ON T.MH1ID = K.MH1ID"),
                  "VE NT");
        boxes.clear();
    }

    // The bay's hydrodynamic model, coupled to the river's mouth at the
    // middle node of a land side.
    void acoplaBaia()
    {
        const QString meio = noDoRioNaBaia();
        ASSERT_FALSE(meio.isEmpty());
        onModal([&](QWidget* h) {
            mdhid = insereModeloNaBaia(h);
            ASSERT_FALSE(mdhid.isEmpty()) << caixas().toStdString();
            acoplaAoRio(h, meio);
            rodaBaia(h);
            h->close();
        });
        menu("mnuCadastroModeloHidrodinamico");
        ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
        ASSERT_EQ(consulta("SELECT MH1ID || ' ' || MDHID FROM ACOPLAMENTO1D"), mh1id + " " + mdhid)
            << caixas().toStdString();
        boxes.clear();
    }

    // The bay's run with the river in its time loop: the tide of the bay's
    // station at its open side, thirty steps of a second, maps every ten.
    void rodaBaia(QWidget* h)
    {
        QAbstractButton* mare = comTexto(achado(h, "rgrTipoFronteiraAberta"),
                                         "Valores genéricos calculados via constantes harmônicas dadas");
        revela(mare);
        clica(mare);
        digita(achado(h, "txtInstanteFinal"), QStringLiteral("30"));
        digita(achado(h, "txtPassoTempo"), QStringLiteral("1"));
        revela(achado(h, "txtPassoTempoResultado"));
        digita(achado(h, "txtPassoTempoResultado"), QStringLiteral("10"));
        boxes.clear();
        answer({mrYes, mrYes, mrYes, mrYes});
        clica(achado<QAbstractButton>(h, "btnVerificar"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return boxes.contains(QStringLiteral("Os dados foram verificados e estão consistentes.")); }, 20000))
            << caixas().toStdString();
        clearAnswers();
        boxes.clear();
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgEscolheSolver");
            clica(achado<QAbstractButton>(d, "btnComecaExecucao"));
        });
        clica(achado<QAbstractButton>(h, "btnExecuta"));
        EXPECT_EQ(pendingModalActions(), 0);
        auto* navegacao = achado<QStackedWidget>(h, "boknavegacao");
        const bool terminou = QTest::qWaitFor(
            [&] { return navegacao->currentWidget()->objectName() == QLatin1String("tabFimexecucao"); }, 60000);
        ASSERT_TRUE(terminou) << navegacao->currentWidget()->objectName().toStdString() << " "
                              << caixas().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "OK");
        EXPECT_EQ(consulta("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D"), "OK") << "the river ran in the bay's loop";
        pastaBaia = estudo + "Resultados/" + consulta("SELECT MDHDIRETORIO FROM MODELOHIDRODINAMICO");
        EXPECT_EQ(QDir(pastaBaia).entryList({"M*.CDS"}, QDir::Files).size(), 4) << pastaBaia.toStdString();
        clica(achado<QAbstractButton>(navegacao->currentWidget(), "btnSaiExecuta"));
    }

    // The bay's temperature model on the bay's hydrodynamics: it takes the
    // coupling to the river, and the user names the river's temperature
    // model on its 1D coupling sheet.
    void temperaturaNaBaia()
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
            digita(achado(w, "txtTitulo"), QStringLiteral("Temperatura na baía"));
            clica(botaoDica(nav, QStringLiteral("Aceita")));
            mt2id = consulta("SELECT MT2ID FROM MODELOTRANSPORTE2DH");
            ASSERT_FALSE(mt2id.isEmpty()) << caixas().toStdString();
            auto* hidro = achado<QComboBox>(w, "cmbMDHID");
            revela(hidro);
            hidro->setFocus();
            QTest::keyClick(hidro, Qt::Key_Home);
            EXPECT_EQ(hidro->currentText(), QStringLiteral("Maré na baía"));
            auto* grade = achado<QAbstractItemView>(w, "grdAcoplamento1D");
            revela(grade);
            ASSERT_EQ(grade->model()->rowCount(), 1);
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                              grade->visualRect(grade->model()->index(0, 0)).center());
            onModal([&](QWidget* d) {
                EXPECT_EQ(d->objectName(), "dlgAcoplamento1D");
                auto* modelo = achado<QComboBox>(d, "cmbModTransp1DAcoplado");
                ASSERT_NE(modelo, nullptr);
                modelo->setCurrentIndex(modelo->findText(QStringLiteral("Temperatura do rio")));
                ASSERT_GT(modelo->currentIndex(), 0) << "the river's temperature model is offered";
                clica(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
            });
            // The river's model takes the bay's times.
            answer({mrYes});
            clica(achado<QAbstractButton>(w, "btnEditaAcoplamento1D"));
            EXPECT_EQ(pendingModalActions(), 0);
            EXPECT_EQ(grade->model()->index(0, 1).data().toString(), QStringLiteral("Temperatura do rio"))
                << caixas().toStdString();
            boxes.clear();
            w->close();
        });
        menu("Temperatura1");
        ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
        boxes.clear();
    }

    // The dialogs and windows left on the screen besides the main window.
    QString dialogos() const
    {
        QStringList r;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != principal && qobject_cast<QDialog*>(t))
                r << t->objectName();
        return r.join(' ');
    }
    bool nenhumDialogo() const { return dialogos().isEmpty(); }

    // The mesh window opened on the river, its geometry made editable by
    // "Edita" (the river's model has results from the bay's run), `acao`
    // run in it, and the window closed.
    void editaRio(const std::function<void(QWidget*)>& acao)
    {
        onModal([&](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmMalha1D");
            auto* insere = achado<QAbstractButton>(w, "btnInsereSecao");
            revela(insere);
            EXPECT_FALSE(insere->isEnabled()) << "the geometry of a mesh whose model has results is read only";
            answer({mrYes});
            // The question names every model whose results go: the river's
            // runs and the bay's, which the river's ran in.
            modelos1D = consulta(
                "SELECT GROUP_CONCAT(N, ', ') FROM (SELECT MH1TITULO || ' (hidrodinâmico 1D)' AS N FROM "
                "KELVRA1D UNION ALL SELECT MT1TITULO || ' (transporte 1D)' FROM MODTRANSP1D)");
            acoplados = consulta(
                "SELECT GROUP_CONCAT(N, ', ') FROM (SELECT MDHTITULORODADAMH || ' (hidrodinâmico "
                "2DH)' AS N FROM MODELOHIDRODINAMICO UNION ALL SELECT MT2TITULO || ' (transporte "
                "2DH)' FROM MODELOTRANSPORTE2DH)");
            const QString pastaTransporte1D =
                estudo + "Resultados/" + consulta("SELECT MT1DIRETORIO FROM MODTRANSP1D").trimmed();
            clica(botaoDica(achado(w, "navMalha1D"), QStringLiteral("Edita")));
            EXPECT_EQ(boxes, QStringList{comModelos("Para editar esta malha, serão removidos todos os resultados dos "
                                                    "modelos hidrodinâmicos 1D e de transporte 1D associados a ela. "
                                                    "Confirma?")});
            // The river's results and the bay's, which the river's ran in, go.
            EXPECT_EQ(consulta("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D"), "NT") << caixas().toStdString();
            EXPECT_EQ(consulta("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D"), "NT");
            EXPECT_FALSE(QDir(pastaTransporte1D).exists()) << pastaTransporte1D.toStdString();
            EXPECT_EQ(consulta("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO"), "NT");
            EXPECT_FALSE(QDir(pastaBaia).exists()) << pastaBaia.toStdString();
            EXPECT_TRUE(insere->isEnabled());
            boxes.clear();
            acao(w);
            w->close();
        });
        menu("mnuCadastroMalha1D");
        ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    }

    // The 1D models' tables and every table whose keys lead to them, as the
    // base declares them.
    QStringList tabelasDosModelos1D() const
    {
        QStringList tabelas = {QStringLiteral("KELVRA1D"), QStringLiteral("MODTRANSP1D")};
        for (int antes = 0; antes != tabelas.size();) {
            antes = tabelas.size();
            const QString filhas = consulta(
                "SELECT GROUP_CONCAT(DISTINCT M.NAME) FROM SQLITE_MASTER M JOIN PRAGMA_FOREIGN_KEY_LIST(M.NAME) P "
                "WHERE M.TYPE = 'table' AND UPPER(P.\"table\") IN ('" +
                tabelas.join("','") + "')");
            for (const QString& t : filhas.split(','))
                if (!t.isEmpty() && !tabelas.contains(t.toUpper()))
                    tabelas << t.toUpper();
        }
        // The series and couplings this road made are among them.
        for (const char* t : {"RADTEMPARUMDSORVEL", "ACOPLAMENTO1D", "ACOPLAMENTOMT1D", "CONDFRONTEIRASORVEL"})
            EXPECT_TRUE(tabelas.contains(QLatin1String(t))) << t << " in " << tabelas.join(' ').toStdString();
        return tabelas;
    }

    // What the models leave in the base: a count of each table of the 1D
    // models and of the bay's, and the river's sections and verified flag.
    QString retrato() const
    {
        QStringList r;
        for (const QString& t : tabelasDosModelos1D() + QStringList{"MODELOTRANSPORTE2DH", "MODELOHIDRODINAMICO"})
            r << t + "=" + consulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t));
        r << "secoes=" + consulta("SELECT COUNT(*) FROM SECAO1D WHERE M1DID = 10");
        r << "verificada=" + consulta("SELECT M1DFOIVERIFICADA FROM MALHA1D WHERE M1DID = 10");
        return r.join(' ');
    }

    // After an edit that removed the river's models: nothing failed, every
    // row that named them is gone, the bay's models stay and its
    // temperature model lost its coupling row, and the mesh is to be
    // verified again.
    void confereRemovidos()
    {
        for (const QString& t : boxes)
            EXPECT_FALSE(t.contains("FOREIGN KEY")) << t.toStdString();
        for (const QString& t : tabelasDosModelos1D())
            EXPECT_EQ(consulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), "0") << t.toStdString();
        EXPECT_EQ(consulta("SELECT MT2TITULO || ' ' || MDHID FROM MODELOTRANSPORTE2DH WHERE MT2ID = " + mt2id),
                  "Temperatura na baía " + mdhid);
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHID = " + mdhid), "1");
        EXPECT_EQ(consulta("SELECT M1DFOIVERIFICADA FROM MALHA1D WHERE M1DID = 10"), "0");
        EXPECT_FALSE(QDir(estudo + "Resultados/PRADUN" + mh1id).exists());
        EXPECT_TRUE(nenhumDialogo()) << dialogos().toStdString();
    }

    // The models that the mesh window's questions name, as "Modelos: ...".
    // The question of the mesh window and of the mesh view: the 1D models it
    // removes, then the coupled models whose results go with them.
    QString comModelos(const QString& pergunta) const
    {
        return pergunta + "\nModelos: " + modelos1D +
               ".\nOs resultados dos modelos acoplados também serão removidos: " + acoplados + ".";
    }

    QString mh1id, mt1id, mdhid, mt2id, pastaBaia, modelos1D, acoplados;
};

// Declined, the insert changes nothing; accepted, the section goes in and
// the river's models go with their series and couplings.
TEST_F(CoupledMeshEditRoad, ASectionInsertedRemovesTheRiversModelsWithTheirSeriesAndCouplings)
{
    QString antes;
    editaRio([&](QWidget* w) {
        antes = retrato();
        answer({mrNo});
        clica(achado<QAbstractButton>(w, "btnInsereSecao"));
        EXPECT_EQ(boxes, QStringList{comModelos("Para inserir uma seção, serão removidos todos os modelos "
                                                "hidrodinâmicos 1D e de transporte 1D associados a esta malha. "
                                                "Confirma?")});
        EXPECT_EQ(retrato(), antes) << "a declined insert changed the base";
        boxes.clear();
        answer({mrYes});
        clica(achado<QAbstractButton>(w, "btnInsereSecao"));
        EXPECT_EQ(boxes.size(), 1) << caixas().toStdString();
        digitaCelula(achado<QAbstractItemView>(w, "grdSecao"), 0, QStringLiteral("S22"));
    });
    confereRemovidos();
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM SECAO1D WHERE M1DID = 10"), "22") << caixas().toStdString();
}

// A section file imported over the river's sections: the models go first,
// then the file's sections replace the old ones.
TEST_F(CoupledMeshEditRoad, ASectionImportRemovesTheRiversModelsWithTheirSeriesAndCouplings)
{
    const QString arquivo = estudo + "Planilhas/secoes.txt";
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write("'R1' 0 10 0 0 2\n1 0 1 0.05\n2 10 1 0.05\n'R2' 100 10 100 0 2\n1 0 1 0.05\n2 10 1 0.05\n");
    }
    editaRio([&](QWidget* w) {
        TFileDialogZv::setHook([arquivo](TFileDialogZv& d) {
            d.setFileName(arquivo);
            return true;
        });
        answer({mrYes, mrYes});
        auto* importa = achado<QAbstractButton>(w, "btnImportaSecoes");
        revela(importa);
        clica(importa);
        TFileDialogZv::setHook({});
        EXPECT_EQ(boxes,
                  (QStringList{comModelos("Os modelos associados a esta malha serão removidos. Deseja Continuar?"),
                               "Deseja remover os registros existentes?"}));
    });
    confereRemovidos();
    EXPECT_EQ(consulta("SELECT GROUP_CONCAT(SE1NOME) FROM (SELECT SE1NOME FROM SECAO1D WHERE M1DID = 10 ORDER BY 1)"),
              "R1,R2")
        << caixas().toStdString();
}

// In the mesh view the user adds a section beside the river and keeps the
// change: the river's models go.
TEST_F(CoupledMeshEditRoad, ASectionAddedInTheMeshViewRemovesTheRiversModelsWithTheirSeriesAndCouplings)
{
    editaRio([&](QWidget* w) {
        onModal([&](QWidget* v) {
            auto* mapa = v->findChild<meshview::TImageMap*>(QStringLiteral("imgMapa"));
            ASSERT_NE(mapa, nullptr);
            auto* barra = achado<QToolBar>(v, "atbMenu");
            auto* edicao = v->findChild<QAction*>(QStringLiteral("actEdicao"));
            auto* sair = v->findChild<QAction*>(QStringLiteral("actSair"));
            ASSERT_TRUE(barra && edicao && sair);
            QTest::mouseClick(barra->widgetForAction(edicao), Qt::LeftButton);
            ASSERT_TRUE(edicao->isChecked());
            const auto pixel = [mapa](double x, double y) {
                int a = 0, b = 0;
                mapa->RealToWindow(x, y, a, b);
                return QPoint(a, b);
            };
            // A click beside the river, where no section lies: a new
            // section there, the first of a reach of its own.
            const QPoint novo = pixel(500, 300);
            ASSERT_TRUE(mapa->rect().contains(novo)) << novo.x() << "," << novo.y();
            QTest::mouseClick(mapa, Qt::LeftButton, {}, novo);
            // Leaving keeps the change.
            answer({mrYes});
            QTest::mouseClick(barra->widgetForAction(sair), Qt::LeftButton);
        });
        clica(achado<QAbstractButton>(w, "btnVisualizar"));
        EXPECT_EQ(pendingModalActions(), 0);
        EXPECT_EQ(boxes, QStringList{comModelos("A malha 1D foi alterada, se existirem, os modelos associados serão "
                                                "removidos. Confirma as alterações?")});
    });
    confereRemovidos();
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM SECAO1D WHERE M1DID = 10"), "22") << caixas().toStdString();
}

} // namespace
