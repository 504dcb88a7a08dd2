// The 1D mesh window: the mesh record's checks and suggested gravity, the
// sections and profiles, the "Edita" button, connecting sections through the
// grid's selection, and the layout at both screen sizes.
#include "Malha1DFixture.h"

#include <QTabWidget>
#include "DataSource.h"
#include "DatabaseError.h"
#include "DialogoMapa1D.h"
#include "EnglishTexts.h"
#include "ErrosExecucao.h"
#include "FileDialogs.h"
#include "GraphViewer.h"
#include "GridZv.h"
#include "LayoutCheck.h"
#include "ModelosMalha1D.h"
#include "PaginaConectividade1D.h"
#include "PaginaInformacoes1D.h"
#include "PaginaMare1D.h"
#include "PaginaSecoes1D.h"
#include "PlainButtons.h"
#include "TfrmMalha1D.h"
#include "dlgPerfil.h"

#include <QApplication>
#include <QChartView>
#include <QDialog>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTest>

#include <functional>

using namespace malha1dtest;
using editortest::Caixas;

namespace {

// Keeps one mesh window for a test. The tests write their rows first and call abre afterwards, so
// the window finds them when it opens; rows added later by SQL need a requery or ReabreSecoes.
class Janela : public Malha1DFixture {
protected:
    // Makes mesh m1did the current record, which the pages then follow. A failed ASSERT in here
    // leaves only this function, but it still marks the test as failed.
    void abre(int m1did = 10)
    {
        janela = std::make_unique<TfrmMalha1D>();
        janela->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(janela->tblModelo().Locate("M1DID", {m1did}));
    }
    void TearDown() override
    {
        // The window is closed and destroyed before the base fixture takes the project down.
        // Several tests reset it themselves, hence the check.
        if (janela)
            janela->close();
        janela.reset();
        Malha1DFixture::TearDown();
    }
    template <class P>
    P& pagina()
    {
        P* p = janela->paginaDe<P>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    TField& campo(const char* c) { return janela->tblModelo().FieldByName(c); }
    // Read from the table in ascending order, so a gap or a repeated number shows up as a
    // different vector.
    std::vector<int> ordens(int se1id)
    {
        std::vector<int> r;
        corvane::SqliteStatement st(conn().handle(), "SELECT PS1ORDEM FROM PERFILSECAO1D WHERE SE1ID=?1 ORDER BY 1");
        st.bind(1, se1id);
        while (st.step())
            r.push_back(st.value(0).toInt());
        return r;
    }
    // Point i lies at distance 10 * i with depth 1 + i. Three points give distances 10, 20, 30 and
    // depths 2, 3, 4, and the tests recognise points by these distances.
    void pontos(int se1id, int n)
    {
        for (int i = 1; i <= n; ++i)
            run("INSERT INTO PERFILSECAO1D (SE1ID, PS1ORDEM, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                "VALUES (?1, ?2, ?3, ?4, 0.03)",
                {se1id, i, 10.0 * i, 1.0 + i});
    }
    // Selects the sections in this order in the connectivity grid, the first
    // by a plain click and the others with Ctrl.
    void seleciona(const QStringList& nomes)
    {
        auto& c = pagina<TPaginaConectividade1D>();
        auto& secao = janela->sqlSecao();
        // Rows are found by the section's id and not by its name. The grid's row numbers are taken
        // to be those of the dataset.
        const int col = secao.FieldByName("SE1ID").Index();
        auto* sel = c.grdSecaoConec->selectionModel();
        bool primeira = true;
        for (const QString& n : nomes)
            for (int r = 0; r < secao.RecordCount(); ++r)
                if (secao.valueAt(r, col).toInt() == ids.at(n)) {
                    const QModelIndex i = c.grdSecaoConec->model()->index(r, 0);
                    // The sections are selected one call at a time so that the grid sees a
                    // separate change for each and can keep their order. The first call also
                    // clears what an earlier selection left.
                    sel->select(i, (primeira ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) |
                                       QItemSelectionModel::Rows);
                    primeira = false;
                }
    }
    // Goes to the table and not to the window. Any value other than 0 counts, as the tests mark a
    // verified mesh with -1.
    bool verificada() { return valor("SELECT M1DFOIVERIFICADA FROM MALHA1D WHERE M1DID=10").toInt() != 0; }

    std::unique_ptr<TfrmMalha1D> janela;
};

TEST_F(Janela, TheWaterDensityAsksOutsideItsRangeAndTheSuggestedGravityFollowsTheLatitude)
{
    abre();
    struct Caso {
        double densidade;
        bool pergunta;
    };
    // Both limits, 995 and 1027, belong to the accepted range; a tenth beyond either of them asks.
    for (const Caso c : {Caso{995, false}, Caso{1027, false}, Caso{994.9, true}, Caso{1027.1, true}}) {
        SCOPED_TRACE(c.densidade);
        Caixas caixas;
        // The answer No is queued for all cases, but only the two outside the range use it up.
        caixas.respostas = {mrNo};
        janela->tblModelo().Edit();
        campo("M1DMASSAESPECIFICAAGUA").setValue(c.densidade);
        // No makes Post throw EAbort. It is swallowed here so that the stored value can be
        // compared in both kinds of case.
        try {
            janela->tblModelo().Post();
        } catch (const corvane::EAbort&) {
        }
        EXPECT_EQ(caixas.textos.size(), c.pergunta ? 1 : 0) << caixas.textos.join('|').toStdString();
        const double gravada = valor("SELECT M1DMASSAESPECIFICAAGUA FROM MALHA1D WHERE M1DID=10").toDouble();
        if (c.pergunta)
            EXPECT_NE(gravada, c.densidade);
        else
            EXPECT_EQ(gravada, c.densidade);
        // A refused Post leaves the record in edit with the refused density. It is cancelled so
        // that the next case starts from the stored row.
        if (corvane::isEditing(janela->tblModelo()))
            janela->tblModelo().Cancel();
    }
    // The formula's value at the equator, then at the pole, where it grows by the factor 1.0053024
    // to about 9.832186, the text checked below.
    EXPECT_DOUBLE_EQ(GravidadeSugerida(0, 0), 9.780327);
    EXPECT_NEAR(GravidadeSugerida(90, 0), 9.780327 * 1.0053024, 1e-12);
    janela->tblModelo().Edit();
    // The page shows the new suggestion as soon as the field changes; the record is not posted.
    campo("M1DLATITUDE").setValue(90);
    EXPECT_EQ(pagina<TPaginaInformacoes1D>().txtGravidadeSugerida->text(), QStringLiteral("9.832186"));
}

TEST_F(Janela, ProfilePointsKeepTheirOrderNumbersAndSectionNamesAreChecked)
{
    const int a = secao("A", 0, 0), b = secao("B", 10, 0);
    // The same name in mesh 20 must not count as a duplicate in mesh 10. The helper also
    // overwrites ids["A"] with this section, so the test goes on with the variable a.
    secao("A", 0, 0, 20);
    pontos(a, 5);
    pontos(b, 4);
    abre();
    auto& s = pagina<TPaginaSecoes1D>();
    ASSERT_TRUE(janela->sqlSecao().Locate("SE1ID", {a}));
    // The third point is the one at distance 30, which is how its removal is recognised below.
    ASSERT_TRUE(s.sqlPerfil.Locate("PS1ORDEM", {3}));
    {
        Caixas caixas;
        s.removePonto();
    }
    // The points after the removed one moved down: the old 4 and 5 are now 3 and 4, with no gap
    // left.
    EXPECT_EQ(ordens(a), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PERFILSECAO1D WHERE SE1ID=?1 AND PS1DISTANCIA=30", {a}).toInt(), 0);

    ASSERT_TRUE(janela->sqlSecao().Locate("SE1ID", {b}));
    // The section has four points and the new one takes number 5 without the test setting it.
    s.inserePonto();
    s.sqlPerfil.FieldByName("PS1DISTANCIA").setValue(50.0);
    s.sqlPerfil.Post();
    EXPECT_EQ(ordens(b), (std::vector<int>{1, 2, 3, 4, 5}));

    // Names: one per mesh, and never with an apostrophe.
    struct Caso {
        const char* nome;
        const char* mensagem;
    };
    // A null message marks the accepted name. "A" is refused because mesh 10 has it, so its count
    // stays at the one section stored at the start.
    for (const Caso c : {Caso{"A", "Já existe uma seção com o nome especifícado."},
                         Caso{"D'Água", "O nome da seção não pode conter apóstrofo."}, Caso{"C", nullptr}}) {
        SCOPED_TRACE(c.nome);
        Caixas caixas;
        s.insereSecao();
        janela->sqlSecao().FieldByName("SE1NOME").setValue(QString::fromUtf8(c.nome));
        // The refusal shows its message and then ends the Post with EAbort. The test needs both,
        // so the exception must not leave the loop.
        try {
            janela->sqlSecao().Post();
        } catch (const corvane::EAbort&) {
        }
        const int gravadas =
            valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=10 AND SE1NOME=?1", {QString::fromUtf8(c.nome)}).toInt();
        if (c.mensagem) {
            EXPECT_EQ(caixas.textos, QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(gravadas, QString::fromUtf8(c.nome) == "A" ? 1 : 0);
            // The refused row is still being inserted and would be in the way of the next case's
            // new section.
            janela->sqlSecao().Cancel();
        } else {
            EXPECT_TRUE(caixas.textos.isEmpty());
            EXPECT_EQ(gravadas, 1);
        }
    }
}

// "Insere" on the sections: the new section shows an empty profile; Escape
// gives it up while nothing was typed in it (the window stays), and with a
// name typed goes on to the window's close, which stores it.
TEST_F(Janela, ANewSectionShowsNoProfileAndEscapeGivesItUpUntilSomethingIsTyped)
{
    const int a = secao("S1", 0, 0);
    pontos(a, 3);
    abre();
    auto& s = pagina<TPaginaSecoes1D>();
    // The grid can take the focus only on a visible page, and the keys below go to the widget with
    // the focus.
    MostraPaginasDe(*janela, s.grdSecao);
    janela->activateWindow();
    // Qt reports a focus widget only while one of its windows is active, so the focus checks need
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    ASSERT_TRUE(janela->sqlSecao().Locate("SE1ID", {a}));
    ASSERT_EQ(s.grdPerfil->model()->rowCount(), 3);
    const auto secoes = [this] { return valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=10").toInt(); };
    // Catches whatever box the window may open, which would otherwise wait for a user. Its texts
    // serve the last failure message.
    Caixas caixas;
    s.btnInsereSecao->click();
    ASSERT_EQ(janela->sqlSecao().State(), dsInsert);
    EXPECT_EQ(s.grdPerfil->model()->rowCount(), 0) << "the new section shows the points of another";
    ASSERT_EQ(QApplication::focusWidget(), s.grdSecao);
    // With nothing typed the Escape is used up by giving up the row, and the window does not get
    // it as a close.
    QTest::keyClick(s.grdSecao, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->sqlSecao().State(), dsBrowse);
    EXPECT_EQ(secoes(), 1);
    EXPECT_EQ(s.grdPerfil->model()->rowCount(), 3) << "S1 is current again, with its points";

    s.btnInsereSecao->click();
    QCoreApplication::processEvents();
    // the name typed into the new row's cell, as its editor writes it
    const QModelIndex nome = s.grdSecao->model()->index(s.grdSecao->model()->rowCount() - 1, 0);
    ASSERT_TRUE(s.grdSecao->model()->setData(nome, QStringLiteral("S2"), Qt::EditRole));
    // Now the row holds a name, so the same key closes the window, and the close posts the
    // section.
    QTest::keyClick(s.grdSecao, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=10 AND SE1NOME='S2'").toInt(), 1);
    EXPECT_EQ(secoes(), 2) << caixas.textos.join(" | ").toStdString();
}

// "Insere" on the sections, then the focus on the page's buttons (the grid's
// own "Insere" takes it without storing the row) and the window closed by
// Escape or its close box: a new section nothing was typed in is given up,
// never stored as a row of empty fields; a name typed is stored.
TEST_F(Janela, TheCloseGivesUpANewSectionNothingWasTypedInAndStoresATypedOne)
{
    // The two ways of closing crossed with the two states of the row. The typed names differ
    // because the section stored by one case is still there in the next.
    const struct {
        const char* caso;
        bool escape;
        const char* nome; // typed into the new row; none for nothing typed
    } casos[]{
        {"Escape, nothing typed", true, nullptr},
        {"close box, nothing typed", false, nullptr},
        {"Escape, a name typed", true, "S2"},
        {"close box, a name typed", false, "S3"},
    };
    secao("S1", 0, 0);
    const auto secoes = [this] { return valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=10").toInt(); };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Counted anew per case since typed sections stay: the count is 1 for the first three
        // cases and 2 for the last.
        const int antes = secoes();
        abre();
        auto& s = pagina<TPaginaSecoes1D>();
        MostraPaginasDe(*janela, s.grdSecao);
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        Caixas caixas;
        s.btnInsereSecao->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(janela->sqlSecao().State(), dsInsert);
        if (c.nome) {
            const QModelIndex nome = s.grdSecao->model()->index(s.grdSecao->model()->rowCount() - 1, 0);
            ASSERT_TRUE(s.grdSecao->model()->setData(nome, QString::fromLatin1(c.nome), Qt::EditRole));
        }
        // Moving the focus away from a grid may post its row. The button is used because it is the
        // one that leaves the row open, which the asserts below confirm before the close is tried.
        s.btnInsereSecao->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), s.btnInsereSecao);
        ASSERT_EQ(janela->sqlSecao().State(), dsInsert) << "the row went before the close";
        if (c.escape)
            QTest::keyClick(s.btnInsereSecao, Qt::Key_Escape);
        else
            janela->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(janela->isVisible()) << caixas.textos.join(" | ").toStdString();
        // Looks for an empty text as well as a null name, as either would be a blank section.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=10 AND (SE1NOME IS NULL OR SE1NOME='')").toInt(), 0);
        EXPECT_EQ(secoes(), antes + (c.nome ? 1 : 0));
        if (c.nome) {
            EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=10 AND SE1NOME='%1'")
                                .arg(QString::fromLatin1(c.nome)))
                          .toInt(),
                      1);
        }
        janela.reset();
    }
}

// A profile point typed and its Return pressed, then at once (no event let
// through between) a click on the sections' "Insere", or on another
// section's row: the point is stored in its own section before the section
// changes, and the new (or other) section shows its own profile: none for a
// new one, whose point buttons stay off. The untouched new section goes with
// Escape; no section is stored without a name.
TEST_F(Janela, APointTypedThenAnotherSectionAtOnceIsStoredInItsOwnSection)
{
    const int a = secao("S1", 0, 0), b = secao("S2", 10, 0);
    pontos(a, 3);
    pontos(b, 2);
    abre();
    auto& s = pagina<TPaginaSecoes1D>();
    MostraPaginasDe(*janela, s.grdSecao);
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    // Lists the distances of a section in point order, for instance "10.0,20.0,30.0", so one
    // comparison covers the number, the order and the owner of the points.
    const auto pontosDe = [this](int se1id) {
        return valor(
                   "SELECT GROUP_CONCAT(PS1DISTANCIA, ',') FROM (SELECT PS1DISTANCIA FROM PERFILSECAO1D WHERE "
                   "SE1ID=?1 ORDER BY PS1ORDEM)",
                   {se1id})
            .toString();
    };
    // Types a point the way a user does and returns right after the Return key. No events are
    // processed at the end, since the caller's next click has to arrive before anything that was
    // deferred.
    const auto digitaPonto = [&](const char* distancia) {
        QTest::mouseClick(s.btnInserePonto, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(s.sqlPerfil.State(), dsInsert);
        ASSERT_EQ(QApplication::focusWidget(), s.grdPerfil);
        // A new point is the last row of the grid, and its distance is the first column.
        s.grdPerfil->setCurrentIndex(s.grdPerfil->model()->index(s.grdPerfil->model()->rowCount() - 1, 0));
        // The first key opens the cell's editor, which takes the rest.
        QTest::keyClick(s.grdPerfil, distancia[0]);
        // The first key moves the focus from the grid to the cell's editor, so the rest is sent
        // there. With "55" the first 5 opens the editor and the second is typed into it.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, s.grdPerfil) << "no cell editor opened";
        QTest::keyClicks(editor, QString::fromLatin1(distancia + 1));
        QTest::keyClick(editor, Qt::Key_Return);
    };
    const struct {
        const char* caso;
        bool insere; // the sections' "Insere", else a click on S2's row
    } casos[] = {{"Insere", true}, {"another section's row", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Caixas caixas;
        // Brings S1 back as the current section, since the case before ended on a new section.
        ASSERT_TRUE(janela->sqlSecao().Locate("SE1ID", {a}));
        QCoreApplication::processEvents();
        // Taken per case because the points stay: the second case starts with 10, 20, 30 and 55
        // and must add 66 behind them.
        const QString antes = pontosDe(a);
        digitaPonto(c.insere ? "55" : "66");
        if (c.insere) {
            QTest::mouseClick(s.btnInsereSecao, Qt::LeftButton);
        } else {
            // With two sections stored, row 1 is S2. The click goes to the viewport because that
            // is the widget on which a Qt item view receives the mouse.
            const QModelIndex linha = s.grdSecao->model()->index(1, 0);
            QTest::mouseClick(s.grdSecao->viewport(), Qt::LeftButton, {}, s.grdSecao->visualRect(linha).center());
        }
        // Checked before any events are processed: the point has to be stored by the change of
        // section itself and not by something queued for later.
        EXPECT_EQ(s.sqlPerfil.State(), dsBrowse) << "the point waits behind the section's change";
        EXPECT_EQ(pontosDe(a), antes + (c.insere ? ",55.0" : ",66.0"));
        EXPECT_EQ(pontosDe(b), "10.0,20.0");
        if (c.insere) {
            EXPECT_EQ(janela->sqlSecao().State(), dsInsert);
            // The point buttons go off with the empty profile, since a section not stored yet has
            // no points to remove or draw.
            EXPECT_EQ(s.grdPerfil->model()->rowCount(), 0) << "the new section shows the points of another";
            EXPECT_FALSE(s.btnRemovePonto->isEnabled());
            EXPECT_FALSE(s.btnGraficoPerfil->isEnabled());
        } else {
            EXPECT_EQ(janela->sqlSecao().FieldByName("SE1ID").AsInteger(), b);
            EXPECT_EQ(s.grdPerfil->model()->rowCount(), 2);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(" | ").toStdString();
        if (c.insere) {
            // The new section is still open and untouched. Escape on the grid gives it up, so the
            // next case begins with two stored sections.
            s.grdSecao->setFocus();
            QTest::keyClick(s.grdSecao, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_EQ(janela->sqlSecao().State(), dsBrowse);
        }
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=10").toInt(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=10 AND (SE1NOME IS NULL OR SE1NOME='')").toInt(), 0);
}

TEST_F(Janela, TheProfileGraphButtonShowsTheSectionsProfileInTheGraphProgram)
{
    const int a = secao("A", 0, 0);
    pontos(a, 3);
    abre();
    ASSERT_TRUE(janela->sqlSecao().Locate("SE1ID", {a}));
    auto& s = pagina<TPaginaSecoes1D>();
    ASSERT_TRUE(s.btnGraficoPerfil->isEnabled());
    // Counts only visible graph windows among the program's top-level widgets, so the test can
    // compare the number before and after the click.
    const auto visores = [] {
        std::vector<corvane::GraphViewer*> v;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* g = dynamic_cast<corvane::GraphViewer*>(t); g && g->isVisible())
                v.push_back(g);
        return v;
    };
    const std::size_t antes = visores().size();
    {
        Caixas caixas;
        s.btnGraficoPerfil->click();
        EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    }
    const auto depois = visores();
    ASSERT_EQ(depois.size(), antes + 1) << "the graph program shows no graph";
    // The new window is expected at the end of the list, holding the one page of this profile.
    EXPECT_EQ(depois.back()->pages()->count(), 1);
    EXPECT_TRUE(QFile::exists(QDir(DiretorioRascunho()).filePath(QStringLiteral("Perfil_A.txt"))));
    // The viewers are windows of their own and do not close with the mesh window, so they are
    // closed here.
    corvane::closeGraphViewers();
}

// A new row nothing was typed in (a section, a tide station), then each
// button beside the grids that is not enabled pressed as the user presses
// it (a click, Space and Return on it): no click moves the focus from the
// grid, so nothing posts the row, and no button acts.
TEST_F(Janela, AButtonThatIsNotEnabledTakesNoClickOrKeyAndStoresNoBlankRow)
{
    // The widgets are given as functions because the table is built before any window exists and
    // the window is made anew for each case. A stored pointer would be missing at first and stale
    // later.
    struct Caso {
        const char* caso;
        std::function<TGridZv*()> grade;
        std::function<QAbstractButton*()> insere;
        std::function<std::vector<QAbstractButton*>()> desabilitados;
        const char* linhas;
    };
    const Caso casos[] = {
        {"a section on its profile's buttons", [this] { return pagina<TPaginaSecoes1D>().grdSecao; },
         [this] { return pagina<TPaginaSecoes1D>().btnInsereSecao; },
         [this] {
             auto& s = pagina<TPaginaSecoes1D>();
             return std::vector<QAbstractButton*>{s.btnRemovePonto, s.btnGraficoPerfil};
         },
         "SELECT COUNT(*) FROM SECAO1D"},
        {"a tide station on its constants' buttons", [this] { return pagina<TPaginaMare1D>().grdEstacaoMare; },
         [this] { return pagina<TPaginaMare1D>().btnInsereEstacao; },
         [this] {
             auto& m = pagina<TPaginaMare1D>();
             return std::vector<QAbstractButton*>{m.btnRemoveConstante, m.btnCurvaMare, m.btnveCurvaMare};
         },
         "SELECT COUNT(*) FROM ESTACOESDEMARE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        abre();
        TGridZv* grade = c.grade();
        // Brings the grid's page to the front; the tide stations are on another page than the
        // sections.
        MostraPaginasDe(*janela, grade);
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        Caixas caixas;
        c.insere()->click();
        QCoreApplication::processEvents();
        // The row is open and the grid has the focus. This is the state that the clicks and keys
        // below must leave as it is.
        ASSERT_EQ(grade->dataModel()->DataSet()->State(), dsInsert);
        ASSERT_EQ(QApplication::focusWidget(), grade);
        for (QAbstractButton* b : c.desabilitados()) {
            SCOPED_TRACE(b->objectName().toStdString());
            ASSERT_FALSE(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
            QTest::mouseDClick(b, Qt::LeftButton);
            for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(b, k);
            // Lets a posting or focus change that was put off to the event loop happen before the
            // state is read.
            QTest::qWait(20);
            EXPECT_EQ(QApplication::focusWidget(), grade) << "the focus left the grid";
            EXPECT_EQ(grade->dataModel()->DataSet()->State(), dsInsert) << "the new row went";
            // The table was empty when the case began, so even one row means that the blank record
            // was stored.
            EXPECT_EQ(valor(c.linhas).toInt(), 0) << "a blank row was stored";
        }
        EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
        janela->close();
        QCoreApplication::processEvents();
        // The close has its own chance to post the open row, so the table is counted again after
        // it.
        EXPECT_EQ(valor(c.linhas).toInt(), 0) << "the close stored the blank row";
        janela.reset();
    }
}

TEST_F(Janela, ASectionWithConnectionsIsNotRemoved)
{
    secao("S1", 0, 0);
    secao("S2", 10, 0);
    liga({"S1", "S2"}, trecho());
    abre();
    ASSERT_TRUE(janela->sqlSecao().Locate("SE1ID", {ids.at("S1")}));
    Caixas caixas;
    pagina<TPaginaSecoes1D>().removeSecao();
    // Box 0 is the confirmation, answered Yes; box 1 is the refusal that follows because S1 is
    // joined to S2.
    EXPECT_EQ(caixas.textos.value(1),
              QStringLiteral("Não é possível remover a seção. Remova antes as conexões associadas a seção."));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=10").toInt(), 2);
}

TEST_F(Janela, EditaIsOfferedOnlyForModelsWithResults)
{
    // The button depends on the models of the mesh, so one model on mesh 10 goes through all the
    // states.
    run("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, MH1ESTADOEXECUCAO) VALUES (7, 1, 10, 'NT')");
    abre();
    for (const char* e : {"NT", "VE", "EX", "RP", "OK", "DE", "CA", "TA", "AC"}) {
        SCOPED_TRACE(e);
        run("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO=?1 WHERE MH1ID=7", {QString::fromLatin1(e)});
        // The state was changed by SQL, which the window does not notice. Going to mesh 20 and
        // back makes the button follow the new state.
        janela->tblModelo().Locate("M1DID", {20});
        janela->tblModelo().Locate("M1DID", {10});
        // NT, VE and EX are the states without results to reset; the other six offer the button.
        const bool comResultado = QStringList{"RP", "OK", "DE", "CA", "TA", "AC"}.contains(e);
        EXPECT_EQ(janela->navegador->UserButton(1)->Enabled(), comResultado);
    }
}

TEST_F(Janela, SectionsSelectedInOrderAreConnectedAndVerified)
{
    for (const char* n : {"S1", "S2", "S3", "S4"})
        secao(n, 100.0 * ids.size(), 0);
    abre();
    auto& c = pagina<TPaginaConectividade1D>();
    {
        Caixas caixas;
        // Two selected sections make one connection, S1>S2. The verification that follows the
        // button then names the two sections left over.
        seleciona({"S1", "S2"});
        c.btnConectaSecao->click();
        EXPECT_EQ(caixas.textos.value(0), QStringLiteral("A(s) seção(ões) S3, S4,  não está(ão) conectada(s)."));
    }
    EXPECT_FALSE(verificada()) << "a failed verification left the mesh verified";
    {
        Caixas caixas;
        // Starts at S2, where the first chain stopped, so that the two new pairs complete the line
        // from S1 to S4.
        seleciona({"S2", "S3", "S4"});
        c.btnConectaSecao->click();
        EXPECT_EQ(caixas.textos.value(0), QStringLiteral("As seções estão todas conectadas."));
    }
    EXPECT_EQ(conexoes(), (QStringList{"S1>S2", "S2>S3", "S3>S4"}));
    EXPECT_TRUE(verificada());
    // A verification that succeeds gives the sections their types: 1 for the end the line starts
    // from and 6 for the other end.
    EXPECT_EQ(tipo("S1"), 1);
    EXPECT_EQ(tipo("S4"), 6);

    // A selection holding a pair that exists rolls back every pair of it.
    for (const char* n : {"S5"})
        secao(n, 500, 0);
    // S5 was added by SQL while the window was open, so the section list has to be read again
    // before S5 can be selected.
    janela->ReabreSecoes();
    {
        Caixas caixas;
        // The pairs are S5>S2, which is new, and S2>S3, which exists. S5>S2 must not remain when
        // S2>S3 is refused.
        seleciona({"S5", "S2", "S3"});
        c.btnConectaSecao->click();
        EXPECT_EQ(caixas.textos.value(0), QStringLiteral("Não foi possível inserir as conexões selecionadas. "
                                                         "Verifique se elas já existem."));
    }
    EXPECT_EQ(conexoes(), (QStringList{"S1>S2", "S2>S3", "S3>S4"}));
}

// Sections picked with the mouse, a click and a Shift-click on another row:
// the range runs from the row clicked first, in either direction, and the
// connections follow it.
TEST_F(Janela, ARangeShiftClickedInTheGridIsConnectedFromItsAnchor)
{
    for (const char* n : {"S1", "S2", "S3", "S4", "S5"})
        secao(n, 100.0 * ids.size(), 0);
    abre();
    auto& c = pagina<TPaginaConectividade1D>();
    MostraPaginasDe(*janela, c.grdSecaoConec);
    QCoreApplication::processEvents();
    // Uses real mouse clicks, unlike seleciona, because the range and its anchor come from the
    // grid's own handling of Shift. A name that is not in the list falls through to the failure at
    // the end.
    const auto clica = [&](const QString& nome, Qt::KeyboardModifiers teclas) {
        auto& secao = janela->sqlSecao();
        const int col = secao.FieldByName("SE1ID").Index();
        for (int r = 0; r < secao.RecordCount(); ++r)
            if (secao.valueAt(r, col).toInt() == ids.at(nome)) {
                const QRect celula = c.grdSecaoConec->visualRect(c.grdSecaoConec->model()->index(r, 0));
                QTest::mouseClick(c.grdSecaoConec->viewport(), Qt::LeftButton, teclas, celula.center());
                return;
            }
        ADD_FAILURE() << nome.toStdString();
    };
    // The lists are sorted by name, as conexoes returns them. For the range from S5 up to S1 the
    // first entry is therefore S2>S1, although that connection is the last of the chain.
    const struct {
        const char *de, *ate;
        QStringList conexoes;
    } casos[]{{"S1", "S5", {"S1>S2", "S2>S3", "S3>S4", "S4>S5"}}, {"S5", "S1", {"S2>S1", "S3>S2", "S4>S3", "S5>S4"}}};
    for (const auto& caso : casos) {
        // Clears the pairs of the previous case, so that only the connections of this range are
        // compared.
        run("DELETE FROM CONECSECAO1D");
        Caixas caixas;
        clica(QString::fromLatin1(caso.de), Qt::NoModifier);
        clica(QString::fromLatin1(caso.ate), Qt::ShiftModifier);
        ASSERT_EQ(c.grdSecaoConec->selectionModel()->selectedRows().size(), 5);
        c.btnConectaSecao->click();
        EXPECT_EQ(caixas.textos.value(0), QStringLiteral("As seções estão todas conectadas.")) << caso.de;
        EXPECT_EQ(conexoes(), caso.conexoes) << caso.de;
    }
}

// Each step: the ids one selection change selected (a range from its anchor
// to the row clicked), the ids selected afterwards, the order expected.
TEST(OrdemSelecao, TheOrderFollowsTheClicks)
{
    struct Passo {
        std::vector<int> selecionadas, agora, ordem;
    };
    // In the first case 3, 2 and 1 are clicked with Ctrl. The selection itself reads 1, 2, 3 while
    // the order must read 3, 2, 1, and taking 2 out leaves 3, 1. The last case starts with 2
    // already selected but never reported, and 2 goes ahead of the newly selected 4 and 5.
    const std::vector<std::pair<const char*, std::vector<Passo>>> casos{
        {"clicks with Ctrl, one deselected, a plain click, a range",
         {{{3}, {3}, {3}},
          {{2}, {2, 3}, {3, 2}},
          {{1}, {1, 2, 3}, {3, 2, 1}},
          {{}, {1, 3}, {3, 1}},
          {{5}, {5}, {5}},
          {{7, 8, 9}, {7, 8, 9}, {7, 8, 9}}}},
        {"a range down keeps its anchor first", {{{1}, {1}, {1}}, {{2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}}},
        {"a range up keeps its anchor first", {{{5}, {5}, {5}}, {{4, 3, 2, 1}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}}}},
        {"a range from a Ctrl click keeps the clicks before it",
         {{{1}, {1}, {1}}, {{3}, {1, 3}, {1, 3}}, {{4, 5}, {1, 3, 4, 5}, {1, 3, 4, 5}}}},
        {"a range shrunk back towards its anchor",
         {{{1}, {1}, {1}}, {{2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}, {{}, {1, 2}, {1, 2}}}},
        {"a selection already there without a known order", {{{4, 5}, {2, 4, 5}, {2, 4, 5}}}},
    };
    for (const auto& [nome, passos] : casos) {
        // One object lives through all steps of a case, since a step's result depends on the order
        // the earlier steps left behind.
        TOrdemSelecao o;
        for (std::size_t i = 0; i < passos.size(); ++i) {
            o.muda(passos[i].selecionadas, passos[i].agora);
            EXPECT_EQ(o.ordem(), passos[i].ordem) << nome << ", step " << i + 1;
        }
    }
}

TEST(DlgPerfil, OnePointPerProfilePointUnderTheSectionTitle)
{
    QString titulo;
    QList<QPointF> serie;
    bool grafico = false;
    // The callback receives the open dialog, copies what is to be checked and rejects it, so the
    // call returns without a user.
    meshview::MostraDlgPerfil(QStringLiteral("Seção S1"), {{0, -1}, {5, -3.5}, {10, -1.2}}, [&](QDialog& d) {
        titulo = d.windowTitle();
        // The chart and its series are found by object name. If the chart is missing the flag
        // stays false and the test fails instead of following a null pointer.
        auto* v = d.findChild<QChartView*>("graficoCotaZ");
        grafico = v != nullptr;
        if (v)
            for (QAbstractSeries* a : v->chart()->series())
                if (auto* s = qobject_cast<QLineSeries*>(a); s && s->objectName() == "graficoCotaZXYSeries1")
                    serie = s->points();
        d.reject();
    });
    EXPECT_EQ(titulo, QStringLiteral("Seção S1"));
    EXPECT_TRUE(grafico);
    EXPECT_EQ(serie, (QList<QPointF>{{0, -1}, {5, -3.5}, {10, -1.2}}));
}

TEST_F(Janela, LayoutOfTheWindowOnBothScreens)
{
    secao("S1", 0, 0);
    // Built without abre because the layout check shows the window itself.
    janela = std::make_unique<TfrmMalha1D>();
    const QStringList problemas = testsupport::showAndCheckLayout(janela.get());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
    // The tide curve dialog with every control it may show.
    auto* curva = pagina<TPaginaMare1D>().dlgCurvaMare;
    curva->configura(true, true);
    const QStringList dialogo = testsupport::showAndCheckLayout(curva);
    EXPECT_TRUE(dialogo.isEmpty()) << dialogo.join('\n').toStdString();
    curva->reject();
    janela->dlgSurfer->prepara(10, 0, 100, 0, 100);
    // A page has to be the current one for its controls to be laid out, so the dialog is checked
    // once per page.
    for (int i = 0; i < janela->dlgSurfer->bokSurferMapa->count(); ++i) {
        janela->dlgSurfer->bokSurferMapa->setCurrentIndex(i);
        const QStringList mapa = testsupport::showAndCheckLayout(janela->dlgSurfer);
        EXPECT_TRUE(mapa.isEmpty()) << mapa.join('\n').toStdString();
    }
    janela->dlgSurfer->reject();
    QStringList perfil;
    meshview::MostraDlgPerfil(QStringLiteral("Seção S1"), {{0, -1}, {10, -2}}, [&](QDialog& d) {
        // The dialog exists only during the callback, so its problems are copied out before it is
        // rejected.
        perfil = testsupport::layoutProblems(&d);
        d.reject();
    });
    EXPECT_TRUE(perfil.isEmpty()) << perfil.join('\n').toStdString();
}

} // namespace

namespace {

// One reach S1>S2>S3>S4 with the types a verification gives: 1 at the start, 6 at the far end and
// 2 between. The mesh's verified flag is left at 0, and the tests that need a verified mesh set it
// themselves.
class Rede4 : public Janela {
protected:
    void SetUp() override
    {
        Janela::SetUp();
        for (const char* n : {"S1", "S2", "S3", "S4"})
            secao(n, 100.0 * ids.size(), 0);
        // Must follow the sections, since liga looks up their ids by name.
        liga({"S1", "S2", "S3", "S4"}, trecho());
        // All sections get the inner type first and the two ends are then corrected. The other way
        // round would overwrite the ends.
        run("UPDATE SECAO1D SET SE1TIPO=2");
        run("UPDATE SECAO1D SET SE1TIPO=1 WHERE SE1NOME='S1'");
        run("UPDATE SECAO1D SET SE1TIPO=6 WHERE SE1NOME='S4'");
    }
    // Changes the type through the window's dataset so that its checks run. A refused Post throws
    // and leaves the record in edit, so a caller that expects a refusal has to cancel afterwards.
    void mudaTipo(const char* nome, const QVariant& tipo)
    {
        auto& s = janela->sqlSecao();
        ASSERT_TRUE(s.Locate("SE1ID", {ids.at(nome)}));
        s.Edit();
        s.FieldByName("SE1TIPO").setValue(tipo);
        s.Post();
    }
};

TEST_F(Rede4, TheStartBoundaryMadeAnUpstreamEndReversesTheNetworkOnce)
{
    abre();
    // S1 was the start of type 1. Making it type 6 turns the three connections round, so S4
    // becomes the start, with type 1 and distance 0.
    mudaTipo("S1", 6);
    EXPECT_EQ(conexoes(), (QStringList{"S2>S1", "S3>S2", "S4>S3"}));
    EXPECT_EQ(tipo("S4"), 1);
    EXPECT_DOUBLE_EQ(distancia("S4").toDouble(), 0);
    // A later rename does not reverse it again.
    auto& s = janela->sqlSecao();
    ASSERT_TRUE(s.Locate("SE1ID", {ids.at("S2")}));
    s.Edit();
    // The type of S2 is not touched, so this Post must leave the directions alone; only the names
    // in the list change.
    s.FieldByName("SE1NOME").setValue(QStringLiteral("S2b"));
    s.Post();
    EXPECT_EQ(conexoes(), (QStringList{"S2b>S1", "S3>S2b", "S4>S3"}));
    // Only a boundary changes type, and only into the other boundary type.
    EXPECT_THROW(mudaTipo("S3", 1), std::exception);
    janela->sqlSecao().Cancel();
    EXPECT_THROW(mudaTipo("S4", 2), std::exception);
    janela->sqlSecao().Cancel();
    EXPECT_EQ(conexoes(), (QStringList{"S2b>S1", "S3>S2b", "S4>S3"}));
}

TEST_F(Rede4, ModelsOnTheMeshRefuseATypeChangeAndEditaResetsTheirResults)
{
    // A 1D run and a transport model computed on it, both with results.
    run("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, PRADUNIRETORIO, MH1ESTADOEXECUCAO, MH1TITULO) VALUES (7, 1, 10, "
        "'r7', 'OK', 'Rio')");
    run("INSERT INTO MODTRANSP1D (MT1ID, ESTID, M1DID, MH1ID, MT1DIRETORIO, MT1ESTADOEXECUCAO, MT1TITULO) VALUES (8, "
        "1, 10, 7, 't8', 'OK', 'Sal')");
    for (const char* pasta : {"Resultados/r7", "Resultados/t8"}) {
        // A file is put into both folders so that removing the results has to delete folders that
        // are not empty.
        QDir().mkpath(base + pasta);
        QFile f(base + pasta + "/M00000000m000.CDS");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    abre();
    try {
        mudaTipo("S1", 6);
        // Reached only if the Post was accepted. The refusal jumps over it to the catch, where the
        // message is compared.
        ADD_FAILURE() << "the type changed";
    } catch (const std::exception& e) {
        EXPECT_EQ(
            QString::fromUtf8(e.what()),
            QStringLiteral("Antes de editar o tipo de conectividade é necessário remover os modelos associados."));
    }
    // Gives up the refused type, which would otherwise stay pending in the section record while
    // the mesh is edited below.
    janela->sqlSecao().Cancel();
    EXPECT_EQ(tipo("S1"), 1);

    ASSERT_TRUE(janela->navegador->UserButton(1)->Enabled());
    {
        Caixas caixas;
        caixas.respostas = {mrYes};
        // Calls the navigator's handler as a press on its first user button would.
        janela->navegador->OnButtonClick(janela->navegador, abUsr1);
        EXPECT_EQ(caixas.textos.value(0),
                  QStringLiteral("Para editar esta malha, serão removidos todos os resultados "
                                 "dos modelos hidrodinâmicos 1D e de transporte 1D associados a "
                                 "ela. Confirma?\n"
                                 "Modelos: Rio (hidrodinâmico 1D), Sal (transporte 1D)."));
    }
    // The two models stay in their tables and only go back to NT, while their result folders are
    // deleted. The mesh is then open for editing.
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=7").toString(), "NT");
    EXPECT_EQ(valor("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID=8").toString(), "NT");
    EXPECT_FALSE(QDir(base + "Resultados/r7").exists());
    EXPECT_FALSE(QDir(base + "Resultados/t8").exists());
    EXPECT_TRUE(corvane::isEditing(janela->tblModelo()));
}

TEST_F(Rede4, AnEditInTheMeshViewResetsOrRemovesTheModelsAndUnverifies)
{
    run("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, PRADUNIRETORIO, MH1ESTADOEXECUCAO) VALUES (7, 1, 10, 'r7', 'OK')");
    run("UPDATE MALHA1D SET M1DFOIVERIFICADA=-1 WHERE M1DID=10");
    int resposta = 1;
    // Replaces the mesh view by a function that returns an answer. It holds a reference to
    // resposta, so the later assignment changes what the second click gets.
    TfrmMalha1D::DefineAlteraMalha1D([&resposta](int) { return resposta; });
    abre();
    janela->btnVisualizar->click();
    // With answer 1 the model stays and loses its results. With answer 2, below, the model itself
    // is removed.
    EXPECT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=7").toString(), "NT");
    EXPECT_FALSE(verificada());
    resposta = 2;
    janela->btnVisualizar->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KELVRA1D").toInt(), 0);
    // The replacement belongs to the class and refers to a local of this test, so it is taken out
    // before the test ends.
    TfrmMalha1D::DefineAlteraMalha1D({});
}

} // namespace

namespace {

TEST_F(Janela, MapFilesAreCopiedIntoTheStudyShownAndRemoved)
{
    // The record names a file that was not created, which brings up the not-found label and turns
    // the view button off.
    run("UPDATE MALHA1D SET M1DNOMEARQTERRA='terra.bln' WHERE M1DID=10");
    QDir().mkpath(base + "Mapas");
    abre();
    auto& info = pagina<TPaginaInformacoes1D>();
    auto& terra = info.arquivos[0];
    EXPECT_EQ(terra.edit->text(), base + "Mapas/terra.bln");
    EXPECT_TRUE(terra.naoEncontrado->isVisibleTo(janela.get()));
    EXPECT_FALSE(janela->btnVisualizar->isEnabled()) << "the land contour named is missing";

    const QString fora = scratch.path(QStringLiteral("fora.bln"));
    // Opening for writing creates the file, empty, outside the study's folder. Its content plays
    // no part in the copy.
    QFile(fora).open(QIODevice::WriteOnly);
    // Returning true stands for a file dialog closed with OK, with the file name already filled
    // in.
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(fora);
        return true;
    });
    {
        Caixas caixas;
        info.escolheArquivo(terra);
    }
    TFileDialogZv::setHook({});
    EXPECT_TRUE(QFile::exists(base + "Mapas/fora.bln"));
    // The field keeps the bare name, and the folder Mapas is put in front of it when the path is
    // shown.
    EXPECT_EQ(campo("M1DNOMEARQTERRA").AsString(), QStringLiteral("fora.bln"));
    EXPECT_FALSE(terra.naoEncontrado->isVisibleTo(janela.get()));
    EXPECT_TRUE(janela->btnVisualizar->isEnabled());

    {
        Caixas caixas;
        caixas.respostas = {mrYes};
        info.removeArquivo(terra);
        EXPECT_EQ(caixas.textos, QStringList{"Remove o arquivo com contorno de terra do diretório do projeto?"});
    }
    EXPECT_FALSE(QFile::exists(base + "Mapas/fora.bln"));
    // The file is deleted at once, but the cleared name is so far only in the record being edited;
    // the Post below writes the null into the table.
    EXPECT_TRUE(campo("M1DNOMEARQTERRA").IsNull());
    janela->tblModelo().Post();
    EXPECT_TRUE(valor("SELECT M1DNOMEARQTERRA FROM MALHA1D WHERE M1DID=10").isNull());
}

} // namespace

namespace {

TEST_F(Rede4, RemovingAConnectionOrAReachUnverifiesAndVerifiesAgain)
{
    run("UPDATE MALHA1D SET M1DFOIVERIFICADA=-1 WHERE M1DID=10");
    abre();
    auto& c = pagina<TPaginaConectividade1D>();
    // The current record becomes S3>S4, the last connection of the line, so removing it leaves
    // only S4 alone.
    ASSERT_TRUE(c.sqlConec.Locate("DESE1ID", {ids.at("S3")}));
    {
        Caixas caixas;
        c.removeConexao();
        EXPECT_EQ(caixas.textos.value(0), QStringLiteral("Confirma a remoção da conecção?"));
        // Box 1 comes from the verification that runs by itself after the removal.
        EXPECT_EQ(caixas.textos.value(1), QStringLiteral("A(s) seção(ões) S4,  não está(ão) conectada(s)."));
    }
    EXPECT_EQ(conexoes(), (QStringList{"S1>S2", "S2>S3"}));
    EXPECT_FALSE(verificada());
    // The new verification also takes the boundary type away from S4: 6 becomes 0.
    EXPECT_EQ(tipo("S4"), 0);
    {
        Caixas caixas;
        // The reach still holds two connections, and they must go together with its row.
        c.removeTrecho();
        EXPECT_EQ(caixas.textos.value(0), QStringLiteral("Confirma a remoção do trecho?"));
    }
    EXPECT_TRUE(conexoes().isEmpty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SETOR WHERE M1DID=10").toInt(), 0);
    EXPECT_FALSE(verificada());
}

TEST_F(Rede4, AChangedDeOfAVerifiedMeshWithModelsAsksFirst)
{
    run("UPDATE MALHA1D SET M1DFOIVERIFICADA=-1 WHERE M1DID=10");
    // The model has no results yet, but it stands on the connectivity, so it is enough to make the
    // change ask.
    run("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, MH1ESTADOEXECUCAO, MH1TITULO) VALUES (7, 1, 10, 'NT', 'Rio')");
    abre();
    auto& c = pagina<TPaginaConectividade1D>();
    ASSERT_TRUE(c.sqlConec.Locate("DESE1ID", {ids.at("S3")}));
    {
        Caixas caixas;
        caixas.respostas = {mrNo};
        c.sqlConec.Edit();
        c.sqlConec.FieldByName("DESE1ID").setValue(ids.at("S1"));
        // No ends the Post with an exception. The connections and the model are then compared to
        // show that nothing was written.
        EXPECT_THROW(c.sqlConec.Post(), corvane::EAbort);
        EXPECT_EQ(
            caixas.textos.value(0),
            QStringLiteral("Para alterar a conectividade, serão removidos todos os modelos "
                           "hidrodinâmicos 1D associados a esta malha. Confirma?\nModelos: Rio (hidrodinâmico 1D)."));
    }
    EXPECT_EQ(conexoes(), (QStringList{"S1>S2", "S2>S3", "S3>S4"}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KELVRA1D").toInt(), 1);
    {
        Caixas caixas;
        c.sqlConec.Edit();
        c.sqlConec.FieldByName("PARASE1ID").setValue(ids.at("S1"));
        c.sqlConec.Post();
        EXPECT_TRUE(caixas.textos.isEmpty()) << "a changed Para is accepted as it is";
    }
    EXPECT_FALSE(verificada()) << "a changed connection leaves the mesh unverified";
    ASSERT_TRUE(c.sqlConec.Locate("DESE1ID", {ids.at("S2")}));
    // The changed Para left the mesh unverified, and the question belongs to a verified one. The
    // flag is restored by SQL, and the Requery with the Locate makes the window see it.
    run("UPDATE MALHA1D SET M1DFOIVERIFICADA=-1 WHERE M1DID=10");
    janela->tblModelo().Requery();
    ASSERT_TRUE(janela->tblModelo().Locate("M1DID", {10}));
    ASSERT_TRUE(janela->Verificada());
    {
        Caixas caixas;
        c.sqlConec.Edit();
        c.sqlConec.FieldByName("DESE1ID").setValue(ids.at("S4"));
        // No answer is queued, so the question gets Yes and the Post goes through.
        c.sqlConec.Post();
        EXPECT_EQ(caixas.textos.size(), 1);
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KELVRA1D").toInt(), 0) << "Yes removes the models";
}

TEST_F(Janela, AMalformedSectionFileNamesItsLineAndChangesNothing)
{
    secao("A", 0, 0);
    const QString arquivo = scratch.path(QStringLiteral("secoes.txt"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# secoes\nB 0 0 0 10 2\n1 0 1 0.03\n\n");
    }
    abre();
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(arquivo);
        return true;
    });
    {
        Caixas caixas;
        // Yes lets the import remove the old sections first. Finding A afterwards shows that the
        // failure brought it back.
        caixas.respostas = {mrYes};
        pagina<TPaginaSecoes1D>().btnImportaSecoes->click();
        EXPECT_EQ(caixas.textos, (QStringList{"Deseja remover os registros existentes?",
                                              "Arquivo com formato incorreto. Erro encontrado na linha 4."}));
    }
    TFileDialogZv::setHook({});
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(SE1NOME) FROM SECAO1D WHERE M1DID=10").toString(), QStringLiteral("A"));
}

TEST_F(Janela, AnImportedSectionFileLeavesTheMeshToBeVerifiedAgain)
{
    const int a = secao("A", 0, 0), b = secao("B", 10, 0);
    liga({"A", "B"}, trecho());
    pontos(a, 2);
    pontos(b, 2);
    run("UPDATE MALHA1D SET M1DFOIVERIFICADA = -1 WHERE M1DID=10");
    const QString arquivo = scratch.path(QStringLiteral("secoes.txt"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // C has two points and D none, so the import must also accept a section that ends with its
        // own line.
        f.write("C 0 0 0 10 2\n1 0 1 0.03\n2 10 1 0.03\nD 20 0 20 10 0\n");
    }
    abre();
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(arquivo);
        return true;
    });
    struct Caso {
        const char* nome;
        int removeExistentes;
        const char* secoes;
    };
    // The order matters: "kept" adds C and D to A and B, and "replaced" then reads the same file
    // again. Its names do not clash because the old rows are removed first.
    for (const Caso c : {Caso{"kept", mrNo, "A,B,C,D"}, Caso{"replaced", mrYes, "C,D"}}) {
        SCOPED_TRACE(c.nome);
        // The case before left the mesh unverified, so the flag is set again and the window's
        // record reread. Otherwise the check at the end would pass without any import.
        run("UPDATE MALHA1D SET M1DFOIVERIFICADA = -1 WHERE M1DID=10");
        janela->tblModelo().Requery();
        ASSERT_TRUE(janela->tblModelo().Locate("M1DID", {10}));
        Caixas caixas;
        caixas.respostas = {c.removeExistentes};
        pagina<TPaginaSecoes1D>().btnImportaSecoes->click();
        EXPECT_EQ(caixas.textos, QStringList{"Deseja remover os registros existentes?"});
        EXPECT_EQ(valor("SELECT GROUP_CONCAT(SE1NOME) FROM (SELECT SE1NOME FROM SECAO1D WHERE M1DID=10 ORDER BY 1)")
                      .toString(),
                  QString::fromLatin1(c.secoes));
        EXPECT_FALSE(verificada()) << "imported sections left the mesh verified";
    }
    TFileDialogZv::setHook({});
    // Replacing the sections took their connections with them.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONECSECAO1D WHERE M1DID=10").toInt(), 0);
}

} // namespace

namespace {

TEST_F(Janela, AMeshThatModelsStandOnIsNotDeleted)
{
    secao("A", 0, 0);
    secao("B", 0, 0, 20);
    run("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, MH1ESTADOEXECUCAO) VALUES (7, 1, 10, 'NT')");
    abre();
    // Deleted as the user deletes: the navigator asks, then says a refusal.
    const auto apaga = [this] { janela->navegador->NavButton(nbDelete)->click(); };
    {
        Caixas caixas;
        apaga();
        EXPECT_EQ(caixas.textos.value(1),
                  QStringLiteral("Não é possível remover a malha pois existem modelos associados a ela."));
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MALHA1D WHERE M1DID=10").toInt(), 1);
    // Mesh 20 has a section but no model, so the same button must delete it.
    ASSERT_TRUE(janela->tblModelo().Locate("M1DID", {20}));
    {
        Caixas caixas;
        apaga();
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MALHA1D WHERE M1DID=20").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=20").toInt(), 0) << "its sections go with it";
}

} // namespace

namespace {

// A verified network whose transport model has a measured weather series and
// a coupling with a 2DH transport model, and whose hydrodynamic model is
// coupled with a 2DH hydrodynamic model that the transport, a particle and a
// sediment model ran on; every model has a results folder. Every edit that must first remove the mesh's
// models asks naming every model whose results or rows go, then removes the
// 1D models with those rows and resets the 2DH ones, and nothing else.
class RedeComAcoplamentos : public Rede4 {
protected:
    // Runs once per edit in the test below, so it must cope with what the edit before left. Rows
    // that an edit removes use a plain INSERT, which also fails if one was left behind. The 2DH
    // rows survive, so they are inserted only if absent and have their state set to OK again.
    void modelos()
    {
        run("UPDATE MALHA1D SET M1DFOIVERIFICADA=-1 WHERE M1DID=10");
        // Models not run again since their results: the mesh stays editable.
        run("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, PRADUNIRETORIO, MH1ESTADOEXECUCAO, MH1TITULO) VALUES (7, 1, "
            "10, 'r7', 'VE', 'Rio')");
        run("INSERT INTO MODTRANSP1D (MT1ID, ESTID, M1DID, MH1ID, MT1DIRETORIO, MT1ESTADOEXECUCAO, MT1TITULO) VALUES "
            "(8, 1, 10, 7, 't8', 'VE', 'Sal')");
        run("INSERT INTO RADTEMPARUMDSORVEL (MT1ID, RTMPASSOTEMPO, RTMTEMPERATURAAR) VALUES (8, 1, 20), (8, 2, 21)");
        run("INSERT OR IGNORE INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MT2TIPOMODELO, MT2TITULO) VALUES (5, 1, "
            "1, 0, 'mt')");
        run("INSERT INTO ACOPLAMENTOMT1D (AHTID, MT2ID, MH1ID, MT1ID) VALUES (1, 5, 7, 8)");
        run("INSERT OR IGNORE INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
            "MDHESTADOEXECUCAO) VALUES (11, 1, 1, 'Baía', 'h11', 'OK')");
        run("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='OK' WHERE MDHID=11");
        run("INSERT OR IGNORE INTO MODELOLAGRANGEANO (MTLID, ESTID, MALID, MDHID, MTLTITULO, MTLDIRETORIO, "
            "MTLESTADOEXECUCAO) VALUES (12, 1, 1, 11, 'Óleo', 'p12', 'OK')");
        run("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='OK' WHERE MTLID=12");
        // The bay's transport model, coupled with the river's, and a
        // sediment model ran on the bay's run too.
        run("UPDATE MODELOTRANSPORTE2DH SET MDHID=11, MT2DIRETORIO='e5', MT2ESTADOEXECUCAO='OK' WHERE MT2ID=5");
        run("INSERT OR IGNORE INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MDHID, MSDTITULO, MSDDIRETORIO, "
            "MSDESTADOEXECUCAO) VALUES (13, 1, 1, 11, 'Areia', 's13', 'OK')");
        run("UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO='OK' WHERE MSDID=13");
        // The river is joined to the 2DH model at S1, a section that none of the edits below
        // removes.
        run("INSERT INTO ACOPLAMENTO1D (MDHID, MH1ID, SE1ID, MALID, NOCENTRAL) VALUES (11, 7, ?1, 1, 1)",
            {ids.at("S1")});
        // The folders are made again every time because the edit before deleted them. The file in
        // each makes them non-empty.
        for (const char* p : kPastas) {
            QDir().mkpath(base + "Resultados/" + p);
            QFile f(base + "Resultados/" + p + "/M00000000m000.CDS");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    // The question of an edit and the names of the models it lists.
    static QString comModelos(const char* pergunta)
    {
        // Builds the expected text independently of the program. The replacement adds the
        // transport models to the question, and it does nothing to a question without those words,
        // such as the one for a profile point.
        return QString::fromUtf8(pergunta).replace("hidrodinâmicos 1D", "hidrodinâmicos 1D e de transporte 1D") +
               QStringLiteral(
                   "\nModelos: Rio (hidrodinâmico 1D), Sal (transporte 1D)."
                   "\nOs resultados dos modelos acoplados também serão removidos: Baía (hidrodinâmico "
                   "2DH), Óleo (lagrangeano), mt (transporte 2DH), Areia (sedimentos).");
    }
    QString estado(const char* tabela, const char* coluna)
    {
        // Joins the states of all rows, so a result of "NT" means exactly one model and that it
        // was reset. Table and column names cannot be bound as SQL parameters, which is why they
        // are put into the text.
        return valor(
                   QStringLiteral("SELECT GROUP_CONCAT(%1) FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)))
            .toString();
    }
    void confereRemovidos(const char* acao)
    {
        for (const char* t : {"KELVRA1D", "MODTRANSP1D", "RADTEMPARUMDSORVEL", "ACOPLAMENTOMT1D", "ACOPLAMENTO1D"})
            EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt(), 0)
                << acao << ": " << t;
        // The coupling row with this model is gone by now, but the model itself must remain.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM MODELOTRANSPORTE2DH WHERE MT2ID=5").toInt(), 1) << acao;
        // The 2DH models the river ran in stay, their results reset.
        EXPECT_EQ(estado("MODELOHIDRODINAMICO", "MDHESTADOEXECUCAO"), "NT") << acao;
        EXPECT_EQ(estado("MODELOLAGRANGEANO", "MTLESTADOEXECUCAO"), "NT") << acao;
        EXPECT_EQ(estado("MODELOTRANSPORTE2DH", "MT2ESTADOEXECUCAO"), "NT") << acao;
        EXPECT_EQ(estado("MODELOSEDIMENTO", "MSDESTADOEXECUCAO"), "NT") << acao;
        for (const char* p : kPastas)
            EXPECT_FALSE(QDir(base + "Resultados/" + p).exists()) << acao << ": the results of " << p;
    }
    static constexpr const char* kPastas[] = {"r7", "t8", "h11", "p12", "e5", "s13"};
};

TEST_F(RedeComAcoplamentos, EditsThatRemoveTheModelsNameThemAndTakeTheirSeriesAndCouplingsAlong)
{
    // The mesh view answers 2, the result that removes the models, so the view button takes the
    // same path as the other edits.
    TfrmMalha1D::DefineAlteraMalha1D([](int) { return 2; });
    struct Acao {
        const char* nome;
        // The question asked, without the list of models ("" when none).
        const char* pergunta;
        // Runs the edit and tidies up after it, because all actions work on the same project one
        // after the other.
        std::function<void()> faz;
    };
    const Acao acoes[] = {
        {"mesh view", "", [this] { janela->btnVisualizar->click(); }},
        {"section inserted",
         "Para inserir uma seção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. "
         "Confirma?",
         [this] {
             pagina<TPaginaSecoes1D>().btnInsereSecao->click();
             // The models are removed when the question is answered, before the section is stored.
             // Giving up the new row keeps the sections as they were for the next action.
             janela->sqlSecao().Cancel();
         }},
        {"section removed",
         "Para remover esta seção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. "
         "Confirma?",
         [this] {
             ASSERT_TRUE(janela->sqlSecao().Locate("SE1ID", {ids.at("S4")}));
             // A section with connections is refused, so those of S4 are taken out by SQL first to
             // let the removal get through.
             run("DELETE FROM CONECSECAO1D WHERE DESE1ID=?1 OR PARASE1ID=?1", {ids.at("S4")});
             pagina<TPaginaSecoes1D>().btnRemoveSecao->click();
         }},
        {"profile point inserted", "Os modelos associados a esta malha serão removidos. Deseja Continuar?",
         [this] {
             pagina<TPaginaSecoes1D>().btnInserePonto->click();
             pagina<TPaginaSecoes1D>().sqlPerfil.Cancel();
         }},
        {"reach inserted",
         "Para remover a conecção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. "
         "Confirma?",
         [this] { pagina<TPaginaConectividade1D>().btnInsereTrecho->click(); }},
    };
    for (const Acao& a : acoes) {
        SCOPED_TRACE(a.nome);
        // The models are written before the window opens, so it finds them in place.
        modelos();
        abre();
        Caixas caixas; // every question answered Yes
        a.faz();
        // The mesh view asks nothing of its own, which its empty text marks. For the others the
        // first box must be the full question with the list.
        if (*a.pergunta) {
            EXPECT_EQ(caixas.textos.value(0), comModelos(a.pergunta));
        }
        // A removal in the wrong order would break a foreign key and show the database's error in
        // a box, so no box may speak of one.
        for (const QString& t : caixas.textos)
            EXPECT_FALSE(t.contains("FOREIGN KEY")) << t.toStdString();
        confereRemovidos(a.nome);
        janela->close();
    }
    TfrmMalha1D::DefineAlteraMalha1D({});
}

// The question names the kinds of model it lists, in the words it has when
// it takes only 1D hydrodynamic models.
TEST(PerguntaModelos1D, TheQuestionNamesTheKindsItLists)
{
    const QString remove = QStringLiteral(
        "Para inserir uma seção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. "
        "Confirma?");
    const QString edita = QStringLiteral(
        "Para editar esta malha, serão removidos todos os resultados dos modelos "
        "hidrodinâmicos 1D associados a ela. Confirma?");
    // The sentence changes only when the second list, the 1D transport models, has an entry.
    // Coupled models leave the sentence as it is and add a line of their own, and three empty
    // lists return the question untouched.
    const struct {
        const char* nome;
        QString pergunta;
        TModelosAfetados1D modelos;
        QString texto;
    } casos[]{
        {"1D hydrodynamic models alone",
         remove,
         {{"Rio (hidrodinâmico 1D)"}, {}, {}},
         remove + "\nModelos: Rio (hidrodinâmico 1D)."},
        {"with a 1D transport model",
         remove,
         {{"Rio (hidrodinâmico 1D)"}, {"Sal (transporte 1D)"}, {}},
         "Para inserir uma seção, serão removidos todos os modelos hidrodinâmicos 1D e de transporte 1D associados a "
         "esta malha. Confirma?\nModelos: Rio (hidrodinâmico 1D), Sal (transporte 1D)."},
        {"with coupled models",
         edita,
         {{"Rio (hidrodinâmico 1D)"}, {}, {"Baía (hidrodinâmico 2DH)", "Óleo (lagrangeano)"}},
         edita + "\nModelos: Rio (hidrodinâmico 1D).\nOs resultados dos modelos acoplados também serão removidos: "
                 "Baía (hidrodinâmico 2DH), Óleo (lagrangeano)."},
        {"no model", remove, {}, remove},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoPerguntaModelos1D(c.pergunta, c.modelos), c.texto) << c.nome;
}

// In English the question still names the kinds it lists: the words it
// replaces are those of its own English text.
TEST(PerguntaModelos1D, InEnglishTheQuestionNamesTheKindsItLists)
{
    // The English texts hold while this object lives, so it has to exist before the first
    // translation is asked for.
    EnglishTexts english;
    // The names carry no kind here because they are copied into the text as given. What is checked
    // is the wording around them.
    const TModelosAfetados1D modelos{{"Rio"}, {"Sal"}, {"Baía"}};
    const struct {
        const char* pergunta;
        const char* texto;
    } casos[]{
        {"Para inserir uma seção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. "
         "Confirma?",
         "To insert a section, all 1D hydrodynamic and 1D transport models associated with this mesh will be "
         "removed. Confirm?"},
        {"Para remover esta seção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. "
         "Confirma?",
         "To remove this section, all 1D hydrodynamic and 1D transport models associated with this mesh will be "
         "removed. Confirm?"},
        {"Para alterar a conectividade, serão removidos todos os modelos hidrodinâmicos 1D associados a esta "
         "malha. Confirma?",
         "To change the connectivity, all 1D hydrodynamic and 1D transport models associated with this mesh will "
         "be removed. Confirm?"},
        {"Para remover a conecção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. "
         "Confirma?",
         "To remove the connection, all 1D hydrodynamic and 1D transport models associated with this mesh will "
         "be removed. Confirm?"},
        {"Para editar esta malha, serão removidos todos os resultados dos modelos hidrodinâmicos 1D associados a "
         "ela. Confirma?",
         "To edit this mesh, all results of the 1D hydrodynamic and 1D transport models associated with it will "
         "be removed. Confirm?"},
    };
    // The question is translated before it is handed over, so the function has to find the words
    // to extend in the English sentence and not in the Portuguese one.
    for (const auto& c : casos)
        EXPECT_EQ(TextoPerguntaModelos1D(QCoreApplication::translate("Corvane", c.pergunta), modelos),
                  QString::fromUtf8(c.texto) +
                      "\nModels: Rio, Sal.\nThe results of the coupled models will also be removed: Baía.")
            << c.pergunta;
}

// "Não" to an insert or a removal of a section changes nothing: the models,
// their rows, run states and result folders stay, and so do the sections.
TEST_F(RedeComAcoplamentos, DecliningLeavesTheModelsTheirRowsAndResults)
{
    modelos();
    abre();
    // Puts the whole state into one line: six row counts, six run states and the number of files
    // in six folders. Comparing two lines then covers all of it.
    const auto retrato = [this] {
        QStringList r;
        for (const char* t :
             {"KELVRA1D", "MODTRANSP1D", "RADTEMPARUMDSORVEL", "ACOPLAMENTOMT1D", "ACOPLAMENTO1D", "SECAO1D"})
            r << valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toString();
        r << estado("KELVRA1D", "MH1ESTADOEXECUCAO") << estado("MODTRANSP1D", "MT1ESTADOEXECUCAO")
          << estado("MODELOHIDRODINAMICO", "MDHESTADOEXECUCAO") << estado("MODELOLAGRANGEANO", "MTLESTADOEXECUCAO")
          << estado("MODELOTRANSPORTE2DH", "MT2ESTADOEXECUCAO") << estado("MODELOSEDIMENTO", "MSDESTADOEXECUCAO");
        for (const char* p : kPastas)
            r << QString::number(QDir(base + "Resultados/" + p).entryList(QDir::Files).size());
        return r.join(' ');
    };
    const QString antes = retrato();
    // The starting picture is written out so that an empty one cannot pass as unchanged. It reads
    // one river model, one transport model, two weather rows, one coupling of either kind and four
    // sections, then the states, then one file per folder.
    EXPECT_EQ(antes, "1 1 2 1 1 4 VE VE OK OK OK OK 1 1 1 1 1 1");
    // Makes S4 the section that the remove button would take.
    ASSERT_TRUE(janela->sqlSecao().Locate("SE1ID", {ids.at("S4")}));
    for (TBitBtnZv* b : {pagina<TPaginaSecoes1D>().btnInsereSecao, pagina<TPaginaSecoes1D>().btnRemoveSecao}) {
        Caixas caixas;
        // The answer is queued anew for each button, as the object that holds the answers lives
        // for one round only.
        caixas.respostas = {mrNo};
        b->click();
        // One box only: after No there must be neither a second question nor an error. The
        // comparison of the text below also needs the entry to exist.
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_TRUE(caixas.textos[0].endsWith(
            "\nModelos: Rio (hidrodinâmico 1D), Sal (transporte 1D).\nOs resultados dos modelos acoplados também "
            "serão removidos: Baía (hidrodinâmico 2DH), Óleo (lagrangeano), mt (transporte 2DH), Areia (sedimentos)."))
            << caixas.textos[0].toStdString();
        EXPECT_EQ(retrato(), antes) << b->objectName().toStdString();
        // Checked apart from the picture, which does not include the mesh's verified flag.
        EXPECT_TRUE(verificada());
    }
}

} // namespace
