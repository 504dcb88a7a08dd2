// The parameter page of the 1D transport window: the filter buttons and the
// N they share, the dispersion choice that shows its scale and equation, the
// velocity cycle's times, the decay of kind 0 and the defaults of a new
// model.
#include "DataPrograma.h"
#include "Transporte1DFixture.h"

#include "DBControls.h"
#include "PaginaParametrosTransp1D.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace {

using transp1dtest::Transporte1DWindow;

// Opens the window for kind 3 with a new model on mesh 50 and keeps its parameter page at hand.
// The tests change fields through the window's record or click the page's buttons, then look
// either at the widgets, which must follow at once, or at the database through `gravado`, which
// needs the record posted first.
class Transporte1DParametros : public Transporte1DWindow {
protected:
    void SetUp() override
    {
        Transporte1DWindow::SetUp();
        abre(3);
        mt1id = novoModelo(50, QStringLiteral("nitrogênio"));
        p = w->paginaParametros();
    }
    // Reads the column from the table, not from the record being edited, so a change shows here
    // only after a Post. A null column is expected to read as empty text.
    QString gravado(const char* coluna)
    {
        return valor(
            QStringLiteral("SELECT %1 FROM MODTRANSP1D WHERE MT1ID = %2").arg(QLatin1String(coluna)).arg(mt1id));
    }
    int mt1id = 0;
    TPaginaParametrosTransp1D* p = nullptr;
};

TEST_F(Transporte1DParametros, ANewModelStartsWithItsKindsParameters)
{
    for (const auto& [coluna, esperado] : {std::pair{"MT1NUMPECLETMAX", "10"},
                                           {"MT1MODOFILTRO", "N"},
                                           {"MT1TERMOFILTRO", "1"},
                                           {"MT1FORCAFILTRO", "0.5"},
                                           {"MT1MODODIFUSAOLONGITUDINAL", "1"},
                                           {"MT1TIPOCALCSALINIDADE", "0"},
                                           {"MT1KDBO", "0.5"},
                                           {"MT1TXMORTENPREDZOO", "0.01"}})
        EXPECT_EQ(gravado(coluna), esperado) << coluna;
    EXPECT_TRUE(p->filtro.nVezes->isChecked());
}

// Uses the base fixture because it needs a kind-4 model on mesh 10, while the parameter fixture's
// SetUp already opens kind 3 on mesh 50.
TEST_F(Transporte1DWindow, TheChosenHydrodynamicRunsTimesAndDateShowReadOnly)
{
    abre(4);
    novoModelo(10, QStringLiteral("no rio"));
    TPaginaParametrosTransp1D* p = w->paginaParametros();
    auto& r = w->tblModelo();
    // Collects the four texts in the order start, end, interval, date, and checks on every call
    // that the fields are still read-only.
    const auto campos = [&] {
        QStringList t;
        for (QLineEdit* e :
             {p->rodadaHidro.inicio, p->rodadaHidro.fim, p->rodadaHidro.intervalo, p->rodadaHidro.data}) {
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            t << e->text();
        }
        return t;
    };
    // Fields can be changed only in an edit state, and the new model may or may not have been left
    // in one.
    if (!corvane::isEditing(r))
        r.Edit();
    r.FieldByName(QStringLiteral("MH1ID")).Clear();
    // Without a chosen run all four texts must be blank, so nothing of an earlier choice stays
    // behind.
    EXPECT_EQ(campos(), QStringList({"", "", "", ""}));
    r.FieldByName(QStringLiteral("MH1ID")).setValue(20);
    // The texts change as soon as MH1ID is set, before the Post. The expected date goes through
    // the program's own formatting function, so its format is not fixed here.
    EXPECT_EQ(campos(),
              QStringList({"0", "14400", "3600", TextoDataPrograma(QDateTime(QDate(2026, 1, 1), QTime(0, 0)), false)}));
    r.Post();
    EXPECT_EQ(p->rodadaHidro.intervalo->text(), QStringLiteral("3600")) << "the stored record shows them too";
}

