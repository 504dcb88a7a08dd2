// The tide page of the 1D mesh window: the checks of a constant, the
// catalogue match of a typed period, the curve dialog's checks, and the
// curves of a station and of an open-boundary section.
#include "Malha1DFixture.h"

#include "CurvaMare1D.h"
#include "DatabaseError.h"
#include "ErrosExecucao.h"
#include "LinkedMarquel.h"
#include "MeshEngines.h"
#include "MeshFormFixture.h"
#include "PaginaMare1D.h"
#include "PlainButtons.h"
#include "ShellState.h"
#include "TfrmMalha1D.h"
#include "TideCurves.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace malha1dtest;

namespace {

// Base of the tide tests: mesh engines linked into the test, a scratch folder for the curve files,
// and helpers that insert stations and return just the first array of a computed curve.
class Mare : public Malha1DFixture {
protected:
    void SetUp() override
    {
        Malha1DFixture::SetUp();
        setMeshEngines(&meshtest::linkedMarquel());
        rascunho = scratch.path(QStringLiteral("Rascunho"));
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
    }
    void TearDown() override
    {
        // Undone before the base teardown, so that the engines set here don't stay installed for
        // later tests.
        setMeshEngines(nullptr);
        Malha1DFixture::TearDown();
    }
    // A station of mesh 10 at (x, y) with one constant of period 43200 s.
    int estacao(const char* nome, double x, double y, double amplitude, double fase)
    {
        // Ids run 701, 702 and so on. The counter belongs to the fixture object, which GoogleTest
        // creates anew for each test, so numbering restarts every time.
        const int id = 700 + ++estacoes_;
        run("INSERT INTO ESTACOESDEMARE (EDMID, EDMNOME, M1DID, EDMCOORDENADAX, EDMCOORDENADAY) VALUES "
            "(?1,?2,10,?3,?4)",
            {id, QString::fromLatin1(nome), x, y});
        run("INSERT INTO CONSTANTEDEMARE (EDMID, CTMPERIODO, CTMAMPLITUDE, CTMFASE) VALUES (?1, 43200, ?2, ?3)",
            {id, amplitude, fase});
        return id;
    }
    // Curve of one station. The other two output arrays are dropped, as the tests using this
    // helper compare only the first.
    TRealArray curvaEstacao(int edmid, const TPedidoCurva1D& p)
    {
        TRealArray e, h;
        TIntArray d;
        CurvaEstacao1D(edmid, p, 0, e, h, d);
        return e;
    }
    // Curve at the section named in `p.se1id`, drawn from the stations of mesh 10; `se1id` must be
    // set before the call.
    TRealArray curvaSecao(const TPedidoCurva1D& p)
    {
        TRealArray e, h;
        TIntArray d;
        CurvaSecao1D(10, p, 0, e, h, d);
        return e;
    }
    QString rascunho;

private:
    int estacoes_ = 0;
};

TEST_F(Mare, TheBoundaryCurveWeighsTheStationsByDistance)
{
    // The section's bank midpoint is (100, 5).
    const int se1id = secao("FA", 100, 0);
    // Both stations lie 40 m from the midpoint, at 100 - 60 and 140 - 100, so distance gives
    // neither an advantage. Their amplitudes and phases differ, so the mean can't be confused with
    // either curve.
    const int a = estacao("A", 60, 5, 1.0, 0), b = estacao("B", 140, 5, 0.4, 90);
    TPedidoCurva1D p;
    p.tempoFinal = 43200;
    p.incremento = 3600;
    p.se1id = se1id;
    const TRealArray ca = curvaEstacao(a, p), cb = curvaEstacao(b, p);
    // 43200 / 3600 = 12 steps, plus the starting instant, gives 13 values: both ends are included.
    ASSERT_EQ(ca.size(), 13u);
    // With equal distances the weights are equal whatever the power, including 0 and a fractional
    // one, so the result has to stay the plain mean.
    for (double potencia : {0.0, 1.0, 2.0, 3.5}) {
        SCOPED_TRACE(potencia);
        p.potencia = potencia;
        const TRealArray m = curvaSecao(p);
        ASSERT_EQ(m.size(), ca.size());
        for (size_t k = 0; k < m.size(); ++k)
            EXPECT_NEAR(m[k], (ca[k] + cb[k]) / 2, 1e-9) << k;
    }
    // A station on the midpoint with no offset is the curve there.
    run("UPDATE ESTACOESDEMARE SET EDMCOORDENADAX=100 WHERE EDMID=?1", {b});
    // B is now at distance 0 and A still at 40. With the minimum distance also 0, B must take the
    // whole weight and the result must stay a finite number, as EXPECT_NEAR fails on NaN. `cb` was
    // computed before the move and still serves, because a station's own curve doesn't depend on
    // its position.
    p.distanciaMinima = 0;
    p.potencia = 2;
    const TRealArray m = curvaSecao(p);
    for (size_t k = 0; k < m.size(); ++k)
        EXPECT_NEAR(m[k], cb[k], 1e-9) << k;
    // Start and end equal: one value.
    p.tempoInicial = p.tempoFinal = 7200;
    // Equal times are a valid request, not an empty one.
    EXPECT_EQ(curvaEstacao(a, p).size(), 1u);
}

TEST_F(Mare, TheDialogChecksItsValuesInOrder)
{
    secao("FA", 0, 0);
    // One case: `muda` spoils the request or the file name, `comSecao` says whether a section is
    // demanded, and `texto` is the refusal expected, empty when the request passes.
    struct Caso {
        const char* nome;
        std::function<void(TPedidoCurva1D&, QString&)> muda;
        bool comSecao;
        QString texto;
    };
    const QString livre = scratch.path(QStringLiteral("curva.txt"));
    // No case selects a section, yet those with `comSecao` true that have another error report
    // that error. The section is therefore checked last, and the case that changes nothing reaches
    // its message. A date holding only the mask's separators counts as blank.
    const std::vector<Caso> casos = {
        {"start after end", [](TPedidoCurva1D& p, QString&) { p.tempoInicial = 10, p.tempoFinal = 5; }, true,
         "O tempo inicial deve ser menor que o tempo final."},
        {"a zero step", [](TPedidoCurva1D& p, QString&) { p.incremento = 0; }, true,
         "O incremento deve ser maior que 0."},
        {"a negative step", [](TPedidoCurva1D& p, QString&) { p.incremento = -1; }, true,
         "O incremento deve ser maior que 0."},
        {"no file", [](TPedidoCurva1D&, QString& a) { a.clear(); }, true,
         "O nome do arquivo é de preenchimento obrigatório."},
        {"a missing folder", [this](TPedidoCurva1D&, QString& a) { a = scratch.path("nada/curva.txt"); }, true,
         "O caminho " + scratch.path("nada") + " não existe."},
        {"a dated tide without its date",
         [](TPedidoCurva1D& p, QString&) { p.datada = true, p.dataInicial = QStringLiteral("  /  /    "); }, true,
         "A data inicial é de preechimento obrigatório."},
        {"no section", [](TPedidoCurva1D&, QString&) {}, true, "Selecione uma seção da fronteira aberta."},
        {"equal times pass", [](TPedidoCurva1D& p, QString&) { p.tempoInicial = p.tempoFinal = 5; }, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TPedidoCurva1D p;
        // Request and file name are rebuilt for each case, so one case's change can't reach the
        // next.
        QString arquivo = livre;
        c.muda(p, arquivo);
        // Unlike the map's check, a refusal comes back in the result instead of as an exception.
        const TRecusaCurva1D r = ChecaPedidoCurva1D(p, true, arquivo, c.comSecao, [](const QString&) { return true; });
        EXPECT_EQ(r.texto, c.texto);
    }
}

// Adds the real mesh window to the tide fixture. A test inserts its stations, calls `abre`, and
// only then uses `pagina`, which dereferences the window.
class MareJanela : public Mare {
protected:
    void abre()
    {
        janela = std::make_unique<TfrmMalha1D>();
        janela->show();
        // Makes mesh 10 the current record, the mesh the inserted stations belong to.
        ASSERT_TRUE(janela->tblModelo().Locate("M1DID", {10}));
    }
    void TearDown() override
    {
        // The window goes before the base teardown removes the engines and the database under it.
        // The test for null covers a test that ended before opening it.
        if (janela)
            janela->close();
        janela.reset();
        Mare::TearDown();
    }
    TPaginaMare1D& pagina() { return *janela->paginaDe<TPaginaMare1D>(); }
    std::unique_ptr<TfrmMalha1D> janela;
};

TEST_F(MareJanela, AConstantIsCheckedBeforeItIsStoredAndATypedPeriodFindsItsConstituent)
{
    estacao("A", 0, 0, 1, 0);
    abre();
    auto& m = pagina();
    struct Caso {
        QVariant periodo, amplitude, fase;
        const char* texto;
    };
    // Each failing case but the fifth holds more than one error, so the message shows which check
    // ran first. Blanks come before signs: a period of -5 with a blank amplitude reports the
    // amplitude. Among signs amplitude precedes period, so -5 with -0.1 reports the amplitude and
    // only -5 with 0 reports the period. Zero is allowed in all three fields.
    const std::vector<Caso> casos = {
        {QVariant(), -1.0, QVariant(), "O período da constante da maré é de preenchimento obrigatório."},
        {-5.0, QVariant(), QVariant(), "A amplitude da constante da maré é de preenchimento obrigatório."},
        {-5.0, -1.0, QVariant(), "A fase da constante da maré é de preenchimento obrigatório."},
        {-5.0, -0.1, 0.0, "A amplitude da constante da maré deve ser >= 0."},
        {-5.0, 0.0, 0.0, "O período da constante da maré deve ser >= 0."},
        {0.0, 0.0, 0.0, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto ? c.texto : "zero passes");
        m.insereConstante();
        m.sqlConstanteMare.FieldByName("CTMPERIODO").setValue(c.periodo);
        m.sqlConstanteMare.FieldByName("CTMAMPLITUDE").setValue(c.amplitude);
        m.sqlConstanteMare.FieldByName("CTMFASE").setValue(c.fase);
        try {
            m.sqlConstanteMare.Post();
            // Reached only if the record was stored, which is right just for the case without a
            // message.
            EXPECT_EQ(c.texto, nullptr) << "stored";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.texto));
            // A refused Post leaves the record being edited, so it is given up before the next
            // case inserts its own.
            m.sqlConstanteMare.Cancel();
        }
    }
    // 43200 s: the first catalogue constituent in [43200, 43200.01).
    const QVariant esperado =
        valor("SELECT NCMNUMERO FROM NOMECONSTANTEMARE WHERE NCMPERIODO >= 43200 AND NCMPERIODO < 43200.01");
    // Guards the comparison below: without a catalogue row, toInt() would give 0 and an unset
    // number could pass for a match.
    ASSERT_TRUE(esperado.isValid());
    m.insereConstante();
    // The catalogue number follows from setting the period alone; no Post is needed.
    m.sqlConstanteMare.FieldByName("CTMPERIODO").setValue(43200.0);
    EXPECT_EQ(m.sqlConstanteMare.FieldByName("CTMNUMERO").Value().toInt(), esperado.toInt());
    // This period fits no constituent, so the number found for 43200 must be cleared instead of
    // staying behind.
    m.sqlConstanteMare.FieldByName("CTMPERIODO").setValue(12345.678);
    EXPECT_TRUE(m.sqlConstanteMare.FieldByName("CTMNUMERO").IsNull());
    m.sqlConstanteMare.Cancel();
}

