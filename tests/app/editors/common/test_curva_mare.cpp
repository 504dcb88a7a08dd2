// Tide curves at the open boundary: proposals, checks and the model object's
// life around the listing.
#include "CurvaMare.h"
#include "GraphProgram.h"
#include "MeshUnit.h"
#include "TExecMH.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Registro {
    std::vector<TCriaMH> criados;
    QStringList chamadas;
    int liberados = 0;
    bool falha = false;
};

class Gravador : public TGravadorCurva {
public:
    // Keeps a reference only, so the Registro must outlive each Gravador built on it.
    explicit Gravador(Registro& r) : r_(r) {}
    ~Gravador() override { ++r_.liberados; }
    void GravaValoresFrontTerra(const QString& nomeArq, int tipoSaida, int no, int tipoTempo, double dataInic,
                                double t0, double t1, double dt) override
    {
        // The throw comes before the append: a failed write leaves no entry in chamadas, while the
        // destructor still counts the object as freed.
        if (r_.falha)
            throw std::runtime_error("modelo inconsistente");
        // Only the file name goes into the text, so expected strings do not depend on the
        // directory.
        r_.chamadas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                           .arg(QFileInfo(nomeArq).fileName())
                           .arg(tipoSaida)
                           .arg(no)
                           .arg(tipoTempo)
                           .arg(dataInic)
                           .arg(t0)
                           .arg(t1)
                           .arg(dt);
    }

private:
    Registro& r_;
};

// The arguments are stored before the object exists, so criados[0] belongs to the first model
// built. The lambda holds r by reference and must not be used after it.
TFabricaCurva fabrica(Registro& r)
{
    return [&r](const TCriaMH& a) {
        r.criados.push_back(a);
        return std::make_unique<Gravador>(r);
    };
}

TEST(CurvaMare, Proposals)
{
    EXPECT_DOUBLE_EQ(TempoFinalCurva(100, 1e6, 30), 100 + 2000 * 30);
    EXPECT_DOUBLE_EQ(TempoFinalCurva(100, 5000, 30), 5000);
    EXPECT_DOUBLE_EQ(IntervaloCurva(30), 600);
}

