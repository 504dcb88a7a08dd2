// The particle result maps: the probability of reach over 1,000 cloud files
// of 100,000 particles on a 500 x 500 statistics grid (ten files written,
// each listed a hundred times: every listed file is read), for a T and an N
// question; and the cloud animation in the map program, seconds per frame.
#include "AnimacaoGIF.h"
#include "ClientDataSet.h"
#include "ComposicaoMapa.h"
#include "MapProgram.h"
#include "MapaNuvemML.h"
#include "ProbabilidadeML.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"
#include "bench_timing.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

// A cloud of n particles of 20 sources spread over a 5 km square, moved with t.
void escreveNuvem(const QString& arquivo, std::size_t n, int t)
{
    corvane::ClientDataSet ds;
    using F = corvane::FieldType;
    // The order of these pairs fixes the column indices 0 to 5 that the setters below use; moving
    // a field means renumbering them.
    for (const auto& [nome, tipo] : {std::pair{"FONTE", F::Integer},
                                     {"POSICAOX", F::Double},
                                     {"POSICAOY", F::Double},
                                     {"MASSA", F::Double},
                                     {"MASSASED", F::Double},
                                     {"TEMPOVIDA", F::Double}})
        ds.addFieldDef(QString::fromLatin1(nome), tipo);
    ds.createDataSet();
    ds.appendRows(n);
    for (std::size_t r = 0; r < n; ++r) {
        // Integer division cuts the rows into 20 equal blocks: with n = 100,000, rows 0 to 4,999
        // get source 1000 and the last 5,000 get 1019.
        ds.setIntegerAt(r, 0, 1000 + static_cast<int>(r * 20 / n));
        // 7919 and 104729 share no factor with 5000, so any 5,000 rows in sequence take each whole
        // coordinate from 0 to 4999 once per axis. Row 1 at t = 0 lands on (2919, 4729); each unit
        // of t shifts the cloud by 13 and 31, wrapping at 5000.
        ds.setFloatAt(r, 1, static_cast<double>((r * 7919 + std::size_t(t) * 13) % 5000));
        ds.setFloatAt(r, 2, static_cast<double>((r * 104729 + std::size_t(t) * 31) % 5000));
        ds.setFloatAt(r, 3, 1.0);
        ds.setFloatAt(r, 4, 0);
        ds.setFloatAt(r, 5, static_cast<double>(r % 86400));
    }
    ds.saveToFile(arquivo);
}

} // namespace

// Two independent measurements share the cloud writer. Both write their files before the clock
// starts, so the times hold the reading, counting and drawing but not the making of the input.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    shelltest::ScratchDir scratch;
    const QString pasta = scratch.path(QStringLiteral("ML1"));
    QDir().mkpath(pasta);
    QStringList arquivos;
    for (int k = 0; k < 10; ++k) {
        arquivos << QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("NUV"), 600.0 * k));
        escreveNuvem(arquivos.back(), 100000, k);
    }
    QStringList lista;
    for (int k = 0; k < 1000; ++k)
        lista << arquivos[k % 10];
    // 499 steps of 10 lead from 0 to 4990, which makes 500 positions along each axis.
    const TGradeProbabilidade grade{0, 0, 4990, 4990, 10, 10, 499, 499};
    TEventosProbabilidade eventos;
    // The ids 1000 to 1019 must match those that escreveNuvem writes.
    for (int f = 0; f < 20; ++f)
        eventos.fontes.push_back(1000 + f);
    for (const auto& [pergunta, nome] :
         {std::pair{TPerguntaProbabilidade::PassagemT, "T"}, std::pair{TPerguntaProbabilidade::PassagemN, "N"}}) {
        double celula = 0;
        // The counter is built inside the timed call, so each question starts from zero counts.
        // Percentagens is timed too, and printing one cell keeps its result in use.
        const double s = bench::bestOf(1, [&] {
            TContagemProbabilidade c(pergunta, grade, eventos, 0, 0);
            for (const QString& a : lista)
                c.MarcaCelulasArquivo(a);
            celula = c.Percentagens()[0];
        });
        std::printf("probability %s over 1000 files of 100000 particles, 500 x 500 grid: %.1f s (cell 0: %.1f %%)\n",
                    nome, s, celula);
    }

    // The animation: 100 frames of clouds of 10,000 particles, drawn,
    // exported and joined by the map program.
    auto servidor = std::make_shared<corvane::MapApplication>();
    // The factory hands out the same server at each call and captures the local pointer by
    // reference, so the module must let go of this object before main returns.
    auto surfer = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [&] { return servidor; }});
    DefineSurferDoModulo(std::move(surfer));
    const QString pastaAnim = scratch.path(QStringLiteral("ML2"));
    QDir().mkpath(pastaAnim);
    std::vector<double> tempos;
    QStringList textos;
    const int quadros = 100;
    for (int k = 0; k < quadros; ++k) {
        // Times, labels and files go in step: index k stands for the cloud at 600 * k seconds in
        // all three.
        tempos.push_back(600.0 * k);
        textos << QString::number(tempos.back());
        escreveNuvem(QDir(pastaAnim).filePath(NomeArquivoResultado(QStringLiteral("NUV"), tempos.back())), 10000, k);
    }
    TNuvemML nuvem;
    nuvem.resultados = pastaAnim;
    nuvem.rascunho = scratch.path(QStringLiteral("Rascunho"));
    QDir().mkpath(nuvem.rascunho);
    nuvem.fonteEscolhida = QStringLiteral("Todas");
    nuvem.FonteID = {{QStringLiteral("1"), 1000}};
    TOpcoesMapaNuvem o;
    o.mapaBase = false;
    TContextoMapaNuvem c;
    c.diretorio = QStringLiteral("ML2");
    TOpcoesAnimacao a;
    a.primeiro = 0;
    // Both ends are indices into tempos and the last is included, hence the minus one: 0 to 99 for
    // 100 frames.
    a.ultimo = quadros - 1;
    a.arquivoAnimacao = QDir(nuvem.rascunho).filePath(QStringLiteral("nuvem.gif"));
    a.resolucao = 50;
    TJanelaAnimacao janela;
    const double s = bench::bestOf(1, [&] {
        // Connecting is inside the timed call, so its cost is spread over the frames in the
        // printed figure.
        SurferDoModulo().Connect(true, false);
        AnimaNuvem(nullptr, nuvem, o, c, a, tempos, textos, janela);
    });
    std::printf("cloud animation with the map program: %.3f s per frame (%d frames of 10000 particles)\n", s / quadros,
                quadros);
    // Drops the module's map program while the local server captured by its factory still exists.
    DefineSurferDoModulo(nullptr);
    return 0;
}
