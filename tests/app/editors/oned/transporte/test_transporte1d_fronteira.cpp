// The boundary rows of the 1D transport model: a step removed with the
// later ones numbered down in its own series only, the series import (new
// series, update of one constituent, the lines without a step reported, the
// failing line counted with comments), and the lateral rebuild from the
// hydrodynamic model.
#include "Transporte1DFixture.h"

#include "DBControls.h"
#include "FronteiraTransp1D.h"
#include "GridZv.h"
#include "PaginaFronteiraTransp1D.h"
#include "PlainChoices.h"
#include "TdmKqz.h"

#include <QAbstractButton>
#include <QFile>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

using transp1dtest::Transporte1DWindow;

// Fixture shared by the tests on stored boundary rows. It keeps one kind 3 model open, and its
// helpers write and read the step table by direct SQL, so the expected strings describe what is in
// the database and not what a grid shows.
class Transporte1DFronteira : public Transporte1DWindow {
protected:
    void SetUp() override
    {
        // The base set-up comes first because abre and novoModelo use the window it prepares. The
        // id stored last goes into the helpers' queries, so no helper may run before this point.
        Transporte1DWindow::SetUp();
        abre(3);
        mt1id = novoModelo(50, QStringLiteral("fronteira"));
    }
    // Stores steps 1 to n with the value equal to the step number. After a renumbering the value
    // still tells which row it was: "3:4.0" is the former step 4 now numbered 3.
    void passos(int se1id, int fr1tipo, int n)
    {
        for (int s = 1; s <= n; ++s)
            exec(QStringLiteral("INSERT INTO CONDFRONTSORVELVARTEMPO (SE1ID, MT1ID, FR1TIPO, CFVPASSOTEMPO, CFVVALOR) "
                                "VALUES (%1, %2, %3, %4, %4)")
                     .arg(se1id)
                     .arg(mt1id)
                     .arg(fr1tipo)
                     .arg(s));
    }
    // Returns a series as "step:value" pairs in step order, with "-" for a NULL value and an empty
    // text when there are no rows. Each arg call fills the lowest marker left, so the chain
    // follows the marker numbers: %4 stands first in the text but is filled last, by the column
    // name.
    QString serie(int se1id, int fr1tipo, const char* coluna = "CFVVALOR")
    {
        return valor(QStringLiteral("SELECT GROUP_CONCAT(P || ':' || COALESCE(V, '-'), ' ') FROM (SELECT "
                                    "CFVPASSOTEMPO AS P, %4 AS V FROM CONDFRONTSORVELVARTEMPO WHERE MT1ID = %1 AND "
                                    "SE1ID = %2 AND FR1TIPO = %3 ORDER BY CFVPASSOTEMPO)")
                         .arg(mt1id)
                         .arg(se1id)
                         .arg(fr1tipo)
                         .arg(QLatin1String(coluna)));
    }
    // Imports into section 53 upstream, the series that serie(53, 0) reads back.
    TImportacaoFronteira1D importa(const QStringList& linhas, const char* coluna)
    {
        return ImportaValoresFronteiraTransp1D(ProjectConnection(), linhas, mt1id, 53, TFronteiraTransp1D::Montante,
                                               QString::fromLatin1(coluna));
    }
    int mt1id = 0;
};

TEST_F(Transporte1DFronteira, RemovingAStepNumbersDownTheLaterStepsOfItsSeriesOnly)
{
    passos(53, 0, 5);
    passos(55, 0, 5);
    // Kind 1 gets its own section row for 53, so the same section holds two series that differ
    // only in FR1TIPO.
    exec(QStringLiteral("INSERT INTO CONDFRONTEIRASORVEL (SE1ID, MT1ID, FR1TIPO, CT1TIPODISTRIBACOPLAMENTO) VALUES "
                        "(53, %1, 1, 0)")
             .arg(mt1id));
    passos(53, 1, 5);
    // Of the values 1 to 5 the third goes; the former steps 4 and 5 become 3 and 4 and carry their
    // values along.
    RemovePassoFronteiraTransp1D(ProjectConnection(), mt1id, 53, TFronteiraTransp1D::Montante, 3);
    EXPECT_EQ(serie(53, 0), "1:1.0 2:2.0 3:4.0 4:5.0");
    EXPECT_EQ(serie(55, 0), "1:1.0 2:2.0 3:3.0 4:4.0 5:5.0") << "another section";
    EXPECT_EQ(serie(53, 1), "1:1.0 2:2.0 3:3.0 4:4.0 5:5.0") << "another boundary kind";
}

