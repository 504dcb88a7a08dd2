// The tide prediction window offscreen on a copy of the template base: new
// stations and their registration, the checks with their focus, the
// prediction through the real library into the grids and what makes them
// stale, an engine refusal, the constants (paste, duplicates, removal), the
// graph buttons, the menu entry and the layout at the screen size of the run.
#include "PrevisaoFixture.h"

#include "ClientDataSet.h"
#include "DBControls.h"
#include "DatabaseError.h"
#include "DateTextEdit.h"
#include "EntryPoints.h"
#include "GraphProgram.h"
#include "LayoutCheck.h"
#include "TfrmPrevisaoMare.h"
#include "TfrmResultado.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <numbers>

using tidetest::Boxes;
using tidetest::TideBase;
using tidetest::UserLocale;

namespace {

// An engine that refuses any call and writes no output, to see what the window does with the code
// alone.
int32_t previsaoRecusada(CORVANE_PARAMS(PREVISAO_PREVISAO_ARGS))
{
    (void)PrevisaoArgs{CORVANE_ARG_NAMES(PREVISAO_PREVISAO_ARGS)};
    return PREVISAO_BAD_DATE;
}

class TideWindow : public TideBase {
protected:
    void SetUp() override
    {
        TideBase::SetUp();
        QCoreApplication::setApplicationVersion("11.2.0");
    }
    void TearDown() override
    {
        // The window goes before the base class takes down the data module and the base it works
        // on.
        form.reset();
        // The version belongs to the whole process, so it is cleared again for the tests that
        // follow.
        QCoreApplication::setApplicationVersion(QString());
        TideBase::TearDown();
    }
    // Opens the module with the given phase unit, 1 for degrees and 0 for radians, and then builds
    // the window on it. Rows a test wants to see at the start are inserted before this call.
    void show(int tipoFase = 1)
    {
        // One data module at a time, as in the program: a module opened while
        // another lives leaves the program's module to the first one, which
        // takes it along when it goes.
        form.reset();
        module.reset();
        open(tipoFase);
        form = std::make_unique<TfrmPrevisaoMare>();
        form->show();
        QApplication::processEvents();
    }
    // A station of two days of March 2021 at 30 minutes with M2 and S2.
    void estacaoCompleta(int prmid, const char* nome, double lat = -23)
    {
        // The station row has to exist before the UPDATE, which would otherwise match nothing and
        // raise no error.
        estacao(prmid, nome, lat);
        exec(QStringLiteral("UPDATE PREVISAOMARE SET PRMDATAINICIALALTMARE = '2021-03-01 00:00:00', "
                            "PRMDATAFINALALTMARE = '2021-03-02 00:00:00' WHERE PRMID = %1;")
                 .arg(prmid));
        constante(prmid, 42, 0.8, 120);
        constante(prmid, 49, 0.3, 150);
    }
    TField& campo(const char* nome) { return form->tblPrevisaoMare.FieldByName(QString::fromLatin1(nome)); }
    // Changes a field as an edit in the window would, and leaves the Post to the caller. That lets
    // a test look at the moment between the change and its storing.
    void muda(const char* nome, const QVariant& valor)
    {
        // Edit is called only from browse, so a second change joins the edit already open and a
        // station being inserted stays in insert.
        if (form->tblPrevisaoMare.State() == dsBrowse)
            form->tblPrevisaoMare.Edit();
        campo(nome).setValue(valor);
    }
    void gera()
    {
        form->btnPrevisao->click();
        QApplication::processEvents();
    }
    // Runs `f` once the curve dialog is on screen (the graph button lets
    // pending events run before the dialog opens).
    void quandoAberto(std::function<void()> f)
    {
        // Owned by the window, so a timer whose dialog never opened goes away with the form.
        auto* t = new QTimer(form.get());
        QObject::connect(t, &QTimer::timeout, form.get(), [this, t, f] {
            // The dialog is not there yet; the timer tries again 5 ms later.
            if (!form->dlgCurvaMare->Visible())
                return;
            // Stopped before f runs, because f may handle events and the next tick would then run
            // it a second time. The timer is inside its own signal here, so it is deleted later
            // and not at once.
            t->stop();
            t->deleteLater();
            f();
        });
        t->start(5);
    }
    // Rows the grid shows, not records in the store, so this also tells when the window hides a
    // result that has become stale.
    int alturas() const { return form->grdAlturaMare->model()->rowCount(); }
    int extremos() const { return form->grdExtremoMare->model()->rowCount(); }
    Boxes boxes;
    std::unique_ptr<TfrmPrevisaoMare> form;
};

} // namespace

