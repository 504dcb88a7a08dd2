// The result page of the 1D transport window: the list of stored output
// times (up to the first missing file, empty for a model without results),
// its unit and date column, the result buttons' access, the one-time table
// and the per-section values for maps (water age, time means).
#include "Transporte1DFixture.h"

#include "ClientDataSet.h"
#include "MapaTransp1D.h"
#include "ModelMessages.h"
#include "PaginaCondInicialTransp1D.h"
#include "PaginaEstacoesTransp1D.h"
#include "PaginaResultadosTransp1D.h"
#include "ResultDataSource.h"
#include "ResultLayouts.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TMalha1D.h"
#include "ValoresSecoesTransp1D.h"
#include "WindowMessages.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using transp1dtest::Transporte1DWindow;

// Kind `tipo` on mesh 10 (sections S1-S5 at 0, 1000, ... 4000 m) with the
// hydrodynamic model 20 (start 2026-01-01): a step of 60 s, spatial results
// every 180 s from 0 to 1200.
class Transporte1DResultados : public Transporte1DWindow {
protected:
    // Each test calls this first, since `mqu` and `estado` work on the model it leaves current.
    // The row is posted before MT1DIRETORIO is read, and the folder is created here so that `mqu`
    // can save into it.
    void cria(int tipo)
    {
        abre(tipo);
        mt1id = novoModelo(10, QStringLiteral("resultados"));
        edita("MH1ID", 20);
        edita("MT1TEMPOINICIAL", 0.0);
        edita("MT1TEMPOFINAL", 1200.0);
        edita("MT1INTERVALOTEMPO", 60.0);
        edita("MT1INTTEMPORESULTTESP", 180.0);
        w->tblModelo().Post();
        pasta = DiretorioResultados(campo("MT1DIRETORIO").AsString());
        QDir().mkpath(pasta);
    }
    // The spatial result file of time `t`: one row per section S1-S5 in
    // `nomes` order with `valores` in every value field.
    void mqu(double t, const std::vector<double>& valores, bool qualidade = false,
             const QStringList& nomes = {"S1", "S2", "S3", "S4", "S5"})
    {
        corvane::ClientDataSet ds;
        CriaArquivoResultado(ds, CamposQualidade1D(qualidade, {1, 2, 4, 10}));
        ds.appendRows(static_cast<std::size_t>(nomes.size()));
        // `valores` is cycled by row: {1} fills the whole field with 1 (r % 1 is 0), five values
        // give one per section, and the value columns of a row all get the same number. It must
        // not be empty when there are rows, being the divisor of the remainder.
        for (int r = 0; r < nomes.size(); ++r) {
            ds.setStringAt(r, 0, nomes[r]);
            for (int c = 1; c < ds.fieldCount(); ++c)
                ds.setFloatAt(r, c, valores[r % valores.size()]);
        }
        // The path is a plain concatenation, so `pasta` has to end in a separator. The time goes
        // into the name, 360 s giving MQU00000360m000.CDS, and a second call for the same time
        // replaces the file, which the tests use to cut a field short and to make it whole again.
        ds.saveToFile(pasta + NomeArquivoResultado(QStringLiteral("MQU"), t));
    }
    // Posting the state is also what makes the window rebuild its list of times, so the tests
    // write their files before calling this. Files changed afterwards show only after
    // `MontaListaResultados` or another post.
    void estado(const char* e)
    {
        edita("MT1ESTADOEXECUCAO", QString::fromLatin1(e));
        w->tblModelo().Post();
    }
    // Reads the times in seconds through `tempoDaLinha`, not through the visible column, so the
    // answer does not depend on the unit chosen on the page.
    std::vector<double> listados() const
    {
        std::vector<double> t;
        for (int i = 0; i < w->listaResultados().RecordCount(); ++i)
            t.push_back(w->tempoDaLinha(i));
        return t;
    }
    TAccessLevel nivelTabela() const { return w->paginaResultados()->btnVeResult->S()->InterfaceLevel(); }
    // "Resultado..." of the initial conditions copies from a listed time.
    TAccessLevel nivelCondInicial() const
    {
        return w->paginaCondInicial()->btnImportaCondInicialResultado->S()->InterfaceLevel();
    }

    // Key of the model made by `cria`, kept so that a test can return to it after adding another
    // model or can attach stations to it.
    int mt1id = 0;
    QString pasta;
};

