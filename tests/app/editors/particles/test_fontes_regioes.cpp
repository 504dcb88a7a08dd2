// The sources and regions pages: the dialogs and their thickness rule, the
// proposed region number, copies with their own curves, the elements shared
// with other regions, the coordinates of a geographic mesh.
#include "DriftanFixture.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "PaginaFontesML.h"
#include "PaginaParametrosML.h"
#include "PaginaRegioesML.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>

namespace drifttest {
namespace {

// Seeds two models so that each query can show whether a page stays within its own model. Model
// 101 has source 11 (number 3, releasing from 0 to 1800 s), a two-point decay curve and regions 21
// to 23. Model 102 has only region 30. Tests that need other data change the rows before abre(),
// then work on the pages of the opened window and check the tables with SQL.
class FontesRegioesML : public DriftanTest {
protected:
    void modelos() override
    {
        modelo(101, QStringLiteral("NT"));
        modelo(102, QStringLiteral("NT"), QStringLiteral("outro"));
        exec(
            QStringLiteral("INSERT INTO FONTEDRIFTAN (FONID, MTLID, FONNUMERO, FONTEMPOINICIALLANCAMENTO, "
                           "FONTEMPOFINALLANCAMENTO, FONUSAPROFLOCAL, FONESPESSURAFONTE, FONTIPODEDECAIMENTO) VALUES "
                           "(11, 101, 3, 0, 1800, '0', 0, '2')"));
        exec(
            QStringLiteral("INSERT INTO DECAIMENTOFONTE (DECID, FONID, DECTEMPO, DECDECAIMENTO) VALUES (1, 11, 0, 1), "
                           "(2, 11, 600, 0.5)"));
        // REGID is 20 + r and REGNUMERO is r, so region 21 has number 1 and region 23 number 3.
        // The next free number in model 101 is therefore 4.
        for (int r = 1; r <= 3; ++r)
            exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID, MTLID, REGNUMERO) VALUES (%1, 101, %2)")
                     .arg(20 + r)
                     .arg(r));
        // Region 30 repeats number 1, which region 21 already uses, because region numbers are
        // counted per model.
        exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID, MTLID, REGNUMERO) VALUES (30, 102, 1)"));
        exec(
            QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3) VALUES (1, 1, 1, 3, 13), "
                           "(1, 2, 3, 5, 15)"));
        // Element 1 is in region 22 of this model and in region 30 of the other model.
        exec(QStringLiteral("INSERT INTO COMPOSICAOREGIAOML (REGID, MALID, ELENUMERO) VALUES (22, 1, 1), (30, 1, 1)"));
    }
    TPaginaFontesML& fontes() { return *janela->paginaDe<TPaginaFontesML>(); }
    TPaginaRegioesML& regioes() { return *janela->paginaDe<TPaginaRegioesML>(); }
    int conta(const QString& sql) { return valor(sql).toInt(); }
};

TEST_F(FontesRegioesML, AFourthRegionIsProposedFourAndTheDialogStoresIt)
{
    abre();
    TPaginaRegioesML& p = regioes();
    QVariant proposto;
    // The callback takes the place of showing the dialog and runs inside btnInsereRegiaoClick. It
    // has to read the number before aceita(), while the new row is still the current one being
    // edited.
    p.dlgRegiao->mostra = [&](TDialogoItemML& d) {
        proposto = p.tblRegiao.FieldByName(QStringLiteral("REGNUMERO")).Value();
        return d.aceita();
    };
    p.btnInsereRegiaoClick();
    EXPECT_EQ(proposto.toInt(), 4);
    // The count comes from the table and not from the dataset, so it proves that accepting the
    // dialog wrote the row under model 101.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REGIAODRIFTAN WHERE MTLID=101 AND REGNUMERO=4")), 1);
}

TEST_F(FontesRegioesML, TheReleaseWindowFollowsTheSources)
{
    abre();
    TPaginaParametrosML& parametros = *janela->paginaDe<TPaginaParametrosML>();
    // The only source ends at 1800, and the page writes times with four decimals.
    EXPECT_EQ(parametros.txtInstFinalMaximo->text(), QStringLiteral("1800.0000"));
    auto& f = fontes().sqlFonte;
    f.Edit();
    f.FieldByName(QStringLiteral("FONTEMPOINICIALLANCAMENTO")).setValue(120.5);
    f.FieldByName(QStringLiteral("FONTEMPOFINALLANCAMENTO")).setValue(2400.25);
    f.Post();
    // Nothing is called on the parameters page between Post() and this check, so posting the
    // source must be enough to refresh both times.
    EXPECT_EQ(parametros.txtInstInicialMinimo->text(), QStringLiteral("120.5000"));
    EXPECT_EQ(parametros.txtInstFinalMaximo->text(), QStringLiteral("2400.2500"));
}