TEST_F(TideWindow, NewStationDefaultsAndRegistration)
{
    UserLocale brasil(true);
    show();
    // Starts an insert, and the values read below are the defaults the window gives a new station
    // before anything is typed.
    form->tblPrevisaoMare.Append();
    EXPECT_TRUE(form->Inserindo);
    EXPECT_EQ(campo("ESTID").AsInteger(), 1);
    EXPECT_DOUBLE_EQ(campo("PRMINTERVALOALTMARE").AsFloat(), 30);
    EXPECT_EQ(campo("PRMAJUSTEINTERVALOALTMARE").AsString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(campo("PRMNIVELMEDIO").AsFloat(), 0);
    // While inserting, no prediction and no constants.
    EXPECT_EQ(form->btnPrevisao->S()->InterfaceLevel(), alDenied);
    EXPECT_EQ(form->btnInsereConstante->S()->InterfaceLevel(), alDenied);
    EXPECT_FALSE(form->grdConstantesdaPrevisao->AllowPaste());
    // The fields a new station has no default for; with them the station passes the checks of a
    // prediction.
    campo("PRMNOMEESTACAO").setValue(QStringLiteral("Porto"));
    campo("PRMLATITUDE").setValue(-23.0);
    campo("PRMLONGITUDE").setValue(-43.0);
    campo("PRMDATAINICIALALTMARE").setValue(QDateTime(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC));
    campo("PRMDATAFINALALTMARE").setValue(QDateTime(QDate(2021, 3, 2), QTime(0, 0), Qt::UTC));
    // Ends the insert and brings up the question about the other module.
    form->tblPrevisaoMare.Post();
    EXPECT_FALSE(form->Inserindo);
    ASSERT_EQ(boxes.texts, QStringList{QStringLiteral("Deseja cadastrar essa estação em Módulo de Analise de Maré ?")});
    // The test queues no answer for the question, and the row shows that it was taken as a yes.
    // The name and the study reach the other table.
    EXPECT_EQ(rows(QStringLiteral("SELECT ANMNOMEESTACAO, ESTID FROM ANALISEMARE")),
              QStringList{QStringLiteral("Porto 1")});
    EXPECT_EQ(form->btnPrevisao->S()->InterfaceLevel(), alFull);
    // The middle of 1 and 2 March, shown as day/month/year.
    EXPECT_EQ(form->txtDataMediaAlt->text(), QStringLiteral("02/03/2021"));
    EXPECT_EQ(ContagemArredondada(NumObsAlturaMare(form->parametros())), 96);
    // Editing an existing station asks nothing.
    boxes.texts.clear();
    muda("PRMNOMEESTACAO", QStringLiteral("Porto Novo"));
    form->tblPrevisaoMare.Post();
    EXPECT_TRUE(boxes.texts.isEmpty());
    // The adjustment box writes "1" and "0".
    form->chkAjustaIntervalo->setChecked(true);
    // The box writes to the field at once; there is no Post in between.
    EXPECT_EQ(campo("PRMAJUSTEINTERVALOALTMARE").AsString(), QStringLiteral("1"));
    form->chkAjustaIntervalo->setChecked(false);
    EXPECT_EQ(campo("PRMAJUSTEINTERVALOALTMARE").AsString(), QStringLiteral("0"));
}

TEST_F(TideWindow, RefusalsShowTheParametersPageAndFocusTheField)
{
    estacaoCompleta(1, "Porto");
    show();
    struct Caso {
        const char* campo;
        QVariant valor;
        QString texto;
        // Finds the control that should get the focus, given the form of the running test.
        std::function<QWidget*(TfrmPrevisaoMare&)> foco;
    };
    const Caso casos[] = {
        {"PRMLATITUDE", QVariant(), "A latitude é de preenchimento obrigatório.",
         [](TfrmPrevisaoMare& f) -> QWidget* { return f.txtLatitude; }},
        {"PRMLONGITUDE", 200.0, "A longitude deve estar entre -180 e 180.",
         [](TfrmPrevisaoMare& f) -> QWidget* { return f.txtLongitude; }},
        {"PRMDATAFINALALTMARE", QVariant(), "A data final da altura de maré é de preenchimento obrigatório.",
         [](TfrmPrevisaoMare& f) -> QWidget* { return f.txtDataFinalAlt; }},
        {"PRMINTERVALOALTMARE", 0.0, "O intervalo de tempo deve ser maior que 0.",
         [](TfrmPrevisaoMare& f) -> QWidget* { return f.txtIntervaloAlt; }},
    };
    for (const Caso& c : casos) {
        // Kept to repair the station after the case, so that the next one fails only on its own
        // field.
        const QVariant antes = campo(c.campo).Value();
        muda(c.campo, c.valor);
        // The table stores the bad value without complaint; the refusal comes from the prediction
        // button.
        form->tblPrevisaoMare.Post();
        // Leaves the parameters page first, or the switch back to it could not be seen.
        form->bokPrevisao->setCurrentWidget(form->tabResultados);
        boxes.texts.clear();
        gera();
        EXPECT_EQ(boxes.texts, QStringList{c.texto});
        EXPECT_EQ(form->bokPrevisao->currentWidget(), form->tabParametros) << c.campo;
        // Asks the form and not the application, because a window that is not active offscreen
        // still remembers which of its controls has the focus.
        EXPECT_EQ(form->focusWidget(), c.foco(*form)) << c.campo;
        EXPECT_EQ(alturas(), 0);
        muda(c.campo, antes);
        form->tblPrevisaoMare.Post();
    }
    // 61 minutes asks: No changes nothing, Yes goes on.
    muda("PRMINTERVALOALTMARE", 61.0);
    form->tblPrevisaoMare.Post();
    boxes.texts.clear();
    // The answer the next question will get. With No the click ends there and the grids stay
    // empty.
    boxes.answers = {mrNo};
    gera();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Intervalo de tempo em minutos")));
    EXPECT_EQ(alturas(), 0);
    boxes.answers = {mrYes};
    gera();
    // The engine's count is cut and not rounded: 47.2 gives 47.
    EXPECT_EQ(alturas(), 47); // 2880 / 61
}

TEST_F(TideWindow, PredictionFillsTheGridsUntilTheStationChanges)
{
    estacaoCompleta(1, "Porto");
    estacaoCompleta(2, "Zeta");
    // Without a WHERE this gives both stations the same two extremes days, searched every 10
    // minutes.
    exec(
        "UPDATE PREVISAOMARE SET PRMDATAINICIALEXTREMOS = '2021-03-01 00:00:00', PRMDATAFINALEXTREMOS = "
        "'2021-03-02 00:00:00', PRMINTERVALOEXTREMOS = 10;");
    // A station of another study is not listed.
    exec(
        "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (2, 'outro');"
        "INSERT INTO PREVISAOMARE (PRMID, ESTID, PRMNOMEESTACAO) VALUES (3, 2, 'Alfa');");
    show();
    // Two of the three rows, since station 3 belongs to study 2.
    EXPECT_EQ(form->tblPrevisaoMare.RecordCount(), 2);
    EXPECT_EQ(campo("PRMNOMEESTACAO").AsString(), QStringLiteral("Porto"));
    EXPECT_EQ(alturas(), 0);
    gera();
    ASSERT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    EXPECT_EQ(alturas(), 96);
    EXPECT_GE(extremos(), 6);
    // Remembered to show later that the extremes stay when only the heights are dropped.
    const int nExtremos = extremos();
    {
        UserLocale brasil(true);
        // Row 1 is the second height, 30 minutes after midnight of the first day.
        EXPECT_EQ(form->srcAlturaMare->GetDisplayText(1, 0), QStringLiteral("01/03/2021 00:30:00"));
    }
    // The grid's row 0 is record 96 of the store, the first one behind the 96 heights.
    EXPECT_DOUBLE_EQ(form->srcExtremoMare->ValorSerie(0), form->dadoPrev->VValue[96]);
    // The longitude leaves the grids; the mean level and the latitude empty both.
    muda("PRMLONGITUDE", -44.0);
    EXPECT_EQ(alturas(), 96);
    EXPECT_EQ(extremos(), nExtremos);
    // Each round stores the previous change and predicts again, so the grids are full before the
    // next field is touched. The change alone empties them, before any Post. The value 0.5 is
    // valid for both fields.
    for (const char* f : {"PRMNIVELMEDIO", "PRMLATITUDE"}) {
        form->tblPrevisaoMare.Post();
        gera();
        EXPECT_EQ(alturas(), 96);
        muda(f, 0.5);
        EXPECT_EQ(alturas(), 0) << f;
        EXPECT_EQ(extremos(), 0) << f;
    }
    form->tblPrevisaoMare.Post();
    gera();
    // The first day: the heights only, and the graph button asks for a prediction.
    muda("PRMDATAINICIALALTMARE", QDateTime(QDate(2021, 2, 28), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(alturas(), 0);
    EXPECT_EQ(extremos(), nExtremos);
    boxes.texts.clear();
    form->btnCurvaMarePrevisao->click();
    // The button does not draw a stale series and does not predict by itself.
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Faça primeiro a previsão de maré.")});
    form->tblPrevisaoMare.Post();
    gera();
    // From 28 February to 2 March is three days, and 4320 / 30 = 144.
    EXPECT_EQ(alturas(), 144);
    // Another station empties both.
    form->tblPrevisaoMare.Next();
    EXPECT_EQ(campo("PRMNOMEESTACAO").AsString(), QStringLiteral("Zeta"));
    EXPECT_EQ(alturas(), 0);
    EXPECT_EQ(extremos(), 0);
}

TEST_F(TideWindow, AnEngineRefusalShowsItsCodeAndNoSeries)
{
    estacaoCompleta(1, "Porto");
    show();
    // A local whose address is installed as the engine, so the real one has to be put back before
    // the test ends.
    const corvane::PrevisaoBinding recusa{&previsaoRecusada, &::AJUSTADT};
    setPrevisaoMotor(&recusa);
    gera();
    // Restored right after the click, before the checks, so later use of the window finds the real
    // library.
    setPrevisaoMotor(&tidetest::linkedPrevisao());
    // The number in the message is the code the engine returned, PREVISAO_BAD_DATE.
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("A previsão de maré não pôde ser calculada (código 3).")});
    EXPECT_EQ(alturas(), 0);
    EXPECT_EQ(extremos(), 0);
    // The store itself is empty, so the grids are not merely hiding records.
    EXPECT_EQ(form->dadoPrev->Size(), 0);
}

TEST_F(TideWindow, ConstantsPasteDuplicatesAndRemoval)
{
    estacao(1, "Porto");
    estacao(2, "Outra");
    // Opened with phases in radians, so that the pasted degrees differ from the unit of the
    // window.
    show(0);
    ASSERT_EQ(campo("PRMID").AsInteger(), 2); // "Outra" comes first by name
    EXPECT_EQ(form->grdConstantesdaPrevisao->model()->headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("Fase (rad)"));
    EXPECT_EQ(form->btnRemoveConstante->S()->InterfaceLevel(), alDenied);
    // The pasted numbers use a decimal point, which the Brazilian locale would not read as one.
    UserLocale c(false);
    QApplication::clipboard()->setText(QStringLiteral("M2\t1\t1\t120\nS2\t1\t0.5\t200\nK1\t1\t0.2\t35\n"));
    form->grdConstantesdaPrevisao->PasteFromClipboard();
    // One question for the whole paste.
    ASSERT_EQ(boxes.texts.size(), 2) << boxes.texts.join('\n').toStdString();
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("As fases estão em grau")));
    EXPECT_EQ(boxes.texts[1], QStringLiteral("Importação completada com sucesso."));
    const QStringList guardadas =
        rows(QStringLiteral("SELECT PRMID, NCMNUMERO, ROUND(CDAFASE, 4) FROM CONSTANTESDAPREVISAO ORDER BY NCMNUMERO"));
    // Stored in radians: 120 degrees times pi / 180 is 2.0944, 200 gives 3.4907 and 35 gives
    // 0.6109. The rows belong to station 2, the current one.
    EXPECT_EQ(guardadas, (QStringList{QStringLiteral("2 18 0.6109"), QStringLiteral("2 42 2.0944"),
                                      QStringLiteral("2 49 3.4907")}));
    EXPECT_EQ(form->btnRemoveConstante->S()->InterfaceLevel(), alFull);

    // The same constituent twice is refused with its number.
    boxes.texts.clear();
    form->btnInsereConstante->click();
    form->sqlconstantesPrevisao.FieldByName(QStringLiteral("NCMNUMERO")).setValue(42);
    form->sqlconstantesPrevisao.FieldByName(QStringLiteral("CDAAMPLITUDE")).setValue(0.1);
    // The message has already been shown when the exception ends the Post, so the abort carries
    // nothing more to report.
    EXPECT_THROW(form->sqlconstantesPrevisao.Post(), corvane::EAbort);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Esta constante já foi cadastrada 42.")});
    // The refused row stays open for correction. The test has to cancel it, or it would still be
    // there in the steps below.
    EXPECT_EQ(form->sqlconstantesPrevisao.State(), dsInsert);
    form->sqlconstantesPrevisao.Cancel();
    // Editing a constant's amplitude is no duplicate of itself.
    form->sqlconstantesPrevisao.First();
    form->sqlconstantesPrevisao.Edit();
    form->sqlconstantesPrevisao.FieldByName(QStringLiteral("CDAAMPLITUDE")).setValue(0.9);
    // The duplicate check has to leave out the row being edited, or no stored constant could be
    // changed.
    form->sqlconstantesPrevisao.Post();

    // Removing every constant denies the remove button.
    for (int i = 0; i < 3; ++i)
        form->btnRemoveConstante->click();
    // Three clicks for the three pasted rows; the cancelled duplicate never became one.
    EXPECT_TRUE(form->sqlconstantesPrevisao.IsEmpty());
    EXPECT_EQ(form->btnRemoveConstante->S()->InterfaceLevel(), alDenied);
}