TEST_F(Transporte1DResultados, ListEndsAtTheFirstMissingFileAndOnlyForAModelWithResults)
{
    struct Caso {
        const char* estado;
        std::vector<double> arquivos;
        std::vector<double> listados;
        TAccessLevel tabela;
    };
    // 720 is missing: the later 900 is not listed. The steps between the
    // result times need no file.
    const std::vector<double> comFalta = {0, 180, 360, 540, 900};
    // The lone time 0 is listed but opens neither the table nor the copy to the initial
    // conditions. VE and NT have the same files on disk as the first rows and still list nothing:
    // there the model's state decides, not the folder.
    const Caso casos[] = {
        {"OK", comFalta, {0, 180, 360, 540}, alFull},
        {"AC", comFalta, {0, 180, 360, 540}, alFull},
        {"OK", {0}, {0}, alDenied},
        {"VE", comFalta, {}, alDenied},
        {"NT", comFalta, {}, alDenied},
    };
    cria(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.estado) + " " + std::to_string(c.arquivos.size()));
        // Without emptying the folder, the files of the case before would still count: the third
        // case writes only time 0 and would list four times.
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        for (double t : c.arquivos)
            mqu(t, {1});
        estado(c.estado);
        EXPECT_EQ(listados(), c.listados);
        EXPECT_EQ(nivelTabela(), c.tabela);
        EXPECT_EQ(nivelCondInicial(), c.tabela);
    }
}

// A field cut short as a killed run leaves it (rows short of the sections,
// or none) ends the list before its time: the whole fields before it are
// listed, and one message names the file and the counts however often the
// list is rebuilt.
TEST_F(Transporte1DResultados, AFieldCutShortEndsTheListInOneMessage)
{
    cria(0);
    for (double t : {0.0, 180.0, 360.0, 540.0})
        mqu(t, {1});
    // Replaces the file of 360 s with two of its five rows. The file of 540 s stays whole, so the
    // check below shows that the list stops at the short field and does not step over it.
    mqu(360, {1}, false, {"S1", "S2"});
    // Counts just the messages that name the file of 360 s, so other messages of the window do not
    // disturb the figures.
    const auto nomeando = [this] {
        return static_cast<int>(std::count_if(mensagens.begin(), mensagens.end(), [](const QString& m) {
            return m.contains(QStringLiteral("MQU00000360m000.CDS"));
        }));
    };
    estado("OK");
    EXPECT_EQ(listados(), (std::vector<double>{0, 180}));
    ASSERT_EQ(nomeando(), 1) << mensagens.join(" | ").toStdString();
    EXPECT_TRUE(mensagens.last().contains(QStringLiteral("tem 2 linhas e o modelo precisa de 5 (uma por seção)")))
        << mensagens.last().toStdString();
    // The file has not changed since the last message, so two more rebuilds must leave the count
    // at 1.
    w->MontaListaResultados();
    w->MontaListaResultados();
    EXPECT_EQ(nomeando(), 1);

    // The empty table a kill leaves under the final name.
    mqu(360, {1}, false, {});
    w->MontaListaResultados();
    EXPECT_EQ(listados(), (std::vector<double>{0, 180}));
    // The same file now has 0 rows where it had 2. That is a new finding, so it is reported again
    // and the count goes from 1 to 2.
    ASSERT_EQ(nomeando(), 2);
    EXPECT_TRUE(mensagens.last().contains(QStringLiteral("tem 0 linhas e o modelo precisa de 5")))
        << mensagens.last().toStdString();

    // A whole file at 360 s brings back 540 s as well, although that file was never touched, and a
    // rebuild that finds no short field adds no message.
    mqu(360, {1});
    w->MontaListaResultados();
    EXPECT_EQ(listados(), (std::vector<double>{0, 180, 360, 540}));
    EXPECT_EQ(nomeando(), 2);
}