TEST_F(Transporte1DFronteira, ImportInsertsANewSeriesAndUpdatesOneConstituentOfAnExistingOne)
{
    QStringList sal;
    for (int i = 1; i <= 10; ++i)
        sal << QStringLiteral("%1 %2").arg(i).arg(i * 0.5);
    // Section 53 has no steps yet, so the ten value lines create steps 1 to 10. The comment and
    // the blank line in front must not shift the numbering.
    auto r = importa(QStringList{QStringLiteral("# salinidade"), QString()} + sal, "CFVVALOR");
    EXPECT_EQ(r.linhaErro, 0);
    EXPECT_EQ(r.semPasso, 0);
    EXPECT_EQ(serie(53, 0).split(' ').size(), 10) << "comment and blank lines use no step";

    QStringList temp;
    // Twelve lines, separated by a tab this time, meet ten stored steps: 1 to 10 are updated,
    // while 11 and 12 add no rows and are counted in semPasso.
    for (int i = 1; i <= 12; ++i)
        temp << QStringLiteral("%1\t%2").arg(i).arg(20 + i);
    r = importa(temp, "CFVVALOR_TEMPERATURA");
    EXPECT_EQ(r.linhaErro, 0);
    EXPECT_EQ(r.semPasso, 2) << "the two lines beyond the last step";
    EXPECT_EQ(serie(53, 0, "CFVVALOR_TEMPERATURA"),
              "1:21.0 2:22.0 3:23.0 4:24.0 5:25.0 6:26.0 7:27.0 8:28.0 9:29.0 10:30.0");
    EXPECT_EQ(serie(53, 0).left(11), "1:0.5 2:1.0") << "the salinity stays";

    r = importa({QStringLiteral("1 7"), QStringLiteral("2 8")}, "CFVVALOR_NITRATO");
    EXPECT_EQ(serie(53, 0, "CFVVALOR_NITRATO").left(11), "1:7.0 2:8.0");
}

TEST_F(Transporte1DFronteira, AFailingLineRollsTheFileBackAndIsCountedWithComments)
{
    // The second line has a step but no value. It is reported as 2 because the comment above it
    // counts, and the valid third line is not stored either.
    const auto r = importa({QStringLiteral("# título"), QStringLiteral("1"), QStringLiteral("2 3")}, "CFVVALOR");
    EXPECT_EQ(r.linhaErro, 2);
    EXPECT_EQ(serie(53, 0), "");
    // An unacceptable column name throws, whereas a malformed line comes back in linhaErro.
    EXPECT_THROW(importa({QStringLiteral("1 1")}, "CFVVALOR; DROP TABLE X"), std::invalid_argument);
}

TEST_F(Transporte1DFronteira, LateralRebuildTakesTheHydrodynamicSectionsOrKeepsTheOldRows)
{
    EXPECT_TRUE(RecriaFronteiraLateralTransp1D(ProjectConnection(), mt1id, 20));
    // CT1CONC has no COALESCE, so a NULL there would make the whole entry NULL and GROUP_CONCAT
    // would skip the section. The expected "3:0.0:-" therefore also proves a stored zero
    // concentration.
    const QString lateral = QStringLiteral(
                                "SELECT GROUP_CONCAT(SE1ID || ':' || CT1CONC || ':' || "
                                "COALESCE(CT1CONCCARBORG, '-'), ' ') FROM CONDFRONTEIRASORVEL WHERE MT1ID "
                                "= %1 AND FR1TIPO = 2")
                                .arg(mt1id);
    EXPECT_EQ(valor(lateral), "3:0.0:-");
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FRONTEIRA1D WHERE MT1ID = %1 AND FR1TIPO = 2 AND "
                                   "FR1TIPODISTRIB = 0 AND FR1INTERVALOTEMPO = 0")
                        .arg(mt1id)),
              "1");
    // Two steps on the lateral section act as markers: they must survive the refused rebuild and
    // vanish with the successful one.
    passos(3, 2, 2);
    EXPECT_FALSE(RecriaFronteiraLateralTransp1D(ProjectConnection(), mt1id, 999)) << "a model without lateral inflow";
    EXPECT_EQ(valor(lateral), "3:0.0:-");
    EXPECT_EQ(serie(3, 2), "1:1.0 2:2.0");
    EXPECT_TRUE(RecriaFronteiraLateralTransp1D(ProjectConnection(), mt1id, 20));
    EXPECT_EQ(serie(3, 2), "") << "a rebuild starts the series anew";
}

