// The station rebuild window over a source of models and stations: the
// time lists of a results folder, the locked opening from a model window,
// stations kept as a list of ids (more than 32 of them), its refusals, and
// a picture of the window ("rebuild_window_shot.png" in the test's folder).
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "TfrmResconstroiResultTemporais.h"

namespace fs = std::filesystem;

namespace {

class RebuildWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName("Corvane");
        QCoreApplication::setApplicationVersion("5.0.0");
        dir = fs::temp_directory_path() / ("corvane-rebuildwin-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // One file every 600 s from 0 to 86400, both ends included, makes 145 files, from
        // M00000000m000.CDS to M00086400m000.CDS.
        for (int t = 0; t <= 86400; t += 600)
            std::ofstream(dir / QString::asprintf("M%08dm000.CDS", t).toStdString()) << "x";
        // Two files that must not count as times: this one starts with the same letter as the
        // results, the next has their extension.
        std::ofstream(dir / "MALHA.TXT") << "not a result";
        std::ofstream(dir / "E2D00007.CDS") << "a series";
        saved = FormatSettings();
        FormatSettings().DecimalSeparator = ',';
        FormatSettings().ThousandSeparator = '.';
        TFonteReconstrucao f;
        f.estudoId = [] { return 12; };
        // Records the kind the window asks for, so a test can check it, and offers two models that
        // differ only in id and title.
        f.modelos = [this](int tipo, int estudo) {
            EXPECT_EQ(estudo, 12);
            lastKind = tipo;
            TLinhaModeloReconstrucao m;
            m.id = 501;
            m.titulo = "Baía - maré de sizígia";
            m.modelo.tipo = tipo;
            m.modelo.pastaResultados = QString::fromStdString(dir.string());
            m.modelo.intervaloEspacial = 600;
            m.modelo.intervaloEstacao = 600;
            m.modelo.tempoFinal = 86400;
            m.modelo.passoTempo = 60;
            TLinhaModeloReconstrucao other = m;
            other.id = 502;
            other.titulo = "Baía - quadratura";
            return std::vector<TLinhaModeloReconstrucao>{m, other};
        };
        f.estacoes = [this](int, int) {
            std::vector<TEstacaoReconstrucao> out;
            for (int k = 0; k < stationCount; ++k) {
                TEstacaoReconstrucao e;
                e.estid = 9000 + k;
                // The trailing blanks are there on purpose: the list is expected to show the name
                // without them.
                e.nome = QString("Estação %1  ").arg(k, 2, 10, QChar('0'));
                // Only the third station has the number 7, and its id is 9002, so a mix-up of
                // number, id and position shows in the result.
                e.numero = k == 2 ? 7 : 100 + k;
                e.noNumero = 1;
                out.push_back(e);
            }
            return out;
        };
        DefineFonteReconstrucao(f);
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            boxes << r.text;
            return int(mrOk);
        });
        w = std::make_unique<TfrmResconstroiResultTemporais>();
    }
    void TearDown() override
    {
        // The window goes first, while the source and the hook it uses still stand. Both are then
        // cleared because their lambdas hold this fixture.
        w.reset();
        corvane::setMessageBoxHook({});
        DefineFonteReconstrucao({});
        FormatSettings() = saved;
        fs::remove_all(dir);
    }
    fs::path dir;
    TFormatSettings saved;
    std::unique_ptr<TfrmResconstroiResultTemporais> w;
    // Read each time the source is asked for stations, so a test sets it before it prepares the
    // window.
    int stationCount = 5;
    int lastKind = -1;
    QStringList boxes;
};

} // namespace

TEST_F(RebuildWindow, TimesOfADayOfResultsInTheUsersFormat)
{
    const QStringList t = TemposDeResultado(QString::fromStdString(dir.string()), "M", 0, 600);
    // 86400 / 600 = 144 steps, plus the start.
    ASSERT_EQ(t.size(), 145);
    EXPECT_EQ(t.front(), "0,000");
    EXPECT_EQ(t[1], "600,000");
    EXPECT_EQ(t.back(), "86400,000");
    // No file in the folder starts with this prefix, and that is an error here, not an empty list.
    EXPECT_THROW(TemposDeResultado(QString::fromStdString(dir.string()), "CON", 0, 600), std::exception);
}

// The list used to walk its times until one passed the last file: a start
// far before it, or an interval too small to tell two times apart, never
// ended. It is refused naming the folder; a start past the last file makes
// no time, as before.
TEST_F(RebuildWindow, AStationIntervalThatWouldNeverEndTheListIsRefusedNamingTheFolder)
{
    const QString pasta = QString::fromStdString(dir.string());
    const QString demais = QString::fromUtf8(
                               "O intervalo de tempo das estações geraria mais de 1000000 tempos na "
                               "lista dos resultados da pasta %1. Use um intervalo maior.")
                               .arg(pasta);
    const QString iguais = QString::fromUtf8(
                               "O intervalo de tempo das estações é pequeno demais para os tempos dos "
                               "resultados da pasta %1: dois tempos seguidos da lista seriam iguais. "
                               "Use um intervalo maior.")
                               .arg(pasta);
    // An empty recusa means the call must succeed. 86400 / 0.0864 is 1000000 steps, one time too
    // many once the start is counted. 600 added to -1e300 gives the same double. The start at
    // 86399.9997 would make only a few times, yet they are refused because steps of 0.0001 vanish
    // in the three decimals shown.
    const struct {
        double inicio, intervalo;
        QString recusa;
    } casos[] = {
        {-1e12, 600, demais}, {0, 0.0864, demais},        {-1e300, 600, iguais},
        {0, 1e-6, iguais},    {86399.9997, 1e-4, iguais}, {86401, 600, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.inicio) + " by " + std::to_string(c.intervalo));
        try {
            const QStringList t = TemposDeResultado(pasta, "M", c.inicio, c.intervalo);
            // Reached only when nothing was thrown, so it fails for a case that expects a refusal.
            // An unexpected exception fails below, where its text is compared with an empty one.
            EXPECT_TRUE(c.recusa.isEmpty()) << t.size() << " times";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.recusa);
        }
    }
    // Just under the bound the list is made whole, its times apart.
    const QStringList t = TemposDeResultado(pasta, "M", 0, 0.0865);
    // 86400 / 0.0865 is about 998843.9, so 998843 whole steps fit, plus the start.
    ASSERT_EQ(t.size(), 998844);
    EXPECT_EQ(t[10], "0,865");
    EXPECT_EQ(t[1000], "86,500");
    EXPECT_TRUE(TemposDeResultado(pasta, "M", 86401, 600).isEmpty());
}