TEST_F(Transporte1DResultados, UnitButtonsShowOneColumnAndTheDateCountsFromTheHydrodynamicStart)
{
    cria(0);
    for (double t : {0.0, 180.0, 360.0})
        mqu(t, {1});
    estado("OK");
    // The list model holds the time in four columns, one per unit, and the view shows one of them
    // by hiding the rest. Column 0 is the one visible before a unit button is pressed; the date
    // and time is column 3 and hours is column 1.
    QTableView* v = w->paginaResultados()->vieResult;
    for (int k = 1; k < 4; ++k)
        EXPECT_TRUE(v->isColumnHidden(k));
    EXPECT_EQ(w->listaResultados().InitialDate().date(), QDate(2026, 1, 1));
    w->findChild<QRadioButton*>(QStringLiteral("rgrResultDataHora"))->setChecked(true);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(v->isColumnHidden(k), k != 3) << k;
    // `textoTempo` has to give the text of the column chosen, here the date. Row 1 is 180 s, three
    // minutes after the midnight start, hence the 00:03 looked for next.
    EXPECT_EQ(w->textoTempo(1), w->listaResultados().GetValue(1, 3).toString());
    EXPECT_TRUE(w->textoTempo(1).contains(QStringLiteral("00:03"))) << w->textoTempo(1).toStdString();
    w->findChild<QRadioButton*>(QStringLiteral("rgrResultHoras"))->setChecked(true);
    EXPECT_EQ(v->isColumnHidden(1), false);
    EXPECT_EQ(v->isColumnHidden(3), true);
}

TEST_F(Transporte1DResultados, RunMessagesExtendAndSizeTheList)
{
    cria(0);
    // The only file written in this test. The later times enter the list through the messages
    // alone, as the state EX lets a run in progress add them before the list is read again from
    // disk.
    mqu(0, {1});
    estado("EX");
    ASSERT_EQ(listados(), (std::vector<double>{0}));
    auto status = [](double t) {
        auto s = std::make_shared<TStatusModelo>();
        s->tempo = t;
        return s;
    };
    corvane::sendMessage(w.get(), ModelMessage::ProgressoTransporte, status(180), 0, 1);
    // A time already listed (a coupled run's relay) adds nothing.
    corvane::sendMessage(w.get(), ModelMessage::ProgressoTransporte, status(180), 0, 1);
    EXPECT_EQ(listados(), (std::vector<double>{0, 180}));
    // The first number is how many times are stored. Four of them at the 180 s interval are 0,
    // 180, 360 and 540, so the list grows from two rows to four without a status for each.
    corvane::sendMessage(w.get(), ModelMessage::TemposGuardados, {}, 4, 0);
    EXPECT_EQ(listados(), (std::vector<double>{0, 180, 360, 540}));
}

TEST_F(Transporte1DResultados, OneTimeTableOfATracerHoldsEverySectionAtItsDistance)
{
    cria(0);
    // Time 0 holds zeros, so a table read from the wrong time would fail the value checks below.
    mqu(0, {0});
    mqu(180, {0.5, 1, 1.5, 2, 2.5});
    estado("OK");
    QString titulo;
    int vista = 0;
    // Takes the place of opening the result view and keeps the title and layout number it was
    // asked to show.
    w->mostraResultado = [&](const QString& t, int k) {
        titulo = t;
        vista = k;
    };
    // The button works on the current row of the time list, so the row has to be selected first;
    // row 1 is 180 s.
    w->paginaResultados()->vieResult->setCurrentIndex(w->listaResultados().index(1, 0));
    w->btnVeResultClick();
    EXPECT_EQ(vista, 27);
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Resultado do tempo 180"))) << titulo.toStdString();
    corvane::ClientDataSet t;
    t.loadFromFile(QDir(DiretorioRascunho()).filePath(QStringLiteral("result.cds")));
    ASSERT_EQ(t.fieldCount(), 3);
    EXPECT_EQ(t.field(0).fieldName(), QStringLiteral("X"));
    EXPECT_EQ(t.field(1).fieldName(), QStringLiteral("CONC"));
    EXPECT_EQ(t.field(2).fieldName(), QStringLiteral("SECAO"));
    ASSERT_EQ(t.rowCount(), 5u);
    // Rows are looked up by section name because their order in the table is not part of the
    // check. For S3 the loop below expects x = 2 * 1000 = 2000 m and 0.5 * 3 = 1.5.
    std::map<QString, std::pair<double, double>> porSecao;
    for (std::size_t r = 0; r < t.rowCount(); ++r)
        porSecao[t.stringAt(r, 2)] = {t.floatAt(r, 0), t.floatAt(r, 1)};
    for (int i = 1; i <= 5; ++i) {
        const auto [x, c] = porSecao[QStringLiteral("S%1").arg(i)];
        EXPECT_DOUBLE_EQ(x, (i - 1) * 1000.0) << i;
        EXPECT_DOUBLE_EQ(c, 0.5 * i) << i;
    }
}