// Opened on a model whose sources release from 600 s to 4200 s, the page
// shows both times, each whole in its field.
TEST_F(FontesRegioesML, TheReleaseWindowOpensWithTheFirstAndLastReleaseShownWhole)
{
    // No WHERE is needed, as source 11 is the only row at this point. It now releases from 900 to
    // 4200.
    exec(QStringLiteral("UPDATE FONTEDRIFTAN SET FONTEMPOINICIALLANCAMENTO=900, FONTEMPOFINALLANCAMENTO=4200"));
    // Source 12 releases from 600 to 3000. The earliest start (600) then comes from source 12 and
    // the latest end (4200) from source 11, so reading either source alone would give a wrong
    // pair.
    exec(
        QStringLiteral("INSERT INTO FONTEDRIFTAN (FONID, MTLID, FONNUMERO, FONTEMPOINICIALLANCAMENTO, "
                       "FONTEMPOFINALLANCAMENTO, FONUSAPROFLOCAL, FONESPESSURAFONTE, FONTIPODEDECAIMENTO) VALUES "
                       "(12, 101, 4, 600, 3000, '0', 0, '2')"));
    abre();
    TPaginaParametrosML& parametros = *janela->paginaDe<TPaginaParametrosML>();
    QWidget* pagina = parametros.txtInstInicialMinimo;
    // indexOf() gives -1 for a widget that is not itself a tab page, so the loop climbs from the
    // field through its parents until it reaches the page that holds it. It ends with null if no
    // ancestor is a page.
    while (pagina && janela->bokModelo->indexOf(pagina) < 0)
        pagina = pagina->parentWidget();
    ASSERT_NE(pagina, nullptr);
    // Fields on a tab that is not current are not visible, and the isVisible() check below would
    // fail for them. Processing the events afterwards lets the layout settle before any width is
    // measured.
    janela->bokModelo->setCurrentWidget(pagina);
    QCoreApplication::processEvents();
    for (const auto& [campo, texto] : {std::pair{parametros.txtInstInicialMinimo, QStringLiteral("600.0000")},
                                       std::pair{parametros.txtInstFinalMaximo, QStringLiteral("4200.0000")}}) {
        EXPECT_EQ(campo->text(), texto) << campo->objectName().toStdString();
        ASSERT_TRUE(campo->isVisible()) << campo->objectName().toStdString();
        QStyleOptionFrame o;
        o.initFrom(campo);
        const QRect area = campo->style()->subElementRect(QStyle::SE_LineEditContents, &o, campo);
        // The text must fit in the contents rectangle less 4 pixels: a rectangle 60 pixels wide
        // accepts a time of at most 56. The text itself would compare equal even when the field
        // cuts it on screen, hence the separate width check.
        EXPECT_GE(area.width() - 4, campo->fontMetrics().horizontalAdvance(texto))
            << campo->objectName().toStdString() << " cuts its time";
    }
}

TEST_F(FontesRegioesML, AThicknessOfZeroIsRefusedOnlyForADefinedThickness)
{
    abre();
    TPaginaFontesML& p = fontes();
    QStringList erros;
    // Both flag values are tried with a thickness of 0 inside one opening of the dialog. With "1"
    // aceita() must throw, which the catch records before the loop goes on. With "0" it must
    // accept, and the callback returns true.
    p.dlgFonte->mostra = [&](TDialogoItemML& d) {
        for (const char* usa : {"1", "0"}) {
            p.sqlFonte.FieldByName(QStringLiteral("FONUSAPROFLOCAL")).setValue(QString::fromLatin1(usa));
            p.sqlFonte.FieldByName(QStringLiteral("FONESPESSURAFONTE")).setValue(0.0);
            try {
                if (d.aceita())
                    return true;
            } catch (const std::exception& e) {
                erros << QString::fromUtf8(e.what());
            }
        }
        // Reached only if neither value was accepted; the dialog then counts as cancelled.
        return false;
    };
    p.btnEditaFonteClick();
    // Exactly one message is expected, from the pass with "1". A second one would mean that the
    // zero was refused for "0" as well.
    EXPECT_EQ(erros, QStringList{QStringLiteral("A altura da camada utilizada no cálculo da concentração deve ser "
                                                "preenchida com um valor maior que 0.")});
    // The refused "1" must not have reached the table.
    EXPECT_EQ(valor(QStringLiteral("SELECT FONUSAPROFLOCAL FROM FONTEDRIFTAN WHERE FONID=11")).toString(),
              QStringLiteral("0"));
}