TEST_F(RebuildWindow, LockedToOneStationOfAModel)
{
    // A model id and a station number, not zeros, are what lock the window to that choice.
    w->Prepara(TModelos::Kelvradinamico, 501, 7);
    EXPECT_EQ(lastKind, 0);
    EXPECT_EQ(w->prefixoArq, "M");
    EXPECT_EQ(w->cmbModelo->currentText(), "Baía - maré de sizígia");
    ASSERT_EQ(w->cmbEstacoes->count(), 5);
    EXPECT_EQ(w->cmbEstacoes->item(0)->text(), "Estação 00");
    // The number 7 passed in is turned into the station's id.
    EXPECT_EQ(w->EstacoesMarcadas(), (std::vector<int>{9002}));
    // The boxes must lose their check flag, or the user could still change the locked choice.
    for (int i = 0; i < w->cmbEstacoes->count(); ++i)
        EXPECT_FALSE(w->cmbEstacoes->item(i)->flags() & Qt::ItemIsUserCheckable) << i;
    EXPECT_EQ(w->rgrTipoDoModelo->S()->ActualLevel(), alReadOnly);
    EXPECT_EQ(w->cmbModelo->S()->ActualLevel(), alReadOnly);
    EXPECT_EQ(w->cmbTempoInicial->S()->ActualLevel(), alReadOnly);
    EXPECT_EQ(w->cmbTempoFinal->S()->ActualLevel(), alReadOnly);
    EXPECT_EQ(w->cmbTempoInicial->currentText(), "0,000");
    EXPECT_EQ(w->cmbTempoFinal->currentText(), "86400,000");
    // Locking must leave the two buttons usable, since rebuilding is what the window was opened
    // for.
    EXPECT_TRUE(w->btnRefazResultTemporal->isEnabled());
    EXPECT_TRUE(w->btnFechar->isEnabled());

    // Each kind selects its item; the sediment window's kinds too.
    for (auto [kind, index] : {std::pair{TModelos::ModTranspEuleriano, 2},
                               {TModelos::ModQualidadeAgua, 1},
                               {TModelos::TolvikmentoCoesivo, 3},
                               {TModelos::TolvikmentoNaoCoesivo, 4}}) {
        TfrmResconstroiResultTemporais other;
        // Zeros for model and station leave the window open to choice, so the group stays at
        // alFull. The item's index is also the kind the source is asked for.
        other.Prepara(kind, 0, 0);
        EXPECT_EQ(other.rgrTipoDoModelo->ItemIndex(), index);
        EXPECT_EQ(lastKind, index);
        EXPECT_EQ(other.rgrTipoDoModelo->S()->ActualLevel(), alFull);
    }
}

TEST_F(RebuildWindow, ManyStationsAreAListNotAMask)
{
    stationCount = 40;
    w->Prepara(TModelos::Kelvradinamico, 0, 0);
    // Choosing a model is what fills the stations and the times. The time boxes then offer all 145
    // times but stay blank until the user picks one.
    w->cmbModelo->setCurrentIndex(1);
    ASSERT_EQ(w->cmbEstacoes->count(), 40);
    EXPECT_TRUE(w->cmbTempoInicial->currentText().isEmpty());
    EXPECT_EQ(w->cmbTempoInicial->count(), 145);
    // Positions 33 and 35 do not fit in a 32-bit mask. If the shift wrapped round, 33 would fall
    // on the same bit as 1.
    for (int i : {1, 33, 35})
        w->cmbEstacoes->item(i)->setCheckState(Qt::Checked);
    EXPECT_EQ(w->EstacoesMarcadas(), (std::vector<int>{9001, 9033, 9035}));
}

TEST_F(RebuildWindow, RefusalsBeforeRebuilding)
{
    w->Prepara(TModelos::Kelvradinamico, 0, 0);
    // Returns the text of the refusal, or an empty string when the click goes through.
    auto refusal = [&]() -> std::string {
        try {
            w->btnRefazResultTemporalClick();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    };
    // The checks run in a fixed order: model, station, start time, end time. Each step below fills
    // in just what the last message asked for, so the next one must be the following check.
    EXPECT_EQ(refusal(), "Selecione um modelo.");
    w->cmbModelo->setCurrentIndex(0);
    EXPECT_EQ(refusal(), "Selecione uma estação.");
    w->cmbEstacoes->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(refusal(), "O tempo inícial é de preenchimento obrigatório.");
    // Text typed into the box counts as a chosen time, without a pick from the list.
    w->cmbTempoInicial->setEditText("600,000");
    EXPECT_EQ(refusal(), "O tempo final é de preenchimento obrigatório.");
}

TEST_F(RebuildWindow, WindowPicture)
{
    w->Prepara(TModelos::Kelvradinamico, 501, 7);
    w->show();
    // Lets the pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    ASSERT_TRUE(w->grab().save("rebuild_window_shot.png"));
}