// The remove and the single-station curve buttons are off while the station
// has no constant: on a station without any, on a new constant nothing was
// typed in and after Escape gives it up; a value typed or a stored constant
// turns them on.
TEST_F(MareJanela, TheConstantsButtonsAreOffWhileTheStationHasNoConstant)
{
    run("INSERT INTO ESTACOESDEMARE (EDMID, EDMNOME, M1DID, EDMCOORDENADAX, EDMCOORDENADAY) VALUES "
        "(600, 'Vazia', 10, 0, 0)");
    const int comConstante = estacao("Z", 10, 0, 1, 0);
    abre();
    auto& m = pagina();
    int tabelas = 0;
    // Replaces the result table with a counter, so the test can tell whether a curve was shown.
    m.mostraResultado = [&](const QString&, int) { ++tabelas; };
    // Accepts the dialog in code in place of a modal loop that would wait for a user.
    m.executaDialogo = [](TDialogoCurva1D& d) {
        d.aceita();
        return d.result() == QDialog::Accepted;
    };
    MostraPaginasDe(*janela, m.grdConstanteMare);
    janela->activateWindow();
    // The focus widget is checked below and Qt reports one only while a window of the application
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    // Joins the names of the enabled buttons in a fixed order, so one comparison covers all three
    // and a failure shows which is wrong.
    const auto ligados = [&m] {
        QStringList l;
        for (TBitBtnZv* b : {m.btnRemoveConstante, m.btnCurvaMare, m.btnveCurvaMare})
            if (b->isEnabled())
                l << b->objectName();
        return l.join(' ').toStdString();
    };
    // Station 600 has no constants, and its id lies below those given by `estacao`, which start at
    // 701.
    ASSERT_TRUE(m.sqlEstacaoMare.Locate("EDMID", {600}));
    QCoreApplication::processEvents();
    EXPECT_EQ(ligados(), "") << "a station without constants";
    m.btnInsereConstante->click();
    QCoreApplication::processEvents();
    // A record is open here, but it is still blank, so its mere existence must not enable the
    // buttons.
    ASSERT_EQ(m.sqlConstanteMare.State(), dsInsert);
    EXPECT_EQ(ligados(), "") << "a new constant nothing was typed in";
    ASSERT_EQ(QApplication::focusWidget(), m.grdConstanteMare);
    // Sent to the grid, which the preceding assertion has shown to hold the focus, as it would be
    // for a user who changes their mind.
    QTest::keyClick(m.grdConstanteMare, Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_EQ(m.sqlConstanteMare.State(), dsBrowse);
    EXPECT_EQ(ligados(), "") << "after Escape gave the new constant up";
    // Clicks the button while it is disabled: Qt drops the click, and the counter staying at 0
    // confirms that no curve was made.
    QTest::mouseClick(m.btnveCurvaMare, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabelas, 0) << "a curve of no constant was drawn";

    m.btnInsereConstante->click();
    QCoreApplication::processEvents();
    m.sqlConstanteMare.FieldByName("CTMPERIODO").setValue(43200.0);
    // Checked straight after the value is set, with no events processed in between, so the buttons
    // have to react to the change itself.
    EXPECT_EQ(ligados(), "btnRemoveConstante btnCurvaMare btnveCurvaMare") << "a period typed";
    m.sqlConstanteMare.Cancel();
    ASSERT_TRUE(m.sqlEstacaoMare.Locate("EDMID", {comConstante}));
    QCoreApplication::processEvents();
    EXPECT_EQ(ligados(), "btnRemoveConstante btnCurvaMare btnveCurvaMare") << "a station with a constant";
    // Only the constant of station Z remains: both new ones were cancelled, and enabling the
    // buttons stored nothing.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONSTANTEDEMARE").toInt(), 1);
}

TEST_F(MareJanela, TheGraphVariantWritesTheLevelsFileWithTheMeanLevel)
{
    estacao("A", 0, 0, 1, 0);
    abre();
    auto& m = pagina();
    QStringList plotados;
    // Plotting and the result table are replaced by recorders, so each variant of the curve can be
    // told by which of the two it calls.
    m.plotaCurva = [&](const QString& a, int unidade) { plotados << QStringLiteral("%1 %2").arg(a).arg(unidade); };
    QString tabela;
    m.mostraResultado = [&](const QString& titulo, int tipo) {
        tabela = QStringLiteral("%1|%2").arg(titulo).arg(tipo);
    };
    // Fills in the dialog as a user would, then accepts it through its own `aceita`, so its checks
    // still run.
    m.executaDialogo = [](TDialogoCurva1D& d) {
        d.txtTempoFinal->setText(QStringLiteral("3600"));
        d.txtNivelMedio->setText(QStringLiteral("2"));
        d.aceita();
        return d.result() == QDialog::Accepted;
    };
    // With the second argument true the curve goes to the levels file and to the plotter; with
    // false, further down, it goes to result.cds and the table.
    m.curva(false, true);
    const QString arquivo = QDir(rascunho).filePath(QStringLiteral("NIVEISDEMARE.TXT"));
    // Comparing the whole list shows that the curve was plotted exactly once, from this file and
    // with unit 0.
    EXPECT_EQ(plotados, QStringList{arquivo + " 0"});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // One line precedes the values, so index 1 below is the line of t = 0.
    ASSERT_EQ(linhas.size(), 4) << linhas.join('|').toStdString();
    // At t = 0 the one constant of phase 0 is at its amplitude, 1 m, plus the mean level.
    EXPECT_NEAR(linhas[1].section(QRegularExpression("[ ,\t]+"), 1, 1).toDouble(), 3.0, 1e-9)
        << linhas[1].toStdString();
    EXPECT_EQ(valor("SELECT CTMAMPLITUDE FROM CONSTANTEDEMARE").toDouble(), 1.0) << "the mean level is not stored";

    m.curva(false, false);
    EXPECT_EQ(tabela, QStringLiteral("Curva de Maré |11"));
    EXPECT_TRUE(QFile::exists(QDir(rascunho).filePath(QStringLiteral("result.cds"))));
}

} // namespace