TEST_F(FontesRegioesML, WithoutConcentrationsTheThicknessControlsAreReadOnly)
{
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLCALCULACONCENTRACAO='0' WHERE MTLID=101"));
    // The flag is set to '1' so that a disabled thickness field cannot be put down to the source
    // not using a defined thickness.
    exec(QStringLiteral("UPDATE FONTEDRIFTAN SET FONUSAPROFLOCAL='1' WHERE FONID=11"));
    abre();
    TPaginaFontesML& p = fontes();
    // Both start as true, so the expectations also fail if the dialog is never shown.
    bool chk = true, esp = true;
    p.dlgFonte->mostra = [&](TDialogoItemML& d) {
        chk = d.chkUsaProf->isEnabled();
        esp = d.txtEspessura->isEnabled();
        // Returning false cancels the edit; only the state of the controls matters here.
        return false;
    };
    p.btnEditaFonteClick();
    EXPECT_FALSE(chk);
    EXPECT_FALSE(esp);
}

TEST_F(FontesRegioesML, ACopiedSourceKeepsItsNumberAndItsOwnCurve)
{
    abre();
    fontes().btnCopiaAdicionaFonteClick();
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FONTEDRIFTAN WHERE MTLID=101 AND FONNUMERO=3")), 2);
    // The copy is found as the highest FONID. If that were still 11, the last count of this test
    // would drop to 0 and fail.
    const int nova = valor(QStringLiteral("SELECT MAX(FONID) FROM FONTEDRIFTAN")).toInt();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DECAIMENTOFONTE WHERE FONID=%1").arg(nova)), 2);
    // Removing the points of the original tells a real copy from a shared curve: the new source
    // must still have its two points afterwards.
    exec(QStringLiteral("DELETE FROM DECAIMENTOFONTE WHERE FONID=11"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DECAIMENTOFONTE WHERE FONID=%1").arg(nova)), 2);
}

TEST_F(FontesRegioesML, AFailedCopyIsRolledBackAndShown)
{
    // The trigger makes every insert of a decay point fail with 'sem copia', so copying source 11
    // breaks at its curve. The points seeded earlier are not affected.
    exec(QStringLiteral(
        "CREATE TRIGGER falha_copia BEFORE INSERT ON DECAIMENTOFONTE BEGIN SELECT RAISE(ABORT, 'sem copia'); END"));
    abre();
    fontes().btnCopiaAdicionaFonteClick();
    // Only the seeded source may remain. A count of 2 would mean that a source without its curve
    // had been left behind.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FONTEDRIFTAN")), 1);
    // last() must not be called on an empty list, so the test stops here if no message was shown.
    ASSERT_FALSE(caixas.textos.isEmpty());
    EXPECT_TRUE(caixas.textos.last().contains(QStringLiteral("sem copia")));
}

TEST_F(FontesRegioesML, ElementsSharedWithAnotherRegionByOption)
{
    struct Caso {
        OpcaoComuns opcao;
        int nestaRegiao, naOutraDoModelo;
    };
    // Region 21 receives elements 1 and 2, and region 22 already holds 1. Keeping it in both
    // leaves 2 rows in region 21 and 1 in region 22; dropping it from this region leaves 21 with
    // element 2 only; dropping it from the others empties 22.
    const Caso casos[] = {{OpcaoComuns::MantemEmTodas, 2, 1},
                          {OpcaoComuns::ExcluiDestaRegiao, 1, 1},
                          {OpcaoComuns::ExcluiDasDemais, 2, 0}};
    for (const Caso& c : casos) {
        // Each case changes these rows, so the starting point (21 empty, 22 with element 1) is
        // restored before the window is opened again.
        exec(QStringLiteral("DELETE FROM COMPOSICAOREGIAOML WHERE REGID IN (21, 22)"));
        exec(QStringLiteral("INSERT INTO COMPOSICAOREGIAOML (REGID, MALID, ELENUMERO) VALUES (22, 1, 1)"));
        abre();
        TPaginaRegioesML& p = regioes();
        p.tblRegiao.Locate(QStringLiteral("REGID"), {21});
        // Stands in for choosing elements on the mesh: it receives the elements held by the other
        // regions, fills in the new selection and returns true to accept it.
        janela->servicos.selecionaElementosRegiao = [](int, int, const std::vector<int>& outras, std::vector<int>& e) {
            EXPECT_EQ(outras, std::vector<int>{1}) << "only this model's other regions";
            e = {1, 2};
            return true;
        };
        int perguntas = 0;
        // The answer to the shared-elements question is supplied here and the calls are counted,
        // since the question must come up once per selection.
        p.opcaoComuns = [&] {
            ++perguntas;
            return std::optional<OpcaoComuns>(c.opcao);
        };
        p.btnSelecionaRegiaoClick();
        EXPECT_EQ(perguntas, 1);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM COMPOSICAOREGIAOML WHERE REGID=21")), c.nestaRegiao);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM COMPOSICAOREGIAOML WHERE REGID=22")), c.naOutraDoModelo);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM COMPOSICAOREGIAOML WHERE REGID=30")), 1)
            << "another model's region is untouched";
        // The window is closed and released so that the next abre() builds a new one on the
        // restored rows. The page reference p is not valid after this.
        janela->close();
        janela.reset();
    }
}