TEST(CurvaMare, DialogChecksInOrder)
{
    QTemporaryDir dir;
    const QString existente = dir.filePath("CURVAMARE.TXT");
    QFile f(existente);
    // Opening for writing creates the empty file; it only has to exist for the overwrite question
    // at the end of the test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Caso {
        TDialogoCurva d;
        const char* tipo;
        const char* mensagem; // "" passes
        const char* controle;
    };
    // A set of values that passes all checks. Each case below changes it through com, so a refusal
    // can be traced to that change.
    const TDialogoCurva ok{true, dir.filePath("novo.txt"), 5, 0, 0, 3600, 60};
    // Works on a fresh copy per call, so no case inherits another's change.
    auto com = [&](auto mudar) {
        TDialogoCurva d = ok;
        mudar(d);
        return d;
    };
    // The same axis 2 is refused for type "2" and accepted for type "4". The limits are probed
    // from both sides: with an end of 3600, a start of 3601 fails and 3600 passes; a step of 0.004
    // gives 900000 lines and passes, 1e-6 gives 3.6e9 and fails.
    const Caso casos[] = {
        {ok, "3", "", ""},
        {com([](TDialogoCurva& d) { d.arquivo.clear(); }), "3", "O nome do arquivo é de preenchimento obrigatório.",
         "txtArquivoCurva"},
        {com([](TDialogoCurva& d) { d.arquivo = "/nao/existe/x.txt"; }), "3", "O caminho /nao/existe não existe.",
         "txtArquivoCurva"},
        {com([](TDialogoCurva& d) { d.no = 0; }), "3", "Selecione um nó da fronteira aberta.", "cmbNoFrontAberta"},
        {com([](TDialogoCurva& d) { d.eixo = 2; }), "2",
         "O eixo no formato data/hora só pode ser usado com a valores datados.", "rgrTipoEixoMare"},
        {com([](TDialogoCurva& d) { d.eixo = 2; }), "4", "", ""},
        {com([](TDialogoCurva& d) { d.inicio = 3601; }), "1", "O tempo inicial deve ser menor que o tempo final.",
         "txtTempoInicialFrontAberta"},
        {com([](TDialogoCurva& d) { d.inicio = 3600; }), "1", "", ""},
        {com([](TDialogoCurva& d) { d.intervalo = 0; }), "1", "O intervalo de tempo deve ser maior que 0.",
         "txtIntervaloTempo"},
        // A microsecond over an hour, or a step the times' rounding loses,
        // used to write the curve for ever.
        {com([](TDialogoCurva& d) { d.intervalo = 1e-6; }), "1",
         "O intervalo de tempo da curva de maré geraria mais de 1000000 linhas. Use um intervalo maior.",
         "txtIntervaloTempo"},
        {com([](TDialogoCurva& d) {
             // Doubles near 1e17 are 16 apart, so adding a step of 1 rounds back to the same time.
             // The end still lies above the start, which leaves the step as the only fault.
             d.inicio = 1e17;
             d.fim = 1e17 + 100;
             d.intervalo = 1;
         }),
         "1",
         "O intervalo de tempo da curva de maré é pequeno demais para os tempos dados: dois tempos seguidos seriam "
         "iguais. Use um intervalo maior.",
         "txtIntervaloTempo"},
        {com([](TDialogoCurva& d) { d.intervalo = 0.004; }), "1", "", ""},
        // The table has no file controls: an empty name is no error.
        {com([](TDialogoCurva& d) {
             d.comArquivo = false;
             d.arquivo.clear();
         }),
         "1", "", ""},
    };
    for (const Caso& c : casos) {
        QString controle;
        try {
            // The callback answers Yes to an overwrite question. The control name must be set
            // before the exception leaves, since it is compared in the handler.
            EXPECT_TRUE(ConfereCurvaMare(
                c.d, c.tipo, [](const QString&) { return true; }, &controle));
            // Reached only when nothing was thrown, so a case that expected a message fails here.
            EXPECT_STREQ(c.mensagem, "") << c.controle;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
            EXPECT_EQ(controle, c.controle);
        }
    }
    // An existing file and No: the dialog stays open, the file untouched.
    QString pergunta;
    // A No is reported by returning false, not by an exception, unlike the refusals in the table.
    EXPECT_FALSE(ConfereCurvaMare(com([&](TDialogoCurva& d) { d.arquivo = existente; }), "3", [&](const QString& q) {
        pergunta = q;
        return false;
    }));
    EXPECT_EQ(pergunta, QStringLiteral("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(existente));
    EXPECT_TRUE(QFile::exists(existente));
}

TEST(CurvaMare, GraphAndTableBuildTheModelNotForARunAndFreeIt)
{
    Registro r;
    // The model's own period, 0 to 86400, differs on purpose from the dialog's 600 to 4200, so the
    // assertions can tell which one was used.
    const TModeloCurva m{11, 0, 86400, 45000};
    const TDialogoCurva d{true, "/tmp/CURVAMARE.TXT", 5, 1, 600, 4200, 600};
    QStringList plotado;
    CurvaMareGrafico(m, d, fabrica(r), [&](const QString& a, int eixo) {
        plotado << QStringLiteral("%1 %2").arg(a).arg(eixo);
        // Runs inside CurvaMareGrafico: the model object must already be destroyed when the plot
        // callback starts.
        EXPECT_EQ(r.liberados, 1) << "freed before the graph program runs";
    });
    ASSERT_EQ(r.criados.size(), 1u);
    EXPECT_FALSE(r.criados[0].iraExecutar);
    EXPECT_FALSE(r.criados[0].Continua);
    EXPECT_FALSE(r.criados[0].fazVerificacao);
    EXPECT_EQ(r.criados[0].windowHnd, nullptr);
    // For the graph the model is created with the dialog's times as its limits.
    EXPECT_EQ(*r.criados[0].TIMINIC, 600);
    EXPECT_EQ(*r.criados[0].TIMLIMC, 4200);
    EXPECT_EQ(plotado, QStringList{"/tmp/CURVAMARE.TXT 1"});
    EXPECT_EQ(CurvaMareTabela(m, d, "/tmp/Rascunho", fabrica(r)), "/tmp/Rascunho/result.cds");
    // For the table it is created with the model's period instead, yet the write below still asks
    // for 600 to 4200.
    EXPECT_EQ(*r.criados[1].TIMINIC, 0);
    EXPECT_EQ(*r.criados[1].TIMLIMC, 86400);
    // The second value separates the two outputs: 0 for the graph's text file, 1 for the table's
    // result.cds.
    EXPECT_EQ(r.chamadas,
              (QStringList{"CURVAMARE.TXT 0 5 1 45000 600 4200 600", "result.cds 1 5 1 45000 600 4200 600"}));
    EXPECT_EQ(r.liberados, 2);
    r.falha = true;
    // The plot callback fails the test if it is reached, so a failed write must stop the graph
    // before plotting.
    EXPECT_THROW(CurvaMareGrafico(m, d, fabrica(r), [](const QString&, int) { ADD_FAILURE(); }), std::runtime_error);
    EXPECT_THROW(CurvaMareTabela(m, d, "/tmp", fabrica(r)), std::runtime_error);
    // Two objects from the good calls plus two from the throwing ones: the model is freed on the
    // exception path as well.
    EXPECT_EQ(r.liberados, 4);
}

TEST(CurvaMare, TheGraphProgramDrawsTheWrittenFile)
{
    QTemporaryDir dir;
    Registro r;
    const TDialogoCurva d{true, dir.filePath("CURVAMARE.TXT"), 5, 1, 0, 7200, 3600};
    // The stand-in writes what the model writes: a header and time, level lines.
    const TFabricaCurva escreve = [&](const TCriaMH&) {
        // The file is written while the model is being created, because Gravador only records its
        // write call. f is closed when the lambda returns, so the content is on disk before
        // plotting.
        QFile f(d.arquivo);
        f.open(QIODevice::WriteOnly);
        f.write("TEMPO\tELEVACAO\n0\t0.1\n1\t0.3\n2\t0.2\n");
        return std::make_unique<Gravador>(r);
    };
    // Shared ownership keeps the recording application readable after the drawing code has let go
    // of it.
    std::shared_ptr<corvane::GraphApplication> feito;
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    CurvaMareGrafico({11, 0, 86400, 45000}, d, escreve,
                     [](const QString& a, int eixo) { PlotaSerieGrapher(nullptr, a, eixo); });
    // The factory is global and refers to locals of this test, so it has to be cleared before they
    // go out of scope.
    corvane::GraphProgram::setFactory({});
    ASSERT_TRUE(feito);
    const QString chamadas = feito->callTexts().join(QLatin1Char('\n'));
    // The axis kind 1 given in the dialog travels through the callback to PlotaSerieGrapher and
    // shows up as the hour title checked below.
    EXPECT_TRUE(chamadas.contains("CURVAMARE.TXT, 1, 2)")) << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains("title.Text = Tempo (h)")) << chamadas.toStdString();
}

} // namespace
