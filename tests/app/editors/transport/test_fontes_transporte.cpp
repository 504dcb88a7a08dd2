// The point sources of a substance: the text imports of source nodes and of
// a node's series (what a bad line keeps), the range edit, the series step
// removal with renumbering, remove all, and the page's sheets by source type.
#include "TransporteFixture.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "EditoresGrade.h"
#include "FontesTransporte.h"
#include "GridZv.h"
#include "PaginaFontesTransporte.h"
#include "TdlgAlteraFonte.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

using namespace transptest;

namespace {

// Each test gets a fresh fixture object from GoogleTest, so the recorded errors and questions
// start empty and the answer starts as Yes. The imports talk to the user through `ui`; its
// callbacks write into the fixture, and a test that runs several imports must clear the lists
// itself or the messages pile up.
class FontesTransporte : public Transporte {
protected:
    void SetUp() override
    {
        Transporte::SetUp();
        // The lambdas capture `this`, which is sound because `ui` is a member and dies with the
        // fixture. `confirm` reads `sim` when it is called, so a test can change the answer
        // between two imports without setting the callback again.
        ui.showError = [this](const QString& m) { erros << m; };
        ui.confirm = [this](const QString& m) {
            perguntasFeitas << m;
            return sim;
        };
    }
    // "node:columns" of the sources of a model and letter.
    QString fontes(int mt2id, const QString& letra, const QString& colunas)
    {
        // The column list is spliced into the SQL because names cannot be bound as parameters,
        // while the model and the letter are bound. The order by node makes the joined text
        // comparable whatever order the rows were inserted in.
        TADOQueryZv q(&conn(), QStringLiteral("SELECT NONUMERO, %1 FROM FONTEBRISOL WHERE MT2ID = :M AND "
                                              "FOETIPOCONC = :L ORDER BY NONUMERO")
                                   .arg(colunas));
        q.SetParam(QStringLiteral("M"), mt2id);
        q.SetParam(QStringLiteral("L"), letra);
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            // Field 0 is the node that stands before the colon, so the values start at 1. A null
            // becomes "-", which keeps an unset column apart from a zero or an empty text: node 4
            // with 0.25 and a null dilution reads "4:0.25/-".
            for (int i = 1; i < q.FieldCount(); ++i)
                v << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
            l << QStringLiteral("%1:%2").arg(q.Fields(0).AsInteger()).arg(v.join(QLatin1Char('/')));
        }
        return l.join(QLatin1Char(' '));
    }
    // Gives the series of one source as "step:value/dilution" in step order, for instance "1:5/1
    // 2:6/1". A source without series rows gives an empty string, which is how the tests check
    // that a rollback or a removal left nothing.
    QString serie(int foeid)
    {
        TADOQueryZv q(&conn(), QStringLiteral("SELECT VCFPASSOTEMPO, VCFVALOR, VCFDILUICAO FROM VALORCONCFONTE WHERE "
                                              "FOEID = :F ORDER BY VCFPASSOTEMPO"));
        q.SetParam(QStringLiteral("F"), foeid);
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next())
            l << QStringLiteral("%1:%2/%3")
                     .arg(q.Fields(0).AsInteger())
                     .arg(q.Fields(1).AsString(), q.Fields(2).AsString());
        return l.join(QLatin1Char(' '));
    }
    // Inserts a bare source row on mesh 1, past the import and the page, and leaves the value
    // columns unset. The caller picks the FOEID, since the series functions address a source by
    // that id and not by its node.
    void fonte(int foeid, int mt2id, int no, const char* letra)
    {
        exec(QStringLiteral("INSERT INTO FONTEBRISOL (FOEID, MT2ID, MALID, NONUMERO, FOETIPOCONC) VALUES (%1, %2, 1, "
                            "%3, '%4')")
                 .arg(foeid)
                 .arg(mt2id)
                 .arg(no)
                 .arg(QLatin1String(letra)));
    }
    // Whether the sheet holding `g` is the current one of its page control.
    static bool folhaAtual(QWidget* g)
    {
        // QTabWidget keeps its pages in an inner stacked widget, so the sheet's parent is that
        // stack and the tab widget is one level higher. The grid must therefore be a direct child
        // of its sheet; with another nesting the cast gives null and the result is false.
        QWidget* folha = g->parentWidget();
        auto* abas = qobject_cast<QTabWidget*>(folha->parentWidget()->parentWidget());
        return abas && abas->currentWidget() == folha;
    }
    TImportacaoUi ui;
    QStringList erros, perguntasFeitas;
    // The answer to each question: true agrees to remove the existing rows before an import, false
    // keeps them and adds the new ones.
    bool sim = true;
};

} // namespace

