// The station merge window on a scratch base: the models of the chosen kind,
// more stations than a 32-bit set holds, the secondary model's times, its
// interval refused when not positive, and a merge through the button.
#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TdmKqz.h"
#include "TfrmCombinaResultadoEstacoes.h"

#include <gtest/gtest.h>
#include <QDir>
#include "CheckComboBox.h"

using namespace corvane;

namespace {

// Model 3 has interval 0, to be refused as secondary, and model 4 belongs to another study.
// Station Cais has node 40 and number 3: it pairs with E40 by node, and its series is E2D00003.
QString fixture()
{
    QString sql =
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
        "MDHINTTEMPORESULTTEMP, MDHTEMPOINICIALSIMULACAO, MDHTEMPOFINALSIMULACAO) VALUES "
        "(1, 5, 3, 'Principal', 'MH1', 1, 0, 3), (2, 5, 3, 'Rerodada', 'MH2', 1, 0, 3), "
        "(3, 5, 3, 'Sem intervalo', 'MH3', 0, 0, 3), (4, 6, 3, 'Outro estudo', 'MH4', 1, 0, 3);"
        "INSERT INTO ESTACAO (ESTID, MDHID, ESTNOME, NONUMERO, ESTCOORDENADAX, ESTCOORDENADAY, ESTNUMERO) VALUES "
        "(900, 2, 'Cais', 40, 0, 0, 3);";
    // Forty stations of the main model, named so that their order is theirs.
    for (int i = 1; i <= 40; ++i)
        sql += QStringLiteral(
                   "INSERT INTO ESTACAO (ESTID, MDHID, ESTNOME, NONUMERO, ESTCOORDENADAX, "
                   "ESTCOORDENADAY, ESTNUMERO) VALUES (%1, 1, 'E%2', %3, %3, %3, %3);")
                   .arg(100 + i)
                   .arg(i, 2, 10, QLatin1Char('0'))
                   .arg(i);
    return sql;
}

// Writes four rows from 0 to 3000 ms with the values base + row. With bases 0 and 90 a merged
// value shows which file it came from: 2 is the main row, 92 the secondary one.
void writeSeries(const QString& path, double base)
{
    ClientDataSet ds;
    ds.addFieldDef("TEMPO", FieldType::Integer);
    ds.addFieldDef("ELEVACAO", FieldType::Double);
    ds.createDataSet();
    ds.appendRows(4);
    for (int r = 0; r < 4; ++r) {
        ds.setIntegerAt(r, 0, 1000 * r);
        ds.setFloatAt(r, 1, base + r);
    }
    ds.saveToFile(path);
}

class MergeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormatSettings().DecimalSeparator = '.';
        file_ = dir_.path("estudo.mdb");
        shelltest::isolateSettings();
        shelltest::copyTemplate(file_);
        shelltest::execRaw(file_, fixture());
        dm_ = shelltest::openModule(file_, rec_);
        // The study must be set before a window is created, since the window lists the models of
        // the current study.
        dm_->SetEstudoID(5);
        setDiretorioBase(dir_.path("estudo"));
        // Message boxes are recorded and answered with OK, so none waits for a user during the
        // test.
        setMessageBoxHook([this](const MessageRequest& r) {
            boxes_ << r.text;
            return mrOk;
        });
    }
    // The hook holds a pointer to this fixture and has to be removed before the fixture is
    // destroyed.
    void TearDown() override { setMessageBoxHook({}); }
    shelltest::ScratchDir dir_;
    QString file_;
    shelltest::Recorder rec_;
    std::unique_ptr<TdmKqz> dm_;
    QStringList boxes_;
};

TEST_F(MergeWindow, ListsMergesAndRefuses)
{
    TfrmCombinaResultadoEstacoes w;
    // Calling the handler directly fills the lists for the kind of model selected. Three of the
    // four models belong to study 5.
    w.rgrTipoDoModeloClick();
    ASSERT_EQ(w.cmbModeloPrincipal->count(), 3);
    EXPECT_EQ(w.cmbModeloPrincipal->itemText(0), "Principal");
    ASSERT_EQ(w.cmbEstacoes->count(), 40);
    // A station past the 32nd is chosen like any other.
    w.cmbEstacoes->setChecked(39, true);
    EXPECT_EQ(w.pedido().marcadas.size(), 1u);
    EXPECT_EQ(w.pedido().marcadas[0].nome, "E40");

    // Choosing a model runs its checks at once: the interval of 0 brings up the message and leaves
    // the time list empty.
    w.cmbModeloSecundario->setCurrentIndex(2);
    EXPECT_EQ(boxes_.last(), "O intervalo de tempo temporal do modelo secundário deve ser maior que 0.");
    EXPECT_EQ(w.cmbTempoInicial->count(), 0);
    w.cmbModeloSecundario->setCurrentIndex(1);
    // From 0 to 3 in steps of 1 there are four times, both ends included. Entries 1 and 2 chosen
    // below are 1.000 and 2.000.
    ASSERT_EQ(w.cmbTempoInicial->count(), 4);
    EXPECT_EQ(w.cmbTempoFinal->itemText(3), "3.000");
    w.cmbTempoInicial->setCurrentIndex(1);
    w.cmbTempoFinal->setCurrentIndex(2);

    // Result folders lie in Resultados under the study's base folder and bear the name stored in
    // MDHDIRETORIO.
    const QString mainDir = dir_.path("estudo/Resultados/MH1"), secDir = dir_.path("estudo/Resultados/MH2");
    QDir().mkpath(mainDir);
    QDir().mkpath(secDir);
    writeSeries(mainDir + "/E2D00040.CDS", 0);
    writeSeries(secDir + "/E2D00003.CDS", 90);
    // Emptied so that a box left from the earlier refusal is not taken for a failure of the merge.
    boxes_.clear();
    w.btnRefazResultTemporal->click();
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join('|').toStdString();
    ClientDataSet merged;
    merged.loadFromFile(mainDir + "/E2D00040.CDS_");
    ASSERT_EQ(merged.rowCount(), 4u);
    // Rows 1 and 2 lie in the chosen interval and come from the secondary file; the outer two keep
    // the main values.
    const double expected[] = {0, 91, 92, 3};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(merged.floatAt(r, 1), expected[r]) << r;

    // The same model on both sides.
    w.cmbModeloSecundario->setCurrentIndex(0);
    // Both times are chosen again so that the equal models are the one thing left to refuse.
    w.cmbTempoInicial->setCurrentIndex(0);
    w.cmbTempoFinal->setCurrentIndex(1);
    w.btnRefazResultTemporal->click();
    EXPECT_EQ(boxes_.last(), "Os modelos selecionados são iguais.");
}

} // namespace