TEST_F(TideWindow, SeriesGraphButtonWritesTheHeights)
{
    estacaoCompleta(1, "Porto");
    show();
    gera();
    std::shared_ptr<corvane::GraphApplication> app;
    // The factory keeps a second owner in the test, so the recorded application is still there
    // after the button has finished with it.
    corvane::GraphProgram::setFactory([&app] {
        app = std::make_shared<corvane::GraphApplication>();
        return app;
    });
    form->btnCurvaMarePrevisao->click();
    // The factory refers to a local variable and would outlive it, so it is removed as soon as the
    // click returns.
    corvane::GraphProgram::setFactory({});
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    // Empty if the button never asked for a graph program.
    ASSERT_TRUE(app);
    QFile f(QDir(rascunho).filePath(QStringLiteral("SERIETEMPORALVALORES.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // One line for each height of the two days at 30 minutes, with no heading.
    EXPECT_EQ(l.size(), 96);
    // The first column is the serial day, 44256 for 1 March 2021, written with a decimal point.
    EXPECT_TRUE(l.value(0).startsWith(QStringLiteral("44256.000000,")));
}

TEST_F(TideWindow, MenuEntryIsRegistered)
{
    // Cleared first, so an entry found below can only come from this registration, and cleared
    // again at the end so that it does not reach other tests.
    corvane::clearEntryPoints();
    registerTidePredictionEntryPoints();
    EXPECT_TRUE(corvane::hasEntryPoint(QStringLiteral("TfrmPrevisaoMare::Mostra")));
    corvane::clearEntryPoints();
}

TEST_F(TideWindow, LayoutOfTheWindowAndTheCurveDialog)
{
    estacaoCompleta(1, "Porto");
    open();
    // Built without the fixture's show, because the layout helper shows the window itself before
    // it measures.
    form = std::make_unique<TfrmPrevisaoMare>();
    const QStringList janela = testsupport::showAndCheckLayout(form.get());
    EXPECT_TRUE(janela.isEmpty()) << janela.join('\n').toStdString();
    QStringList dialogo;
    int abertos = 0;
    // Both kinds of calculation are measured, the generic one and the dated one.
    for (int tipo : {0, 1}) {
        form->rgrTipodecalculo->setItemIndex(tipo);
        // The click below does not return while the dialog is open, so the look at it has to be
        // queued beforehand. Capturing by reference works because the locals are still alive
        // during that click.
        QTimer::singleShot(0, [&] {
            if (TFormZv* d = form->dlgCurvaMare->FormInstance()) {
                ++abertos;
                dialogo << testsupport::layoutProblems(d);
                // Without this the dialog would stay open and the click would never return.
                form->dlgCurvaMare->Close(mrCancel);
            }
        });
        form->btnveCurvaMare->click();
    }
    // Proves the dialog was reached both times; otherwise an empty list of problems would say
    // nothing.
    EXPECT_EQ(abertos, 2);
    EXPECT_TRUE(dialogo.isEmpty()) << dialogo.join('\n').toStdString();
}

TEST_F(TideWindow, CurveDialogChecksAndTheCurveGraph)
{
    estacaoCompleta(1, "Porto");
    show();
    UserLocale c(false);
    std::shared_ptr<corvane::GraphApplication> app;
    corvane::GraphProgram::setFactory([&app] {
        app = std::make_shared<corvane::GraphApplication>();
        return app;
    });
    struct Caso {
        QString inicial, final_, incremento, arquivo;
        // 0 is a generic curve over time in seconds, 1 a curve with a start date.
        int tipo;
        QString data, mensagem;
    };
    const QString curva = QDir(rascunho).filePath(QStringLiteral("CURVAMARE.TXT"));
    // Each case has one fault among good values. 172800 seconds are two days, and 1800 are half an
    // hour.
    const Caso casos[] = {
        {"10", "5", "1800", curva, 0, "", "O tempo inicial deve ser menor que o tempo final."},
        {"0", "172800", "0", curva, 0, "", "O incremento deve ser maior que 0."},
        {"0", "172800", "1800", "", 0, "", "O nome do arquivo é de preenchimento obrigatório."},
        {"0", "172800", "1800", QDir(rascunho).filePath(QStringLiteral("nao/existe/c.txt")), 0, "",
         "O caminho " + QDir(rascunho).filePath(QStringLiteral("nao/existe")) + " não existe."},
        {"0", "172800", "1800", curva, 1, "", "A data inicial é de preechimento obrigatório."},
    };
    for (const Caso& k : casos) {
        boxes.texts.clear();
        // Set up before the click, which does not return until the dialog is closed.
        quandoAberto([&] {
            form->rgrTipodecalculo->setItemIndex(k.tipo);
            form->txtTempoInicial->setText(k.inicial);
            form->txtTempoFinal->setText(k.final_);
            form->txtIncremento->setText(k.incremento);
            form->txtArquivoCurva->setText(k.arquivo);
            form->txtDataInicialCurva->setText(k.data);
            form->btnCalculaCurvaMare->click();
            // The dialog stays open after a refusal.
            EXPECT_TRUE(form->dlgCurvaMare->Visible()) << k.mensagem.toStdString();
            // A refusal leaves the dialog open, so the test closes it to get back from the click.
            form->dlgCurvaMare->Close(mrCancel);
        });
        form->btnCurvaMare->click();
        EXPECT_EQ(boxes.texts, QStringList{k.mensagem});
    }
    // None of the refused cases left a file behind, although most of them named this one.
    EXPECT_FALSE(QFile::exists(curva));

    // A generic curve in seconds: written and drawn without the date settings.
    quandoAberto([&] {
        form->rgrTipodecalculo->setItemIndex(0);
        form->txtTempoInicial->setText(QStringLiteral("0"));
        form->txtTempoFinal->setText(QStringLiteral("172800"));
        form->txtIncremento->setText(QStringLiteral("1800"));
        form->txtArquivoCurva->setText(curva);
        form->btnCalculaCurvaMare->click();
    });
    boxes.texts.clear();
    form->btnCurvaMare->click();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    QFile f(curva);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // 172800 / 1800 is 96 steps, hence 97 points with both ends, and the file has one line more
    // than points.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts).size(), 98);
    ASSERT_TRUE(app);
    const QStringList calls = app->callTexts();
    // The axis is titled in seconds, and the title is set just once.
    EXPECT_TRUE(calls.filter(QStringLiteral("Title.Text = Tempo (Seg)")).size() == 1) << calls.join('\n').toStdString();
    EXPECT_TRUE(calls.filter(QStringLiteral("DateTimeFormat")).isEmpty());
    EXPECT_TRUE(calls.filter(QStringLiteral("eloadworksheets")).isEmpty());

    // A dated curve on the date axis: ticks as dates and the axis from the day.
    app.reset();
    quandoAberto([&] {
        form->rgrTipodecalculo->setItemIndex(1);
        // Only the kind, the day and the axis change; the times, the increment and the file are
        // not typed again.
        form->txtDataInicialCurva->setText(QStringLiteral("01/03/2021"));
        form->rgrEixoDatado->setItemIndex(2);
        form->btnCalculaCurvaMare->click();
    });
    // The file exists from the generic curve, so a question has to be answered before it is
    // replaced. It is the one text expected below.
    boxes.answers = {mrYes}; // overwrite the file
    boxes.texts.clear();
    {
        UserLocale brasil(true); // the date as the user types it
        form->btnCurvaMare->click();
    }
    EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join('\n').toStdString();
    corvane::GraphProgram::setFactory({});
    ASSERT_TRUE(app);
    const QStringList datada = app->callTexts();
    EXPECT_EQ(datada.filter(QStringLiteral("MajorFormat.DateTimeFormat = 25")).size(), 1);
    EXPECT_TRUE(datada.filter(QStringLiteral("MinorFormat")).isEmpty());
    // The axis begins at the serial day of 1 March 2021 and not at zero.
    EXPECT_EQ(datada.filter(QStringLiteral("MIN = 44256")).size(), 1) << datada.join('\n').toStdString();
    EXPECT_EQ(datada.filter(QStringLiteral("Title.Text = Data")).size(), 1);
}

// Days are typed and shown as day/month/year whatever the desktop's locale,
// and a refusal names the field as the window labels it.
TEST_F(TideWindow, DaysAreTypedInTheProgramsDateFormat)
{
    estacaoCompleta(1, "Porto");
    for (const bool brasileiro : {true, false}) {
        SCOPED_TRACE(brasileiro ? "pt_BR" : "C");
        UserLocale local(brasileiro);
        // The first round opens the module. The second builds a new window on the same module, so
        // that the window starts under the other locale.
        if (!form) {
            show();
        } else {
            form = std::make_unique<TfrmPrevisaoMare>();
            form->show();
            QApplication::processEvents();
        }
        EXPECT_EQ(form->txtDataInicialAlt->text(), QStringLiteral("01/03/2021"));
        form->txtDataInicialAlt->setText(QStringLiteral("01/01/2026"));
        // setText clears the mark that a user's typing would leave on the field, so the test sets
        // it before asking for the text to be stored.
        form->txtDataInicialAlt->setModified(true);
        EXPECT_NO_THROW(form->txtDataInicialAlt->grava());
        EXPECT_EQ(campo("PRMDATAINICIALALTMARE").AsDateTime().date(), QDate(2026, 1, 1));
        form->txtDataFinalAlt->setText(QStringLiteral("01/01/20"));
        form->txtDataFinalAlt->setModified(true);
        // Caught by hand, because the test compares the message and not just the fact that
        // something was thrown.
        try {
            form->txtDataFinalAlt->grava();
            ADD_FAILURE() << "a text that is no date was taken";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("'01/01/20' não é um valor válido para o campo 'Data Final'"));
        }
        // Drops the day in 2026, so that the second round finds 01/03/2021 in the field again.
        form->tblPrevisaoMare.Cancel();
        form->close();
    }
}

TEST_F(TideWindow, DaysOfOneOrTwoDigitsAndEmptyDays)
{
    estacaoCompleta(1, "Porto");
    UserLocale brasil(true);
    show();
    EXPECT_EQ(form->txtDataInicialAlt->text(), QStringLiteral("01/03/2021"));
    EXPECT_TRUE(form->txtDataInicialExt->textoDigitado().isEmpty());
    struct Caso {
        QString texto;
        QVariant dia; // null: empty; invalid: refused
        bool recusa;
    };
    // Days and months may have one digit, but the year needs four, and a day the month does not
    // have is refused. An empty text is valid and clears the field.
    const Caso casos[] = {{"15/03/2021", QDate(2021, 3, 15), false},
                          {"5/4/2021", QDate(2021, 4, 5), false},
                          {"", QVariant(), false},
                          {"31/02/2021", QVariant(), true},
                          {"1/1/20", QVariant(), true}};
    for (const Caso& c : casos) {
        form->txtDataInicialExt->setText(c.texto);
        form->txtDataInicialExt->setModified(true);
        if (c.recusa) {
            EXPECT_THROW(form->txtDataInicialExt->grava(), std::exception) << c.texto.toStdString();
            // There is no value to compare after a refusal.
            continue;
        }
        form->txtDataInicialExt->grava();
        const TField& f = campo("PRMDATAINICIALEXTREMOS");
        if (c.dia.isNull())
            EXPECT_TRUE(f.IsNull()) << c.texto.toStdString();
        else
            EXPECT_EQ(f.AsDateTime().date(), c.dia.toDate()) << c.texto.toStdString();
    }
    form->tblPrevisaoMare.Post();
    // The two refused texts come after the empty one, so a stored null also shows that neither of
    // them left a day in the field.
    EXPECT_EQ(rows(QStringLiteral("SELECT PRMDATAINICIALEXTREMOS FROM PREVISAOMARE")), QStringList{"NULL"});
}

TEST_F(TideWindow, CurveAsTheResultTable)
{
    estacaoCompleta(1, "Porto");
    show();
    UserLocale c(false);
    // The test types no times, so the curve is computed from those the dialog already holds.
    quandoAberto([&] {
        // The table path shows no file row.
        EXPECT_FALSE(form->txtArquivoCurva->isVisible());
        form->rgrTipodecalculo->setItemIndex(0);
        form->btnCalculaCurvaMare->click();
    });
    form->btnveCurvaMare->click();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    corvane::ClientDataSet cds;
    // The table reaches the result window through this file in the scratch folder, which is read
    // here on its own.
    cds.loadFromFile(QDir(rascunho).filePath(QStringLiteral("result.cds")));
    // 96 steps and both ends, the same 97 points as in the grid below.
    EXPECT_EQ(cds.rowCount(), 97u);
    EXPECT_EQ(cds.field(0).fieldName(), QStringLiteral("TEMPO"));
    TfrmResultado* resultado = TfrmResultado::Instancia();
    EXPECT_EQ(resultado->tipoVisao(), 11);
    EXPECT_EQ(resultado->modelo()->rowCount(), 97);
    // The result window is reached through a shared instance and not owned by the test, so it is
    // closed here by hand.
    resultado->close();
}

// The station's mean level and a constant's amplitude being typed when the
// window closes, by its close box and then by Escape: both are stored with
// the station, and the window shows them when it opens again.
TEST_F(TideWindow, ClosingStoresWhatIsBeingTyped)
{
    UserLocale ponto(false);
    estacao(1, "Porto");
    // There is only one station, so the missing WHERE does no harm, and a level other than those
    // typed later makes the change visible.
    exec("UPDATE PREVISAOMARE SET PRMNIVELMEDIO = 0.5");
    constante(1, 42, 0.8, 120);
    show();
    // The second round types values different from the first, so what the close box stored cannot
    // pass for the work of Escape.
    const struct {
        const char* nivel;
        const char* amplitude;
        bool escape;
    } casos[] = {{"0.7", "0.9", false}, {"0.6", "0.4", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escape ? "Escape" : "close box");
        TGridZv* grade = form->grdConstantesdaPrevisao;
        // The column is found by its field and not by a fixed number, so the test survives a new
        // order of columns. It stays -1 when the field is not shown.
        int coluna = -1;
        for (int i = 0; i < grade->model()->columnCount(); ++i)
            if (grade->dataModel()->fieldOf(i)->FieldName() == QLatin1String("CDAAMPLITUDE"))
                coluna = i;
        ASSERT_GE(coluna, 0);
        const QModelIndex celula = grade->model()->index(0, coluna);
        grade->setCurrentIndex(celula);
        grade->edit(celula);
        // Opening the cell puts an editor widget on it. Typing into that widget leaves the value
        // as text, with nothing stored yet.
        auto* editor = qobject_cast<QLineEdit*>(grade->indexWidget(celula));
        ASSERT_NE(editor, nullptr);
        // Selects the old number so that the keys replace it and do not add to it.
        editor->selectAll();
        QTest::keyClicks(editor, c.amplitude);

        // Takes the focus out of the grid's cell, so at the moment of closing the level is the
        // text being typed and the amplitude is an edit left behind.
        form->txtNivelMedio->setFocus();
        form->txtNivelMedio->selectAll();
        QTest::keyClicks(form->txtNivelMedio, c.nivel);
        // Escape here closes the window and stores as the close box does; it does not discard the
        // typing.
        if (c.escape)
            QTest::keyClick(form->txtNivelMedio, Qt::Key_Escape);
        else
            form->close();
        QApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
        // Read from the base and not from the window, so a value merely held in a field would not
        // count.
        EXPECT_EQ(rows(QStringLiteral("SELECT PRMNIVELMEDIO FROM PREVISAOMARE")), QStringList{c.nivel});
        EXPECT_EQ(rows(QStringLiteral("SELECT CDAAMPLITUDE FROM CONSTANTESDAPREVISAO")), QStringList{c.amplitude});
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
        // The same window is shown again, and the next round starts from the values stored by this
        // one.
        form->show();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(campo("PRMNIVELMEDIO").AsFloat(), QString::fromLatin1(c.nivel).toDouble());
    }
}