TEST_F(Transporte1DResultados, SectionChoicesFollowTheCurrentModelsMesh)
{
    cria(0);
    // The new model becomes the current one, so the combo has to show the sections of mesh 50.
    // Going back with `Locate` further down must fill it again from mesh 10, without any call to
    // refresh it.
    novoModelo(50, QStringLiteral("outra malha"));
    const auto nomes = [this] {
        QStringList l;
        QComboBox* c = w->paginaResultados()->cmbSecao;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    EXPECT_EQ(nomes(), (QStringList{"S51", "S52", "S53", "S54", "S55"}));
    w->tblModelo().Locate(QStringLiteral("MT1ID"), {mt1id});
    EXPECT_EQ(nomes(), (QStringList{"S1", "S2", "S3", "S4", "S5"}));
}

TEST_F(Transporte1DResultados, SectionSeriesNeedsASection)
{
    cria(0);
    mqu(0, {1});
    mqu(180, {1});
    estado("OK");
    QComboBox* c = w->paginaResultados()->cmbSecao;
    EXPECT_EQ(c->count(), 5);
    // The combo is filled but nothing is preselected. Index -1 is the condition the series button
    // must refuse, and it does so by throwing before `mostraResultado` is reached.
    EXPECT_EQ(c->currentIndex(), -1);
    bool mostrou = false;
    w->mostraResultado = [&](const QString&, int) { mostrou = true; };
    try {
        w->btnVeSerieSecaoClick();
        ADD_FAILURE() << "no section refused";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Selecione uma seção."));
    }
    EXPECT_FALSE(mostrou);
}

// The map program's point file of the per-section values: three points per
// section (centre, left bank, right bank), the water age, the time mean.
class ValoresSecoes : public Transporte1DResultados {
protected:
    // Dropping empty parts removes the piece after the last line break, so the size is the header
    // plus the points. If the file does not open, the check here fails but the list still comes
    // back; callers therefore assert its size before indexing it.
    QStringList linhas(const QString& arquivo)
    {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The third comma field, index 2, is the C of the X,Y,C header.
    double valor(const QString& linha) { return linha.section(QLatin1Char(','), 2, 2).toDouble(); }
    // The common request: text output to CONC.TXT, with `passo` matching the 180 s between the
    // files that a mean walks through. Each test then sets the times, the mean or the output kind
    // it needs.
    TExtracaoSecoes1D pedido() const
    {
        TExtracaoSecoes1D e;
        e.pasta = pasta;
        e.arquivo = QDir(DiretorioRascunho()).filePath(QStringLiteral("CONC.TXT"));
        e.passo = 180;
        e.texto = true;
        return e;
    }
};

TEST_F(ValoresSecoes, WaterAgeInHoursAndTheMeanOverTheFilesRead)
{
    cria(0);
    const TMalha1D m(10);
    struct Caso {
        const char* nome;
        double tInicial, tFinal;
        bool media;
        int tipoSaida;
        std::vector<double> esperado; // per section S1-S5
    };
    // 0.1 at T90 = 3600 s is one hour old; a concentration of 0 stays 0.
    // 0 to 720 every 180 s reads five files of 1, 2, 3, 4, 5 (S1) ...
    for (int k = 0; k <= 4; ++k)
        mqu(k * 180.0, {k + 1.0, 0.1, 0, 2.0 * (k + 1), 10});
    // Age is -ln(c) / 2.302585 times T90: 0.1 gives 1, while 2 and 10 give about -0.301 and -1, as
    // values above 1 turn negative. The mean for S4 is (2 + 4 + 6 + 8 + 10) / 5 = 6. Without the
    // mean only the start time is read: at 360 s, the third file, S1 is 3 and S4 is 6, and the end
    // time of 720 has no effect.
    const Caso casos[] = {
        {"idade", 0, 0, false, 5, {0, 1, 0, -std::log(2.0) / 2.302585, -std::log(10.0) / 2.302585}},
        {"media", 0, 720, true, 0, {3, 0.1, 0, 6, 10}},
        {"um tempo", 360, 720, false, 0, {3, 0.1, 0, 6, 10}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TExtracaoSecoes1D e = pedido();
        e.tInicial = c.tInicial;
        e.tFinal = c.tFinal;
        e.media = c.media;
        e.tipoSaida = c.tipoSaida;
        // T90 and the age unit are both 3600 s, so they cancel out and the expected ages above are
        // already in hours.
        e.T90 = 3600;
        e.unidadeIdade = 3600;
        const TExtremosSecoes1D x = ExtraiValoresSecoes(m.secao(), e);
        const QStringList l = linhas(e.arquivo);
        // One header line and three points for each of the five sections. The three points of a
        // section carry the same value, which the inner loop checks.
        ASSERT_EQ(l.size(), 1 + 3 * 5);
        EXPECT_EQ(l[0], QStringLiteral("X,Y,C"));
        for (int s = 0; s < 5; ++s)
            for (int p = 0; p < 3; ++p)
                EXPECT_NEAR(valor(l[1 + 3 * s + p]), c.esperado[s], 1e-4) << s << " " << p;
        // The returned extremes are those of the section values, zero and negative ones included:
        // for the age they are 1 and -1.
        EXPECT_NEAR(x.maximo, *std::max_element(c.esperado.begin(), c.esperado.end()), 1e-4);
        EXPECT_NEAR(x.minimo, *std::min_element(c.esperado.begin(), c.esperado.end()), 1e-4);
    }
}

// A mean over a field cut short by a killed run (rows short of the
// sections, or none) is refused with the file and the counts, the map and
// table files left unwritten; the points of one whole time and the map's
// sums read the same way.
TEST_F(ValoresSecoes, AFieldCutShortIsRefusedNamingTheFileAndTheCounts)
{
    cria(0);
    const TMalha1D m(10);
    for (const std::size_t linhas : {std::size_t{2}, std::size_t{0}}) {
        SCOPED_TRACE(linhas);
        mqu(0, {1});
        QStringList nomes{"S1", "S2", "S3", "S4", "S5"};
        // Keeps the first two names, or none. Time 0 is whole, so the mean gets past its first
        // file and must refuse at the second.
        mqu(180, {1}, false, nomes.mid(0, static_cast<qsizetype>(linhas)));
        TExtracaoSecoes1D e = pedido();
        e.media = true;
        e.tFinal = 180;
        // The output path is shared with other tests and with the earlier pass of this loop. A
        // file left there would spoil the check that a refused request writes nothing.
        QFile::remove(e.arquivo);
        // Runs one read and expects it to throw with the file name, the rows found and the rows
        // needed. Returning normally is the failure, so both ways of reading below go through the
        // same check.
        const auto recusa = [&](const std::function<void()>& le) {
            try {
                le();
                ADD_FAILURE() << "a short field read";
            } catch (const std::exception& x) {
                const QString t = QString::fromUtf8(x.what());
                EXPECT_TRUE(t.contains(QStringLiteral("MQU00000180m000.CDS tem %1 linhas e o modelo precisa de 5 "
                                                      "(uma por seção)")
                                           .arg(linhas)))
                    << t.toStdString();
            }
        };
        recusa([&] { ExtraiValoresSecoes(m.secao(), e); });
        EXPECT_FALSE(QFileInfo::exists(e.arquivo));
        recusa([&] { PontosSomaTransp1D(m.secao(), e, TTipoSubstancia::Euleriano); });
    }
}

TEST_F(ValoresSecoes, AMeanWithItsTimesOutOfOrderIsRefused)
{
    cria(0);
    const TMalha1D m(10);
    // Both files exist and are whole, so the order of the times is the only reason left for the
    // refusal.
    for (double t : {0.0, 180.0})
        mqu(t, {1});
    TExtracaoSecoes1D e = pedido();
    e.media = true;
    e.tInicial = 180;
    e.tFinal = 0;
    QFile::remove(e.arquivo);
    try {
        ExtraiValoresSecoes(m.secao(), e);
        ADD_FAILURE() << "times out of order accepted";
    } catch (const std::exception& x) {
        EXPECT_EQ(QString::fromUtf8(x.what()),
                  QStringLiteral("Selecione os tempos inicial e final em ordem crescente."));
    }
    EXPECT_FALSE(QFileInfo::exists(e.arquivo));
}

TEST_F(ValoresSecoes, AMeanAddsEachSectionsOwnValuesWhateverTheRowOrder)
{
    cria(0);
    const TMalha1D m(10);
    mqu(0, {1, 2, 3, 4, 5});
    // The rows are reversed and the values with them, so S1 has 10 in the last row. Adding by
    // section gives S1 (1 + 10) / 2 = 5.5; adding by row position would pair 1 with 50 and give
    // 25.5.
    mqu(180, {50, 40, 30, 20, 10}, false, {"S5", "S4", "S3", "S2", "S1"});
    TExtracaoSecoes1D e = pedido();
    e.media = true;
    e.tFinal = 180;
    ExtraiValoresSecoes(m.secao(), e);
    const QStringList l = linhas(e.arquivo);
    ASSERT_EQ(l.size(), 16);
    // S1 (1 and 10), S2 (2 and 20), ... in the first file's order.
    for (int s = 0; s < 5; ++s)
        EXPECT_NEAR(valor(l[1 + 3 * s]), 5.5 * (s + 1), 1e-4) << s;
}

TEST_F(ValoresSecoes, PointsAreTheSectionCentreAndBanks)
{
    cria(0);
    const TMalha1D m(10);
    mqu(0, {1});
    const TExtracaoSecoes1D e = pedido();
    ExtraiValoresSecoes(m.secao(), e);
    const QStringList l = linhas(e.arquivo);
    ASSERT_EQ(l.size(), 16);
    // S2 at 1000 m: banks (1000, 0) and (1000, 10), centre (1000, 5).
    EXPECT_EQ(l[4], QStringLiteral("1.0000000000E+03,5.0000000000E+00,1.0000E+00"));
    EXPECT_EQ(l[5], QStringLiteral("1.0000000000E+03,1.0000000000E+01,1.0000E+00"));
    EXPECT_EQ(l[6], QStringLiteral("1.0000000000E+03,0.0000000000E+00,1.0000E+00"));
}

TEST_F(ValoresSecoes, MissingFileOrFieldFailsAndUnknownSectionsWriteNothing)
{
    cria(0);
    const TMalha1D m(10);
    TExtracaoSecoes1D e = pedido();
    e.tInicial = 180;
    // The file of 180 s does not exist yet, so this is the missing file case. It has to come
    // before the `mqu` call that writes that file.
    EXPECT_THROW(ExtraiValoresSecoes(m.secao(), e), std::exception);
    // Five rows, so the row count is the one the model needs, but three names are not sections of
    // mesh 10. They are passed over without an error, leaving S1 and S3 with three points each.
    mqu(180, {1}, false, {"S1", "OUTRA", "S3", "FORA", "LONGE"});
    // A tracer file has no such column, so the extraction throws although the file itself is
    // there. Setting the field back to CONC lets the same file be read.
    e.campo = QStringLiteral("CONC_OD");
    EXPECT_THROW(ExtraiValoresSecoes(m.secao(), e), std::exception);
    e.campo = QStringLiteral("CONC");
    ExtraiValoresSecoes(m.secao(), e);
    EXPECT_EQ(linhas(e.arquivo).size(), 1 + 3 * 2);
}

TEST_F(ValoresSecoes, OxygenTableGivesTheDeficitBelowSaturation)
{
    cria(2);
    const TMalha1D m(10);
    corvane::ClientDataSet ds;
    // The file is built by hand, not with `mqu`, because each field needs its own value: salinity
    // 0, temperature 20, DBO 3 and OD 8, taken by column with index c - 1 since column 0 is the
    // section name.
    TCamposArquivo campos{{QStringLiteral("SECAO"), corvane::FieldType::String, 20}};
    for (const char* c : {"CONC_SALINIDADE", "CONC_TEMPERATURA", "CONC_DBO", "CONC_OD"})
        campos.push_back({QString::fromLatin1(c), corvane::FieldType::Double, 0});
    CriaArquivoResultado(ds, campos);
    ds.appendRows(5);
    for (int r = 0; r < 5; ++r) {
        ds.setStringAt(r, 0, QStringLiteral("S%1").arg(r + 1));
        const double valores[] = {0, 20, 3, 8};
        for (int c = 1; c < ds.fieldCount(); ++c)
            ds.setFloatAt(r, c, valores[c - 1]);
    }
    ds.saveToFile(pasta + NomeArquivoResultado(QStringLiteral("MQU"), 0));
    TExtracaoSecoes1D e = pedido();
    e.tipo = 2;
    // With `texto` off the output is a data set with one row per section, in place of the three
    // text points, so it is read back with `loadFromFile`.
    e.texto = false;
    e.arquivo = QDir(DiretorioRascunho()).filePath(QStringLiteral("result.cds"));
    ExtraiValoresSecoes(m.secao(), e);
    corvane::ClientDataSet t;
    t.loadFromFile(e.arquivo);
    QStringList nomes;
    for (int c = 0; c < t.fieldCount(); ++c)
        nomes << t.field(c).fieldName();
    // The table does not follow the file's column order: oxygen comes before DBO, the derived
    // difference follows them and the section name is last. The difference is concentration minus
    // saturation, 8 - 9.12 = -1.12, so it is negative below saturation.
    EXPECT_EQ(nomes.join(QLatin1Char(',')), QStringLiteral("X,CS,CT,COD,CDBO,COD_ODsat,SECAO"));
    ASSERT_EQ(t.rowCount(), 5u);
    EXPECT_DOUBLE_EQ(t.floatAt(0, t.fieldIndex(QStringLiteral("COD"))), 8);
    EXPECT_DOUBLE_EQ(t.floatAt(0, t.fieldIndex(QStringLiteral("CDBO"))), 3);
    // Fresh water at 20 °C and sea level holds about 9.12 mg/L (Kelvin
    // taken as T + 273).
    EXPECT_NEAR(t.floatAt(0, t.fieldIndex(QStringLiteral("COD_ODsat"))), 8 - 9.12, 0.01);
}

TEST_F(ValoresSecoes, WaterQualityTableSumsItsGroups)
{
    cria(3);
    const TMalha1D m(10);
    // Kind 3: salinity, temperature, ammonium, nitrate, zooplankton,
    // organic nitrogen, chlorophyll; every field 2 here.
    corvane::ClientDataSet ds;
    TCamposArquivo campos{{QStringLiteral("SECAO"), corvane::FieldType::String, 20}};
    for (const char* c : {"CONC_SALINIDADE", "CONC_TEMPERATURA", "CONC_AMONIA", "CONC_NITRATO", "CONC_ZOOPLANCTON",
                          "CONC_NITROGENIOORG", "CONC_CLOROFILA"})
        campos.push_back({QString::fromLatin1(c), corvane::FieldType::Double, 0});
    CriaArquivoResultado(ds, campos);
    ds.appendRows(5);
    for (int r = 0; r < 5; ++r) {
        ds.setStringAt(r, 0, QStringLiteral("S%1").arg(r + 1));
        for (int c = 1; c < ds.fieldCount(); ++c)
            ds.setFloatAt(r, c, 2);
    }
    ds.saveToFile(pasta + NomeArquivoResultado(QStringLiteral("MQU"), 0));
    TExtracaoSecoes1D e = pedido();
    e.tipo = 3;
    e.texto = false;
    e.arquivo = QDir(DiretorioRascunho()).filePath(QStringLiteral("result.cds"));
    ExtraiValoresSecoes(m.secao(), e);
    corvane::ClientDataSet t;
    t.loadFromFile(e.arquivo);
    QStringList nomes;
    for (int c = 0; c < t.fieldCount(); ++c)
        nomes << t.field(c).fieldName();
    EXPECT_EQ(nomes.join(QLatin1Char(',')), QStringLiteral("X,CS,CT,CA,CN,CZ,CNO,CC,NT,NK,SECAO"));
    ASSERT_EQ(t.rowCount(), 5u);
    // NT and NK are not in the file; they are sums made during the extraction. With 2 in each
    // field, 6 stands for three terms and 4 for two.
    EXPECT_DOUBLE_EQ(t.floatAt(0, t.fieldIndex(QStringLiteral("NT"))), 6);
    EXPECT_DOUBLE_EQ(t.floatAt(0, t.fieldIndex(QStringLiteral("NK"))), 4);
}

} // namespace

#include "DialogoExecutaTransp1D.h"

#include <QDateTimeEdit>
#include <QLineEdit>

namespace {

// The run dialog speaks the result list's unit: the restart times as the
// list shows them, the end in that unit and back to seconds.
TEST_F(Transporte1DResultados, RunDialogTimesFollowTheListsUnit)
{
    cria(0);
    for (double t : {0.0, 180.0, 360.0})
        mqu(t, {1});
    estado("OK");
    struct Caso {
        const char* radio;
        const char* fimMostrado; // empty: the date edit
        const char* fimDigitado;
        QDateTime dataDigitada;
        double fim;
    };
    // The end shown is 1200 s in each row (1200 / 3600 = 0.3333 h, 1200 / 86400 = 0.0139 days), so
    // reading an end typed in one pass must not store it for the next. A null typed value leaves
    // the text alone: 0.3333 h would convert to 1199.88 s, yet 1200 is expected. Two days, typed
    // or as a date, are 172800 s.
    const Caso casos[] = {
        {"rgrResultSegundos", "1200", "1500", {}, 1500},
        // An unchanged end in hours comes back as the stored 1200 s.
        {"rgrResultHoras", "0.3333", nullptr, {}, 1200},
        {"rgrResultDias", "0.0139", "2", {}, 172800},
        {"rgrResultDataHora", "", nullptr, QDateTime(QDate(2026, 1, 3), QTime(0, 0)), 172800},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.radio);
        // The unit must be chosen before the dialog is prepared, as the preparation takes it from
        // the list.
        w->findChild<QRadioButton*>(QString::fromLatin1(c.radio))->setChecked(true);
        TdlgParamSolver1D d(w.get());
        w->preparaDialogoExecucao(d);
        ASSERT_EQ(d.cmbTempoRecomeco->count(), 3);
        // The text of a restart item follows the unit, but its data stays in seconds, 180 for row
        // 1 whatever is shown.
        EXPECT_EQ(d.cmbTempoRecomeco->itemText(1), w->listaResultados().GetValue(1, w->unidadeDialogoExecucao()));
        EXPECT_DOUBLE_EQ(d.cmbTempoRecomeco->itemData(1).toDouble(), 180);
        const bool data = *c.fimMostrado == '\0';
        // The dialog is never shown, so `isVisible` would be false for both edits; `isVisibleTo`
        // tells whether the date edit would appear with it.
        EXPECT_EQ(d.txtDataFinal->isVisibleTo(&d), data);
        if (data) {
            EXPECT_EQ(d.txtDataFinal->dateTime(), QDateTime(QDate(2026, 1, 1), QTime(0, 20)));
            d.txtDataFinal->setDateTime(c.dataDigitada);
        } else {
            EXPECT_EQ(d.txtTempoFinal->text(), QString::fromLatin1(c.fimMostrado));
            if (c.fimDigitado)
                d.txtTempoFinal->setText(QString::fromLatin1(c.fimDigitado));
        }
        EXPECT_DOUBLE_EQ(w->leTempoFinal(d), c.fim);
    }
}

} // namespace

namespace {

// The station group's table and graph buttons read stored results: usable
// on a model that ran (or in the debugging state) that has a station.
TEST_F(Transporte1DResultados, StationResultButtonsNeedResultsAndAStation)
{
    struct Caso {
        const char* estado;
        bool estacao;
        TAccessLevel nivel;
    };
    // State and station are both needed: OK without a station gives the same read-only level as NT
    // or VE with one.
    const Caso casos[] = {
        {"NT", true, alReadOnly}, {"VE", true, alReadOnly},  {"OK", true, alFull},
        {"DE", true, alFull},     {"OK", false, alReadOnly},
    };
    cria(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.estado) + (c.estacao ? " com estação" : " sem estação"));
        // Each pass inserts the station with the same key 900, so the row of the pass before has
        // to go first.
        exec(QStringLiteral("DELETE FROM ESTACAOSORVEL WHERE MT1ID = %1").arg(mt1id));
        if (c.estacao)
            exec(QStringLiteral(
                     "INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (900, 2, %1, 1, 'A')")
                     .arg(mt1id));
        auto* e = w->paginaEstacoes();
        // The rows above were written straight to the database, so the page's query has to be run
        // again to see them.
        e->sqlEstacao.Requery();
        estado(c.estado);
        for (TBitBtnZv* b : {e->btnVePerfil, e->btnGrapherPerfil})
            EXPECT_EQ(b->S()->AccessLevel(), c.nivel) << b->objectName().toStdString();
    }
}

} // namespace