TEST_F(FontesRegioesML, CancellingTheSharedElementsQuestionChangesNothing)
{
    abre();
    TPaginaRegioesML& p = regioes();
    p.tblRegiao.Locate(QStringLiteral("REGID"), {21});
    janela->servicos.selecionaElementosRegiao = [](int, int, const std::vector<int>&, std::vector<int>& e) {
        e = {1};
        return true;
    };
    // An empty optional stands for cancelling the question. Element 1 is already in region 22, so
    // choosing it for region 21 does raise the question.
    p.opcaoComuns = [] { return std::optional<OpcaoComuns>(); };
    p.btnSelecionaRegiaoClick();
    // Even though the selection itself was accepted, nothing of it may be stored.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM COMPOSICAOREGIAOML WHERE REGID=21")), 0);
}

TEST_F(FontesRegioesML, TheImportButtonsReadTheChosenFileIntoTheirList)
{
    const QString arquivo = scratch.path(QStringLiteral("fontes.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One source line: number 5, release from 0 to 900, and a decay kind of 0 with no value after
    // it.
    f.write("5 0 0.0001 25 0 10 5 4 2 0 0 900 1 1 10 1 0 0 0\n");
    // Closing writes the buffered line to disk before the import opens the same file.
    f.close();
    abre();
    TPaginaFontesML& p = fontes();
    p.escolheArquivo = [&] { return arquivo; };
    caixas.respostas = {mrNo}; // keep the source already there
    p.btnImportaFonteClick();
    EXPECT_EQ(caixas.textos, QStringList{QStringLiteral("Deseja remover os registros existentes?")});
    // The seeded source plus the imported one; answering yes would have left only one.
    EXPECT_EQ(p.sqlFonte.RecordCount(), 2);
    // An empty path is what a cancelled file dialog returns.
    p.escolheArquivo = [] { return QString(); };
    p.btnImportaFonteClick();
    EXPECT_EQ(p.sqlFonte.RecordCount(), 2) << "a cancelled dialog imports nothing";
}

TEST_F(FontesRegioesML, ActiveSourcesAreThoseStillReleasingAtTheInstant)
{
    // With source 11 ending at 1800, the ends are now 600 for number 1, 1800 for number 3 and 0
    // for number 9. The start is left unset for the two new sources.
    exec(
        QStringLiteral("INSERT INTO FONTEDRIFTAN (FONID, MTLID, FONNUMERO, FONTEMPOFINALLANCAMENTO) VALUES "
                       "(12, 101, 1, 600), (13, 101, 9, 0)"));
    abre();
    auto& f = fontes().sqlFonte;
    f.Locate(QStringLiteral("FONID"), {11});
    // The end counts as still releasing: number 9, ending at 0, is listed at instant 0 and gone at
    // 600, while number 1 is still listed at 600. The numbers come out in ascending order,
    // although the rows were inserted as 3, 1, 9.
    EXPECT_EQ(ListaFontesAtivas(f, 0), (QStringList{"1", "3", "9"}));
    EXPECT_EQ(ListaFontesAtivas(f, 600), (QStringList{"1", "3"}));
    EXPECT_EQ(ListaFontesAtivas(f, 1800), QStringList{"3"});
    // Building the list goes through the dataset the page is showing, so the current row must be
    // back on source 11 afterwards.
    EXPECT_EQ(f.FieldByName(QStringLiteral("FONID")).AsInteger(), 11) << "the list keeps its row";
}

TEST_F(FontesRegioesML, AGeographicMeshShowsEightDecimals)
{
    // The mesh is switched to longitude and latitude before the window opens, so the pages find it
    // already geographic when they set their formats.
    exec(QStringLiteral("UPDATE MALHA SET MALUSALONGLAT=1 WHERE MALID=1"));
    exec(QStringLiteral("UPDATE FONTEDRIFTAN SET FONCOORDENADAX=-48.123456789 WHERE FONID=11"));
    abre();
    EXPECT_EQ(fontes().sqlFonte.FieldByName(QStringLiteral("FONCOORDENADAX")).DisplayFormat(),
              QStringLiteral("#0.00000000"));
    // The regions page must choose the same format as the sources page.
    EXPECT_EQ(regioes().tblRegiao.FieldByName(QStringLiteral("REGCOORDXPONTO1")).DisplayFormat(),
              QStringLiteral("#0.00000000"));
}

} // namespace
} // namespace drifttest