// The page in the window: the selector's re-binding, the step times, the
// buttons and the import report.
class Transporte1DPaginaFronteira : public Transporte1DFronteira {
protected:
    void SetUp() override
    {
        Transporte1DFronteira::SetUp();
        pg = w->paginaFronteira();
        ASSERT_NE(pg, nullptr);
        // The file dialog is replaced by a function that reads arquivo when called, so a test may
        // write its file at any time before the import.
        pg->escolheArquivo = [this] { return arquivo; };
    }
    // Clicks the selector entry whose text matches exactly, the "&" of the shortcut included. An
    // unknown caption records a failure, but the calling test goes on.
    void escolhe(const QString& legenda)
    {
        for (QAbstractButton* b : pg->rgrTipoConstituinteFronteira->findChildren<QAbstractButton*>())
            if (b->text() == legenda) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no entry " << legenda.toStdString();
    }
    // Truncating lets a test write a second file over the first, which has the same path.
    void escreve(const QStringList& linhas)
    {
        arquivo = scratch.path(QStringLiteral("fronteira.txt"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(linhas.join(QLatin1Char('\n')).toUtf8());
    }
    editortest::Caixas caixas;
    TPaginaFronteiraTransp1D* pg = nullptr;
    QString arquivo;
};

TEST_F(Transporte1DPaginaFronteira, NitrateBindsEveryGridChoiceAndEditOfTheBoundaries)
{
    escolhe("&Nitrato (mg/L)");
    EXPECT_EQ(pg->constituinte(), TTipoSubstancia::Nitrato);
    for (auto* f : {&pg->montante, &pg->aberta, &pg->lateral}) {
        EXPECT_EQ(f->grade->Columns()[1].FieldName, "CT1CONCNITRATO");
        EXPECT_EQ(f->grade->Columns()[1].Caption, "Nitrato (mg/L)");
        EXPECT_EQ(f->gradePassos->Columns()[1].FieldName, "CFVVALOR_NITRATO");
        EXPECT_EQ(f->rgrTipo->DataField(), "FR1TIPODISTRIB_NITRATO");
        EXPECT_EQ(f->txtIntervalo->DataField(), "FR1INTERVALOTEMPO_NITRATO");
    }
    // Upstream and open headers exist, the lateral one not (no hydrodynamic
    // model): its sub-page is hidden.
    QTabWidget* abas = w->abas.controle(QStringLiteral("tabFronteira"));
    ASSERT_NE(abas, nullptr);
    EXPECT_TRUE(abas->isTabVisible(abas->indexOf(pg->montante.aba)));
    EXPECT_FALSE(abas->isTabVisible(abas->indexOf(pg->lateral.aba)));
}

TEST_F(Transporte1DPaginaFronteira, StepsShowTheirTimeAndAreInsertedRemovedAndImported)
{
    edita("MT1TEMPOINICIAL", 7200);
    w->tblModelo().Post();
    escolhe("&Nitrato (mg/L)");
    exec(QStringLiteral("UPDATE FRONTEIRA1D SET FR1TIPODISTRIB_NITRATO = 1, FR1INTERVALOTEMPO_NITRATO = 3600 WHERE "
                        "MT1ID = %1")
             .arg(mt1id));
    // The header was changed by SQL behind the dataset's back; without the requery the page would
    // still show the old distribution.
    pg->montante.cabecalho->Requery();
    EXPECT_EQ(pg->montante.subPaginas->currentIndex(), 1) << "the step page of a variable boundary";
    // New steps belong to the current section row, so section 53 has to be selected before
    // inserting.
    ASSERT_TRUE(pg->montante.secoes->Locate(QStringLiteral("SE1ID"), {53}));
    for (int k = 0; k < 3; ++k) {
        pg->inserePasso(pg->montante);
        pg->montante.passos->FieldByName(QStringLiteral("CFVVALOR_NITRATO")).setValue(k + 1.0);
        pg->montante.passos->Post();
    }
    EXPECT_EQ(serie(53, 0, "CFVVALOR_NITRATO"), "1:1.0 2:2.0 3:3.0");
    auto& p = *pg->montante.passos;
    ASSERT_TRUE(p.Locate(QStringLiteral("CFVPASSOTEMPO"), {1}));
    // Time is the initial time plus (step - 1) intervals: step 1 gives 7200, step 3 gives 7200 + 2
    // * 3600 = 14400.
    EXPECT_DOUBLE_EQ(p.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 7200.0);
    ASSERT_TRUE(p.Locate(QStringLiteral("CFVPASSOTEMPO"), {3}));
    EXPECT_DOUBLE_EQ(p.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 14400.0);

    // A negative value is refused.
    p.Edit();
    p.FieldByName(QStringLiteral("CFVVALOR_NITRATO")).setValue(-1.0);
    try {
        p.Post();
        ADD_FAILURE() << "a negative value was stored";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Valor deve ser maior ou igual a 0");
    }
    // The refused Post leaves the record in edit, so the change is dropped before moving to
    // another step.
    p.Cancel();
    caixas.textos.clear();

    ASSERT_TRUE(p.Locate(QStringLiteral("CFVPASSOTEMPO"), {2}));
    caixas.respostas = {mrNo};
    pg->removePasso(pg->montante);
    EXPECT_EQ(caixas.textos.value(0), "Confirma a remoção do valor?");
    EXPECT_EQ(serie(53, 0, "CFVVALOR_NITRATO"), "1:1.0 2:2.0 3:3.0") << "No keeps the step";
    // No answer is queued here, and the removal goes ahead. The former step 3 becomes step 2 and
    // keeps its value 3.
    pg->removePasso(pg->montante);
    EXPECT_EQ(serie(53, 0, "CFVVALOR_NITRATO"), "1:1.0 2:3.0");
    caixas.textos.clear();

    escreve({"1 5", "2 6", "3 7", "4 8"});
    pg->ImportaValoresFronteira(pg->montante);
    EXPECT_EQ(serie(53, 0, "CFVVALOR_NITRATO"), "1:5.0 2:6.0");
    EXPECT_EQ(caixas.textos.value(0), "2 linhas do arquivo não têm passo correspondente e não foram importadas.");
    EXPECT_EQ(pg->montante.passos->RecordCount(), 2);
    caixas.textos.clear();
    escreve({"# título", "1"});
    pg->ImportaValoresFronteira(pg->montante);
    EXPECT_EQ(caixas.textos.value(0), "Arquivo com formato incorreto. Erro encontrado na linha 2.");
    EXPECT_EQ(serie(53, 0, "CFVVALOR_NITRATO"), "1:5.0 2:6.0");
}

} // namespace

#include "EditoresGrade.h"

namespace {

// Coupled to a 2DH transport model, the open boundary shows the
// distribution over the 2DH side as its code's caption, and edits it by
// choosing among the code's captions.
TEST_F(Transporte1DFronteira, TheCoupledOpenBoundaryEditsItsDistributionByCaption)
{
    exec(QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MT2DIRETORIO) VALUES (8, 1, 'mt2')"));
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (8, 9, 20, %1)").arg(mt1id));
    TPaginaFronteiraTransp1D* pg = w->paginaFronteira();
    // Called after the coupling rows are stored, so that the open boundary's columns are set up
    // for a coupled model.
    pg->mostraTipo(pg->aberta);
    TGridZv* g = pg->aberta.grade;
    ASSERT_FALSE(g->isColumnHidden(3));
    EXPECT_TRUE(g->isColumnHidden(1)) << "no value column while coupled";
    // The cast gives null when column 3 has no delegate or one of another type, hence the
    // assertion before the captions of codes 0 and 1 are read.
    auto* lista = dynamic_cast<TDelegadoLista*>(g->itemDelegateForColumn(3));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->legenda(0), "Nó");
    EXPECT_EQ(lista->legenda(1), "Lado");
}

} // namespace