namespace {

// The curve files compared with the stored ones (CORVANE_UPDATE_GOLDEN=1
// writes them anew).
void confereComGuardado(const QString& arquivo, const QString& guardado)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    const QByteArray feito = f.readAll();
    const QString caminho = QStringLiteral(CORVANE_GOLDEN_DIR "/") + guardado;
    // Only the value 1 switches to writing. The stored file is then replaced and the function
    // returns without comparing, so such a run proves nothing about the result.
    if (qEnvironmentVariableIntValue("CORVANE_UPDATE_GOLDEN") == 1) {
        QFile g(caminho);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(feito);
        return;
    }
    QFile g(caminho);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(feito, g.readAll()) << guardado.toStdString();
}

TEST_F(Mare, GenericAndDatedCurvesWriteTheStoredFiles)
{
    meshformtest::UserLocale brasil(true);
    editortest::Caixas caixas;
    const int a = estacao("A", 0, 0, 1.25, 30);
    TPedidoCurva1D p;
    p.tempoFinal = 7200;
    p.incremento = 1800;
    p.nivelMedio = 0.5;
    p.unidadeTempo = 1;
    TRealArray e, h;
    TIntArray d;
    // From 0 to 7200 s in steps of 1800 s: five values.
    CurvaEstacao1D(a, p, 0, e, h, d);
    confereComGuardado(GravaCurva1D(p, rascunho + "/NIVEISDEMARE.TXT", e, h, d), "niveis_generica.txt");
    // Computed again before the second write, so the result doesn't depend on what the first write
    // did with the arrays.
    CurvaEstacao1D(a, p, 0, e, h, d);
    // With an empty file name GravaCurva1D chooses the file itself; the path it returns is the one
    // compared.
    confereComGuardado(GravaCurva1D(p, QString(), e, h, d), "result_generica.cds");

    // The dated curve from the prediction engine (a fixed series here).
    setPrevisaoMare([](const PrevisaoArgs& x) {
        for (int k = 0; k < x.maxreg; ++k) {
            x.HGTK[k] = 0.1 * k - 0.2;
            x.DATE[k] = 693960 + 46095;
            x.TIME[k] = 0.5 * k;
        }
        *x.NRegExt = 0;
        return int32_t(PREVISAO_OK);
    });
    // The interval and step stay those of the generic curve, so five values are expected again.
    p.datada = true;
    p.dataInicial = QStringLiteral("15/03/2026");
    p.unidadeTempo = 3;
    CurvaEstacao1D(a, p, -22.9, e, h, d);
    // Removed right after use and before the assertion, which could leave the test early with the
    // fixed series still installed.
    setPrevisaoMare({});
    ASSERT_EQ(e.size(), 5u);
    confereComGuardado(GravaCurva1D(p, rascunho + "/NIVEISDEMARE.TXT", e, h, d), "niveis_datada.txt");
    // The same series is installed again, since it was removed after the first curve and the
    // arrays are recomputed for the second file.
    setPrevisaoMare([](const PrevisaoArgs& x) {
        for (int k = 0; k < x.maxreg; ++k) {
            x.HGTK[k] = 0.1 * k - 0.2;
            x.DATE[k] = 693960 + 46095;
            x.TIME[k] = 0.5 * k;
        }
        *x.NRegExt = 0;
        return int32_t(PREVISAO_OK);
    });
    CurvaEstacao1D(a, p, -22.9, e, h, d);
    setPrevisaoMare({});
    confereComGuardado(GravaCurva1D(p, QString(), e, h, d), "result_datada.cds");
}

} // namespace