TEST_F(Transporte1DParametros, TheOnceEveryButtonNeedsAtLeastTwoSteps)
{
    // N 1 becomes 2; N 5 stays; an empty N changes nothing.
    for (const auto& [antes, depois] : {std::pair{QVariant(1), "U 2"}, {QVariant(5), "U 5"}, {QVariant(), "N "}}) {
        // Each round goes back to mode N and stores it, so the click below is a real change of
        // mode.
        edita("MT1MODOFILTRO", QStringLiteral("N"));
        edita("MT1TERMOFILTRO", antes);
        w->tblModelo().Post();
        p->filtro.umaVez->click();
        // The click may leave the record in edit or not; it is posted only if still pending, so
        // that `gravado` sees the outcome.
        if (corvane::isEditing(w->tblModelo()))
            w->tblModelo().Post();
        // Mode and N are compared as one text. With an empty N the mode stays N and nothing
        // follows the blank, hence "N ".
        EXPECT_EQ(gravado("MT1MODOFILTRO") + " " + gravado("MT1TERMOFILTRO"), depois) << antes.toString().toStdString();
    }
    edita("MT1TERMOFILTRO", 3);
    w->tblModelo().Post();
    p->filtro.nenhuma->click();
    w->tblModelo().Post();
    EXPECT_EQ(gravado("MT1MODOFILTRO"), "O");
    // The stored mode selects its button.
    edita("MT1MODOFILTRO", QStringLiteral("U"));
    EXPECT_TRUE(p->filtro.umaVez->isChecked());
}

TEST_F(Transporte1DParametros, TheDispersionChoiceShowsItsScaleAndEquation)
{
    // isVisibleTo tells whether the widget would show if the window did, so the answer does not
    // depend on the window being on screen. The scale is visible from the start because a new
    // model has dispersion mode 1.
    EXPECT_TRUE(p->txtEscalaDispersao->isVisibleTo(w.get()));
    edita("MT1MODODIFUSAOLONGITUDINAL", 0);
    EXPECT_FALSE(p->txtEscalaDispersao->isVisibleTo(w.get()));
    EXPECT_FALSE(p->rgrTipoEquacaoDifusao->isVisibleTo(w.get()));
    EXPECT_FALSE(p->txtT90->isVisibleTo(w.get())) << "the decay is kind 0's";
    for (QLabel* rotulo : w->findChildren<QLabel*>()) {
        if (rotulo->text() == QStringLiteral("Valor do T90 (seg.)")) {
            EXPECT_FALSE(rotulo->isVisibleTo(w.get())) << "a caption shown without its field";
        }
    }
}

TEST_F(Transporte1DParametros, TheCycleTimesAreEditableOnlyWithTheCycleAndNoCoupling)
{
    EXPECT_EQ(p->txtTempoInicialCiclo->S()->InterfaceLevel(), alReadOnly);
    edita("MT1CICLOVELOCIDADE", 1);
    EXPECT_EQ(p->txtTempoInicialCiclo->S()->InterfaceLevel(), alFull);
    w->tblModelo().Post();
    exec(QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MT2DIRETORIO) VALUES (8, 1, 'mt2')"));
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (8, 9, 20, %1)").arg(mt1id));
    // The coupling row was inserted by SQL, which changes no field of the window. Switching the
    // cycle off and on again gives the page a change to react to before the level is read.
    edita("MT1CICLOVELOCIDADE", 0);
    edita("MT1CICLOVELOCIDADE", 1);
    EXPECT_EQ(p->txtTempoFinalCiclo->S()->InterfaceLevel(), alReadOnly) << "a coupled model's cycle is not its own";
}

} // namespace

namespace {

TEST_F(Transporte1DParametros, DispersionConstantsChangeInBulkOnTheFilteredRows)
{
    // The inner ORDER BY ties each position in the text to a section, so a change to only some
    // rows can be told from a change to all.
    const auto constantes = [this] {
        return valor(QStringLiteral("SELECT GROUP_CONCAT(DFBBETA, ' ') FROM (SELECT DFBBETA FROM DIFUSIVIDADEBETA "
                                    "WHERE MT1ID = %1 ORDER BY SE1ID)")
                         .arg(mt1id));
    };
    EXPECT_EQ(constantes(), "0.01 0.01 0.01 0.01 0.01");
    exec(QStringLiteral("UPDATE DIFUSIVIDADEBETA SET DFBBETA = 3 WHERE MT1ID = %1").arg(mt1id));
    // The UPDATE went past the page's dataset; without the Requery the bulk edit would start from
    // the old 0.01 values.
    p->sqlDifusividade.Requery();
    p->aplicaEdicaoDifusividade(2, 1.0);
    EXPECT_EQ(constantes(), "7.0 7.0 7.0 7.0 7.0");
    p->aplicaEdicaoDifusividade(5, std::nullopt);
    EXPECT_EQ(constantes(), "7.0 7.0 7.0 7.0 7.0") << "an empty value changes nothing";
    p->sqlDifusividade.setFilter(QStringLiteral("SE1ID >= 54"));
    p->sqlDifusividade.setFiltered(true);
    // Only rows that pass the filter are changed: the last two, with SE1ID from 54 up, become 5.0,
    // and the first three keep 7.0.
    p->aplicaEdicaoDifusividade(0, 5.0);
    EXPECT_EQ(constantes(), "7.0 7.0 7.0 5.0 5.0");
}

} // namespace
