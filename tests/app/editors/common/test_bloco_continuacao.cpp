// The restart and end-time block of the run dialogs: built once, filled
// from what a window knows, read back in seconds.
#include "BlocoContinuacao.h"

#include <QDialog>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// A dialog holding nothing but the block. The pointers are set to null before the constructor's
// body runs, and MontaBlocoContinuacao then fills them through its reference parameters.
struct Dialogo : QDialog {
    Dialogo(bool fimNoGrupo)
    {
        auto* lay = new QVBoxLayout(this);
        bloco = MontaBlocoContinuacao(this, lay,
                                      {"Tempo Inicial", "Tempo Final", "Passo Tempo (s)", fimNoGrupo, "dd/MM/yy hh:mm"},
                                      chk, grp, cmb, tempoFinal, dataFinal, passo);
    }
    QCheckBox* chk = nullptr;
    QGroupBox* grp = nullptr;
    QComboBox* cmb = nullptr;
    QLineEdit* tempoFinal = nullptr;
    QDateTimeEdit* dataFinal = nullptr;
    QLineEdit* passo = nullptr;
    TBlocoContinuacao bloco;
};

const QDateTime kInicio(QDate(2020, 3, 1), QTime(6, 0));

// The stored texts and `dadosGuardados` run in parallel, the same moment as a text in hours and as
// seconds: "0.5" goes with 1800. `tempoFinal` is in seconds whatever the unit.
TValoresContinuacao valores(bool continua, int unidade, double tempoFinal)
{
    TValoresContinuacao v;
    v.continua = continua;
    v.guardados = {"0.5", "1.0", "1.5"};
    v.dadosGuardados = {1800.0, 3600.0, 5400.0};
    v.inicial = "0.0";
    v.dadoInicial = 0.0;
    v.unidade = unidade;
    v.inicio = kInicio;
    v.tempoFinal = tempoFinal;
    v.textoFinal = [](double t) { return QString::number(t); };
    return v;
}

// Text that is no number gives 0 rather than an error.
double numero(const QString& t)
{
    return t.toDouble();
}

TEST(BlocoContinuacao, TheControlsAreNamedAndTheEndRowsStandWhereTheDialogSays)
{
    for (bool noGrupo : {true, false}) {
        Dialogo d(noGrupo);
        for (const char* nome : {"chkContinuaExec", "grpContinuaExec", "cmbTempoRecomeco", "txtTempoFinal",
                                 "txtDataFinal", "txtPassoTempoRecomeco"})
            EXPECT_NE(d.findChild<QWidget*>(QString::fromLatin1(nome)), nullptr) << nome;
        EXPECT_EQ(d.bloco.recomeco, d.cmb);
        // `fimNoGrupo` moves the end time and the time step into or out of the group; the restart
        // list is inside it either way.
        EXPECT_EQ(d.grp->isAncestorOf(d.tempoFinal), noGrupo);
        EXPECT_EQ(d.grp->isAncestorOf(d.passo), noGrupo);
        EXPECT_TRUE(d.grp->isAncestorOf(d.cmb));
    }
}

TEST(BlocoContinuacao, AContinuedRunListsTheStoredTimesAndChoosesTheLast)
{
    Dialogo d(true);
    MostraContinuacao(d.bloco, valores(true, 1, 7200));
    ASSERT_EQ(d.cmb->count(), 3);
    EXPECT_EQ(d.cmb->currentIndex(), 2);
    // Each entry carries its time in seconds as data, so nobody has to read the shown text back.
    EXPECT_EQ(d.cmb->currentData().toDouble(), 5400.0);
    EXPECT_TRUE(d.chk->isChecked());
    // Unit 1 is hours: 7200 s is shown as 2 and read back as 7200.
    EXPECT_EQ(d.tempoFinal->text(), "2");
    EXPECT_FALSE(d.tempoFinal->isHidden());
    EXPECT_TRUE(d.dataFinal->isHidden());
    EXPECT_DOUBLE_EQ(TempoFinalContinuacao(d.bloco, 1, kInicio, numero), 7200.0);
}

TEST(BlocoContinuacao, ANewRunStartsFromTheInitialTimeAlone)
{
    Dialogo d(false);
    // A list left from an earlier opening goes.
    MostraContinuacao(d.bloco, valores(true, 0, 100));
    // The second filling must replace the three stored times, not add to them. Unit 2 is days, so
    // 172800 s is shown as 2.
    MostraContinuacao(d.bloco, valores(false, 2, 172800));
    ASSERT_EQ(d.cmb->count(), 1);
    EXPECT_EQ(d.cmb->currentText(), "0.0");
    EXPECT_EQ(d.cmb->currentData().toDouble(), 0.0);
    EXPECT_FALSE(d.chk->isChecked());
    EXPECT_EQ(d.tempoFinal->text(), "2");
    d.tempoFinal->setText("2.5");
    // 2.5 days x 86400 = 216000 s, taken from the field as edited and not from the value first
    // shown.
    EXPECT_DOUBLE_EQ(TempoFinalContinuacao(d.bloco, 2, kInicio, numero), 216000.0);
}

TEST(BlocoContinuacao, AnEndAsADateCountsWholeSecondsFromTheStart)
{
    Dialogo d(true);
    // 90061 s is one day, one hour, one minute and one second. The display format has no seconds,
    // but the control's value must keep them for the way back to be exact.
    MostraContinuacao(d.bloco, valores(true, kUnidadeData, 90061));
    EXPECT_FALSE(d.dataFinal->isHidden());
    EXPECT_TRUE(d.tempoFinal->isHidden());
    EXPECT_EQ(d.dataFinal->dateTime(), kInicio.addSecs(90061));
    EXPECT_DOUBLE_EQ(TempoFinalContinuacao(d.bloco, kUnidadeData, kInicio, numero), 90061.0);
    // The number is not read for a date, whatever its text.
    d.tempoFinal->setText("não é número");
    d.dataFinal->setDateTime(kInicio.addDays(3));
    // The reader throws if called, which proves that the date alone decides the end.
    EXPECT_DOUBLE_EQ(TempoFinalContinuacao(d.bloco, kUnidadeData, kInicio,
                                           [](const QString&) -> double { throw std::runtime_error("read"); }),
                     3 * 86400.0);
}

TEST(BlocoContinuacao, AWindowWithANumericEditWritesTheEndItself)
{
    Dialogo d(true);
    d.tempoFinal->setText("kept");
    TValoresContinuacao v = valores(false, 0, 50);
    // With no function to write the text, the end field is left as the window set it.
    v.textoFinal = nullptr;
    MostraContinuacao(d.bloco, v);
    EXPECT_EQ(d.tempoFinal->text(), "kept");
}

} // namespace
