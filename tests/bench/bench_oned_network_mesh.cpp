// The connectivity routines of the 1D mesh window on a 20,000-section network
// with 50 junctions: a 10,000-section main river from its open boundary and 50
// tributaries of 200 sections joining it, each in a reach of its own. Seconds
// of the classification, the verification and the distances (the walks use
// no call stack, so the long river needs no recursion depth).
#include "RedeMalha1D.h"
#include "ShellTestSupport.h"
#include "TdmKqz.h"
#include "VerificacaoMalha1D.h"
#include "bench_timing.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Collects the rows of each table in its own list and joins each list into one INSERT, so 20,000
// sections take a single statement per table. Ids follow creation order: the main river has 1 to
// 10000 and the tributaries 10001 to 20000.
QString rede()
{
    QStringList s;
    s << "INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%BASE%')"
      << "INSERT INTO MALHA1D (M1DID, ESTID, M1DTITULO) VALUES (10, 1, 'rede')";
    QStringList secoes, perfis, conexoes, setores;
    int id = 0;
    // Takes the next id and returns it for linking. Each section is 20 wide with a flat two-point
    // profile of depth 2, and goes in with SE1TIPO 0.
    auto secao = [&](double x, double y) {
        ++id;
        secoes << QStringLiteral("(%1,10,'S%1',0,%2,%3,%2,%4)").arg(id).arg(x).arg(y).arg(y + 20);
        perfis << QStringLiteral("(%1,1,0,2,0.03),(%1,2,20,2,0.03)").arg(id);
        return id;
    };
    auto liga = [&](int de, int para, int setor) {
        conexoes << QStringLiteral("(%1,%2,10,%3)").arg(de).arg(para).arg(setor);
    };
    setores << "(1,'TRECHO 1',10)";
    // Ids of the main river by position from zero, so principal[100] is section 101.
    std::vector<int> principal;
    for (int i = 0; i < 10000; ++i) {
        principal.push_back(secao(10.0 * i, 0));
        if (i > 0)
            liga(principal[i - 1], principal[i], 1);
    }
    for (int t = 0; t < 50; ++t) {
        const int setor = 2 + t;
        setores << QStringLiteral("(%1,'TRECHO %1',10)").arg(setor);
        // Junctions sit 190 sections apart, at positions 100 to 9410, so none falls on an end of
        // the main river and no two tributaries share one.
        const int juncao = principal[100 + 190 * t];
        // Zero means no section yet, which is unambiguous because ids start at 1.
        int anterior = 0;
        for (int k = 0; k < 200; ++k) {
            // The sections approach the junction on a diagonal. For t = 0 they run from x = 0, y =
            // 1100 to x = 995, y = 105, with the junction at x = 1000, and stay clear of the main
            // river's 0 to 20 in y.
            const int s1 = secao(10.0 * (100 + 190 * t) - 5.0 * (200 - k), 100.0 + 5.0 * (200 - k));
            if (anterior)
                liga(anterior, s1, setor);
            anterior = s1;
        }
        // The closing link belongs to the tributary's reach, not to the main one. In total there
        // are 9999 + 50 * 200 = 19999 links for 20,000 sections, so the network is a tree without
        // loops.
        liga(anterior, juncao, setor);
    }
    s << "INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES " + setores.join(',')
      << "INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1TIPO, SE1MARGEMESQX, SE1MARGEMESQY, SE1MARGEMDIRX, "
         "SE1MARGEMDIRY) VALUES " +
             secoes.join(',')
      << "INSERT INTO PERFILSECAO1D (SE1ID, PS1ORDEM, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) VALUES " +
             perfis.join(',')
      << "INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES " + conexoes.join(',');
    return s.join(QStringLiteral(";\n"));
}

} // namespace

// Times the three routines on mesh 10 and returns 1 when the verification does not pass, so a bad
// network shows in the exit code as well as in the printed text.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    shelltest::execRaw(file, QStringLiteral("BEGIN;") + rede().replace(QStringLiteral("%BASE%"), scratch.path()) +
                                 QStringLiteral(";COMMIT;"));
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    // The classification goes first, as the inserted sections all carry type 0.
    const double classifica = bench::bestOf(3, [] { ClassificaSecoes1D(10); });
    TResultadoVerificacao1D r;
    // Each repetition overwrites r, so the text and exit code below come from the last one.
    const double verifica = bench::bestOf(3, [&r] { r = VerificaRede1D(10, false); });
    const double distancias = bench::bestOf(3, [] { CalculaDistancias1D(10); });
    std::printf("20,000 sections, 50 junctions\n");
    std::printf("ClassificaSecoes1D  %8.3f s\n", classifica);
    std::printf("VerificaMalha       %8.3f s  (%s)\n", verifica, r.texto.toUtf8().constData());
    std::printf("CalculaDistancias1D %8.3f s\n", distancias);
    return r.passou ? 0 : 1;
}