TEST_F(FontesTransporte, ColumnsOfEachSubstance)
{
    EXPECT_EQ(ColunasFonte(QLatin1Char('E')).tipo, QStringLiteral("PFTTIPODAFONTE"));
    EXPECT_EQ(ColunasFonte(QLatin1Char('S')).razao, QStringLiteral("PFTRAZAOSUBSTCARBOXSAL"));
    // Letter R resolves to a DBO column. The page test below depends on the same mapping when it
    // sets the DBO type and expects to see it on the organic carbon tab.
    EXPECT_EQ(ColunasFonte(QLatin1Char('R')).intervalo, QStringLiteral("PFTINTTEMPOFONTEDBO"));
    EXPECT_EQ(ColunasFonte(QLatin1Char('Z')).tipo, QStringLiteral("PFTTIPODAFONTEZOOPLANCTON"));
    EXPECT_EQ(ColunasFonte(QLatin1Char('Z')).taxa, QStringLiteral("PFTTAXASOLUBCARBONOZOO"));
    // An unknown letter throws instead of falling back to some default set of columns, so a wrong
    // letter cannot end up writing another substance's data.
    EXPECT_THROW(ColunasFonte(QLatin1Char('X')), std::invalid_argument);
}

TEST_F(FontesTransporte, SourceImportKeepsTheLinesBeforeABadLastLineAndRollsBackOtherwise)
{
    // Kind 0: the generic substance E; a trailing title is left out and said.
    EXPECT_TRUE(ImportaFontes({QStringLiteral("# no conc dil"), QStringLiteral("3 10.5 2"), QStringLiteral(""),
                               QStringLiteral("5,20,1"), QStringLiteral("fim do arquivo")},
                              QLatin1Char('P'), {23, 1, QStringLiteral("E")}, ui));
    EXPECT_EQ(fontes(23, QStringLiteral("E"), QStringLiteral("FOECONCENTRACAO, FOEFATORDILUICAO")),
              QStringLiteral("3:10.5/2 5:20/1"));
    EXPECT_EQ(erros, QStringList{QStringLiteral("A última linha do arquivo (linha 5) não foi importada.")});
    EXPECT_TRUE(perguntasFeitas.isEmpty());

    // A node that already has a source, not on the last line: nothing stays,
    // the removal answered Yes included.
    erros.clear();
    EXPECT_FALSE(ImportaFontes({QStringLiteral("7 1 1"), QStringLiteral("7 2 2"), QStringLiteral("8 1 1")},
                               QLatin1Char('P'), {23, 1, QStringLiteral("E")}, ui));
    EXPECT_EQ(perguntasFeitas, QStringList{QStringLiteral("Deseja remover as fontes existentes?")});
    EXPECT_EQ(erros, QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 2. - Nó 7")});
    EXPECT_EQ(fontes(23, QStringLiteral("E"), QStringLiteral("FOECONCENTRACAO")), QStringLiteral("3:10.5 5:20"));

    // T and S lines on their columns; No keeps the old rows.
    sim = false;
    erros.clear();
    // A T line carries node, concentration, dilution, initial hour and final hour, so "2 1.5 3 6
    // 18" reads back as 1.5/3/6/18.
    EXPECT_TRUE(ImportaFontes({QStringLiteral("2 1.5 3 6 18")}, QLatin1Char('T'), {21, 1, QStringLiteral("A")}, ui));
    EXPECT_EQ(fontes(21, QStringLiteral("A"),
                     QStringLiteral("FOECONCENTRACAO, FOEFATORDILUICAO, FOEHORAINICIAL, FOEHORAFINAL")),
              QStringLiteral("2:1.5/3/6/18"));
    // In an S line the third number goes to the minimum water column, not to the dilution. Nodes 3
    // and 5 came from P lines, which do not set that column, so they show "-" beside the new node
    // 4.
    EXPECT_TRUE(ImportaFontes({QStringLiteral("4 0.25 0.1")}, QLatin1Char('S'), {23, 1, QStringLiteral("E")}, ui));
    EXPECT_EQ(fontes(23, QStringLiteral("E"), QStringLiteral("FOECONCENTRACAO, FOECOLUNAAGUAMINIMA")),
              QStringLiteral("3:10.5/- 4:0.25/0.1 5:20/-"));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(FontesTransporte, SeriesImportAppendsOnNoAndNamesTheBadLine)
{
    fonte(70, 21, 4, "S");
    // The source has no series yet, so there is nothing to remove and no question is asked. Each
    // line holds step, value and dilution.
    EXPECT_TRUE(ImportaValoresFonte({QStringLiteral("1 5 1"), QStringLiteral("2 6 1")}, 70, ui));
    EXPECT_TRUE(perguntasFeitas.isEmpty());
    sim = false;
    EXPECT_TRUE(ImportaValoresFonte({QStringLiteral("# t v d"), QStringLiteral("3 7 0.5")}, 70, ui));
    EXPECT_EQ(serie(70), QStringLiteral("1:5/1 2:6/1 3:7/0.5"));
    EXPECT_EQ(perguntasFeitas, QStringList{QStringLiteral("Deseja remover os valores existentes?")});

    // Yes restarts at 1; a bad line before the last rolls back, the removal too.
    sim = true;
    EXPECT_FALSE(
        ImportaValoresFonte({QStringLiteral("1 8 1"), QStringLiteral("2 x 1"), QStringLiteral("3 9 1")}, 70, ui));
    EXPECT_EQ(erros, QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 2.")});
    EXPECT_EQ(serie(70), QStringLiteral("1:5/1 2:6/1 3:7/0.5"));
    erros.clear();
    EXPECT_TRUE(ImportaValoresFonte({QStringLiteral("1 8 1"), QStringLiteral("2 9")}, 70, ui));
    EXPECT_EQ(serie(70), QStringLiteral("1:8/1"));
    EXPECT_EQ(erros, QStringList{QStringLiteral("A última linha do arquivo (linha 2) não foi importada.")});
}

TEST_F(FontesTransporte, RemovingAStepRenumbersTheLaterOnes)
{
    // Two sources of the same model and letter get a series each, so a removal or renumbering that
    // is not limited to the FOEID would show in source 71.
    fonte(70, 21, 4, "S");
    fonte(71, 21, 5, "S");
    EXPECT_TRUE(ImportaValoresFonte({QStringLiteral("1 1 0"), QStringLiteral("2 2 0"), QStringLiteral("3 3 0"),
                                     QStringLiteral("4 4 0"), QStringLiteral("5 5 0")},
                                    70, ui));
    EXPECT_TRUE(ImportaValoresFonte({QStringLiteral("1 1 0"), QStringLiteral("2 2 0")}, 71, ui));
    // Each value equals its original step, which makes the shift visible. With step 2 gone, steps
    // 3, 4 and 5 move down to 2, 3 and 4 and keep their values, giving 2:3, 3:4 and 4:5 without a
    // gap.
    RemovePassoFonte(conn(), 70, 2);
    EXPECT_EQ(serie(70), QStringLiteral("1:1/0 2:3/0 3:4/0 4:5/0"));
    EXPECT_EQ(serie(71), QStringLiteral("1:1/0 2:2/0"));
}

TEST_F(FontesTransporte, RangeEditChangesOnlyTheFilledBoxes)
{
    // Node 9 lies outside the range 3 to 5, and the T source at node 4 lies inside it under
    // another letter, so the checks cover both the node limits and the letter. Adding 80 to the
    // node keeps the ids distinct from 99.
    for (int no : {3, 4, 5, 9})
        fonte(80 + no, 21, no, "S");
    fonte(99, 21, 4, "T");
    // Known values go into all the rows first, so that a column written by mistake differs from
    // its starting value instead of staying null.
    exec(
        QStringLiteral("UPDATE FONTEBRISOL SET FOECONCMAX = 1, FOECONCMIN = 0, FOEFATORDILUICAO = 1, "
                       "FOEHORAINICIAL = 6, FOEHORAFINAL = 18, FOECONCENTRACAO = 2"));
    const TFontesSubstancia s{21, 1, QStringLiteral("S")};
    TAlteracaoFonte a;
    a.noInicial = 3;
    a.noFinal = 5;
    a.concMax = QStringLiteral("7.5");
    // The return value is the number of sources changed: nodes 3, 4 and 5. Only the maximum was
    // filled, so the other five columns keep their starting values, and node 9 keeps its maximum
    // of 1.
    EXPECT_EQ(AlteraFontes(conn(), s, QLatin1Char('C'), a), 3);
    const QString todas = QStringLiteral(
        "FOECONCMAX, FOECONCMIN, FOEFATORDILUICAO, FOEHORAINICIAL, FOEHORAFINAL, "
        "FOECONCENTRACAO");
    EXPECT_EQ(fontes(21, QStringLiteral("S"), todas),
              QStringLiteral("3:7.5/0/1/6/18/2 4:7.5/0/1/6/18/2 5:7.5/0/1/6/18/2 9:1/0/1/6/18/2"));
    // A T source with only the hours, the initial node alone.
    a = {};
    // With no final node given, the edit covers the initial node alone. The filled maximum is
    // ignored because the type decides which boxes count, so the T row keeps 1 there while its
    // hours become 8 and 20.
    a.noInicial = 4;
    a.horaInicial = QStringLiteral("8");
    a.horaFinal = QStringLiteral("20");
    a.concMax = QStringLiteral("99"); // not a box of type T
    EXPECT_EQ(AlteraFontes(conn(), {21, 1, QStringLiteral("T")}, QLatin1Char('T'), a), 1);
    EXPECT_EQ(fontes(21, QStringLiteral("T"), todas), QStringLiteral("4:1/0/1/8/20/2"));
    // Every box empty: nothing.
    a = {};
    a.noInicial = 3;
    a.noFinal = 9;
    // Four sources lie in the range 3 to 9, yet the result is 0, because an edit with no filled
    // box writes nothing; it does not blank the columns.
    EXPECT_EQ(AlteraFontes(conn(), s, QLatin1Char('P'), a), 0);
    EXPECT_EQ(fontes(21, QStringLiteral("S"), QStringLiteral("FOECONCENTRACAO")), QStringLiteral("3:2 4:2 5:2 9:2"));

    // The dialog's checks keep it open.
    TdlgAlteraFonte d(QLatin1Char('C'));
    d.listaNos(ItensNosMalha(1));
    QStringList avisos;
    // The warnings are collected in a list in place of the dialog's own way of showing them, so
    // the test can compare their texts and order.
    d.avisa = [&](const QString& m) { avisos << m; };
    d.btnOKFonteClick();
    d.escolheNoInicial(5);
    d.cmbNoFinalFonte->setCurrentText(QStringLiteral("4"));
    d.btnOKFonteClick();
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("Selecione um nó inicial."),
                                   QStringLiteral("O nó final deve ser maior ou igual ao inicial.")}));
    // Rejected is also what a QDialog reports before it has been closed, so this shows that
    // neither click accepted the dialog. The first lacked an initial node; the second had the
    // range 5 to 4.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    d.cmbNoFinalFonte->setCurrentText(QStringLiteral("6"));
    d.btnOKFonteClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(FontesTransporte, RangeEditFromThePageChoosesTheEndsFromTheMeshNodes)
{
    exec(QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (MT2ID, PFTTIPODAFONTEOD) VALUES (21, 'P')"));
    for (const int no : {3, 4, 5, 9})
        fonte(80 + no, 21, no, "O");
    janela(2);
    vaiPara(21);
    TPaginaFontesTransporte* p = nullptr;
    // The window holds its pages through a common base, so the source page is found by a dynamic
    // cast. The assertion after the loop stops the test before a null pointer could be used.
    for (const auto& q : w->paginas())
        if (auto* a = dynamic_cast<TPaginaFontesTransporte*>(q.get()))
            p = a;
    ASSERT_NE(p, nullptr);
    p->abas()->setCurrentIndex(2);
    ASSERT_EQ(p->letra(), QStringLiteral("O"));
    ASSERT_EQ(p->tipoFonte(), QLatin1Char('P'));
    // The current row must be on node 4 before the button is clicked, because the dialog takes its
    // initial node from the current source.
    ASSERT_TRUE(w->dmMQA->sqlFonte.Locate(QStringLiteral("NONUMERO"), {4}));
    QStringList lista;
    QString inicial, final;
    // This callback stands in for running the dialog modally, which would wait for a user. It
    // returns whether the dialog was accepted, and the page writes to the database on that answer.
    // The locals captured by reference outlive the click below.
    p->executaDialogo = [&](TdlgAlteraFonte& d) {
        for (int i = 0; i < d.cmbNoFinalFonte->count(); ++i)
            lista << d.cmbNoFinalFonte->itemText(i);
        inicial = d.cmbNoInicialFonte->currentText();
        final = d.cmbNoFinalFonte->currentText();
        // A node the mesh lacks cannot be chosen.
        d.cmbNoFinalFonte->setCurrentText(QStringLiteral("99"));
        EXPECT_EQ(d.cmbNoFinalFonte->currentIndex(), -1);
        d.cmbNoFinalFonte->setCurrentText(QStringLiteral("5"));
        d.txtConcentracao->setText(QStringLiteral("7.5"));
        d.txtDiluicao->clear();
        d.btnOKFonteClick();
        return d.result() == QDialog::Accepted;
    };
    p->btnEditaFonteClick();
    // The model has four oxygen sources but the list offers 15 nodes, so the choices come from the
    // mesh and an end of the range need not have a source.
    EXPECT_EQ(lista.size(), 15) << "every node of the mesh";
    EXPECT_EQ(lista.value(0), QStringLiteral("1"));
    EXPECT_EQ(inicial, QStringLiteral("4")) << "the current source's node";
    EXPECT_EQ(final, QString()) << "no final node until one is chosen";
    // The range 4 to 5 is written; nodes 3 and 9 still show the null they were inserted with.
    EXPECT_EQ(fontes(21, QStringLiteral("O"), QStringLiteral("FOECONCENTRACAO")),
              QStringLiteral("3:- 4:7.5 5:7.5 9:-"));
    // The dataset stands on node 4 again after the edit, so the user does not lose the place in
    // the grid.
    EXPECT_EQ(w->dmMQA->sqlFonte.FieldByName(QStringLiteral("NONUMERO")).AsInteger(), 4);
}

TEST_F(FontesTransporte, RemoveAllTakesTheSubstancesSourcesWithTheirSeries)
{
    fonte(70, 21, 4, "S");
    fonte(71, 21, 5, "T");
    EXPECT_TRUE(ImportaValoresFonte({QStringLiteral("1 1 0")}, 70, ui));
    // The model has sources, but none of oxygen: the call returns 0 and leaves the others alone.
    // The next call returns 1 for the single S source, and source 71 of type letter T survives it.
    EXPECT_EQ(RemoveTodasFontes(conn(), {21, 1, QStringLiteral("O")}), 0);
    EXPECT_EQ(RemoveTodasFontes(conn(), {21, 1, QStringLiteral("S")}), 1);
    EXPECT_EQ(fontes(21, QStringLiteral("S"), QStringLiteral("FOEID")), QString());
    EXPECT_EQ(fontes(21, QStringLiteral("T"), QStringLiteral("FOEID")), QStringLiteral("5:71"));
    EXPECT_EQ(serie(70), QString());
}

TEST_F(FontesTransporte, PageFollowsTheSubstanceAndTheSourceType)
{
    // The two intervals differ by a factor of ten so that the TEMPO check further down can tell
    // which one was used. Oxygen gets type C, and the DBO type S is the one organic carbon will
    // read.
    exec(
        QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (MT2ID, PFTTIPODAFONTEOD, PFTTIPODAFONTEDBO, "
                       "PFTINTTEMPOFONTE, PFTINTTEMPOFONTEOD) VALUES (21, 'C', 'S', 60, 600)"));
    fonte(70, 21, 4, "O");
    EXPECT_TRUE(
        ImportaValoresFonte({QStringLiteral("1 5 1"), QStringLiteral("2 6 1"), QStringLiteral("3 7 1")}, 70, ui));
    // The import is given the FOEID alone, yet the series rows can be counted by model, so it also
    // fills their MT2ID.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VALORCONCFONTE WHERE MT2ID = 21")), 3);
    fonte(71, 21, 6, "R");
    janela(2);
    vaiPara(21);
    TPaginaFontesTransporte* p = nullptr;
    for (const auto& q : w->paginas())
        if (auto* a = dynamic_cast<TPaginaFontesTransporte*>(q.get()))
            p = a;
    ASSERT_NE(p, nullptr);
    QTabBar* abas = p->abas();
    // Oxygen: type C, the limits sheet with maximum and minimum.
    abas->setCurrentIndex(2);
    EXPECT_EQ(p->letra(), QStringLiteral("O"));
    EXPECT_EQ(p->rgrFonte->DataField(), QStringLiteral("PFTTIPODAFONTEOD"));
    EXPECT_EQ(p->tipoFonte(), QLatin1Char('C'));
    EXPECT_TRUE(folhaAtual(p->grdFonteLimites));
    EXPECT_EQ(w->dmMQA->sqlFonte.RecordCount(), 1);
    // The series' times follow oxygen's interval, not salinity's.
    corvane::SqlDataset& serie = w->dmMQA->sqlValorConcFonte;
    ASSERT_EQ(serie.RecordCount(), 3);
    serie.Last();
    // Times start at zero on step 1, so step 3 lies at (3 - 1) * 600 = 1200. With the interval of
    // 60 it would be 120.
    EXPECT_DOUBLE_EQ(serie.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 1200);
    for (const TGridColumn& c : p->grdFonteLimites->Columns()) {
        if (c.FieldName == QLatin1String("FOECONCMAX") || c.FieldName == QLatin1String("FOEHORAINICIAL")) {
            EXPECT_EQ(c.Visible, c.FieldName == QLatin1String("FOECONCMAX")) << c.FieldName.toStdString();
        }
    }
    // Organic carbon reads the BOD columns: no flow.
    abas->setCurrentIndex(11);
    EXPECT_EQ(p->letra(), QStringLiteral("R"));
    EXPECT_EQ(p->tipoFonte(), QLatin1Char('S'));
    EXPECT_TRUE(folhaAtual(p->grdFonteSemVazao));
    EXPECT_EQ(w->dmMQA->sqlFonte.FieldByName(QStringLiteral("NONUMERO")).AsInteger(), 6);
    // The columns are read anew on each call because changing the tab changes the grid's columns;
    // a list taken once would be out of date after the switch to oxygen.
    const auto temColuna = [&](const char* campo) {
        for (const TGridColumn& c : p->grdFonteSemVazao->Columns())
            if (c.FieldName == QLatin1String(campo))
                return true;
        return false;
    };
    EXPECT_TRUE(temColuna("FOEFRACAOFITOLIXIVIACAO"));
    // Back on oxygen the carbon columns go.
    abas->setCurrentIndex(2);
    EXPECT_FALSE(temColuna("FOEFRACAOFITOLIXIVIACAO"));
    abas->setCurrentIndex(11);

    // A second source at a node of the same substance is answered.
    p->btnInsere1FonteClick(p->grdFonteSemVazao);
    w->dmMQA->sqlFonte.FieldByName(QStringLiteral("NONUMERO")).setValue(6);
    // A refused post may end in EAbort, which is swallowed here because the message is what the
    // test checks. The dataset can still be in edit mode afterwards, so the pending row is
    // cancelled before the removal starts.
    try {
        w->dmMQA->sqlFonte.Post();
    } catch (const corvane::EAbort&) {
    }
    EXPECT_TRUE(mensagens.contains(QStringLiteral("Já existe uma fonte no nó especificado.")))
        << mensagens.join('|').toStdString();
    if (corvane::isEditing(w->dmMQA->sqlFonte))
        w->dmMQA->sqlFonte.Cancel();

    // Remove all asks and takes this substance's sources only.
    p->btnRemoveTodasFontesClick();
    EXPECT_TRUE(perguntas.contains(QStringLiteral("Confirma a remoção de todas as fontes?")));
    EXPECT_EQ(w->dmMQA->sqlFonte.RecordCount(), 0);
    // Model 21 had two sources. The one left is the oxygen source at node 4, since the removal was
    // made on the organic carbon tab.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FONTEBRISOL WHERE MT2ID = 21")), 1);
}

TEST_F(FontesTransporte, CancellingTheWaitWindowLeavesNothingOfTheFile)
{
    fonte(70, 23, 4, "E");
    // The counter rises with each wait step, and cancelling is reported when it reaches 2. By then
    // the removal and the row for node 3 have been made, so both have to be undone.
    int passos = 0;
    ui.waitStep = [&] { ++passos; };
    ui.cancelled = [&] { return passos == 2; };
    // Yes to the removal, then Cancel on the second line: the old source stays.
    EXPECT_FALSE(ImportaFontes({QStringLiteral("3 1 1"), QStringLiteral("5 2 2"), QStringLiteral("6 2 2")},
                               QLatin1Char('P'), {23, 1, QStringLiteral("E")}, ui));
    EXPECT_EQ(fontes(23, QStringLiteral("E"), QStringLiteral("FOEID")), QStringLiteral("4:70"));
    EXPECT_TRUE(erros.isEmpty());
    // Without this reset the counter would go past 2 and the equality would not hold again, so the
    // second import would run to its end. Here the cancel falls on the last line, and unlike a
    // badly formed last line it keeps nothing. A cancel gives no error message either.
    passos = 0;
    EXPECT_FALSE(ImportaValoresFonte({QStringLiteral("1 5 1"), QStringLiteral("2 6 1")}, 70, ui));
    EXPECT_EQ(serie(70), QString());
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(FontesTransporte, ADatabaseErrorInTheSeriesIsShownWithItsLine)
{
    fonte(70, 21, 4, "S");
    // The trigger makes the database itself refuse a well-formed line, a failure the parser cannot
    // detect. Being TEMP, it exists for this connection only and goes away with it.
    ExecutaSql(conn(), QStringLiteral(
                           "CREATE TEMP TRIGGER recusa BEFORE INSERT ON VALORCONCFONTE WHEN NEW.VCFVALOR = 666 BEGIN "
                           "SELECT RAISE(ABORT, 'valor recusado'); END"));
    EXPECT_FALSE(
        ImportaValoresFonte({QStringLiteral("1 5 1"), QStringLiteral("2 666 1"), QStringLiteral("3 7 1")}, 70, ui));
    // The size is asserted before `erros[0]` is read. A database failure adds its own text after
    // the line number, which a plain format error does not have, and step 1 is rolled back with
    // the rest.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 2. - ")))
        << erros[0].toStdString();
    EXPECT_TRUE(erros[0].contains(QStringLiteral("valor recusado")));
    EXPECT_EQ(serie(70), QString());
}
