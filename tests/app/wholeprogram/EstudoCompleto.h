// A study set up as a user sets it up in the program: a copy of the template
// base, the program's own services and the engine libraries bound as the
// program binds them, a mesh imported from an Argus file through the mesh
// form's importer (which renumbers its nodes), and on it a hydrodynamic
// model with a coupled non-cohesive sediment model and a coupled
// water-quality model. The channel is 1200 m x 200 m of 9-node
// quadrilaterals, 2 m deep, open at x = 0 where the level rises 0.4 m in
// 600 s, closed elsewhere: the flood current moves the sand.
#pragma once

#include "ColumnRow.h"
#include "EngineBindings.h"
#include "MeshImport.h"
#include "ModelEngines.h"
#include "ModelTestSupport.h"
#include "ProgramServices.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace programatest {

using testsupport::Colunas;

// The engine libraries next to the program, bound once for the process.
inline void ligaMotores()
{
    // Initialising a function-local static runs the lambda on the first call only, so later
    // fixtures in the same process skip bindEngines. CORVANE_ENGINE_DIR must expand to a string
    // literal, since QStringLiteral takes nothing else.
    static const bool ligados = [] {
        corvane::bindEngines(QStringLiteral(CORVANE_ENGINE_DIR));
        return true;
    }();
    (void)ligados;
    // Unlike the binding above, this runs on each call, so a table that another test put in place
    // does not carry over into this study.
    setModelEngines(nullptr); // the models use the process-wide tables
}

// SetUp leaves the project open with mesh 1 imported and no model on it. A test then calls the
// escreve... methods for the models it needs; they take their node numbers from numero, contorno
// and conid, which importaMalha fills. The models refer to one another by the fixed id 1, so each
// method can run once per project. Grid points are named (i, j), with i along the channel from the
// mouth and j across it, 100 m apart.
class EstudoCompleto : public ::testing::Test {
protected:
    // Quadratic elements put a grid point at each corner, mid-side and centre, so n elements in a
    // row have 2n + 1 points. Here that makes ni() = 13, nj() = 5, numNos() = 65, a length of 6 *
    // 200 = 1200 m and largura() = 2 * 200 = 400 m.
    static constexpr int nx = 6, ny = 2;      // elements along and across
    static constexpr double lado = 200;       // element side (m)
    static constexpr double profundidade = 2; // m
    static constexpr double subida = 0.4;     // level rise at the mouth over the run (m)
    // The three models share this end time. With their 60 s step it gives 10 steps, and the series
    // at the mouth is scaled by it too, so a change here also changes how fast the level rises.
    static constexpr double tempoFinal = 600; // s
    static int ni() { return 2 * nx + 1; }
    static int nj() { return 2 * ny + 1; }
    static int numNos() { return ni() * nj(); }
    static double largura() { return ny * lado; }

    // The order matters. Settings are isolated before anything else runs, the study and mesh rows
    // go into the file before the module opens it, and the import comes last because it reads back
    // through ProjectConnection(). A failed ASSERT in importaMalha returns from that method alone,
    // but googletest then skips the test body, so no test works on a half-filled numero.
    void SetUp() override
    {
        shelltest::isolateSettings();
        file = scratch.path(QStringLiteral("projeto.mdb"));
        shelltest::copyTemplate(file);
        ligaMotores();
        corvane::installModelServices();
        QDir().mkpath(base() + QStringLiteral("Malhas"));
        QDir().mkpath(base() + QStringLiteral("Rascunho"));
        // Study 1 may already be in the template, hence INSERT OR REPLACE. The mesh row below
        // names this study through ESTID 1, and GravaMalha later fills the mesh with MALID 1.
        exec(QStringLiteral("INSERT OR REPLACE INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', '%1')")
                 .arg(base()));
        exec(QStringLiteral(
            "INSERT INTO MALHA (MALID,ESTID,MALNOME,MALNIVELAGUAMEDIO,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,"
            "MALLATITUDE,MALAREABACIAEXTERNA,MALANGULOENTRENORTEEIXOX,MALMASSAESPECIFICAAGUA,MALMASSAESPECIFICAAR) "
            "VALUES (1,1,'canal',0,9.81,0,0,0,90,1000,1.2)"));
        setDiretorioBase(base());
        open();
        importaMalha();
    }
    void TearDown() override
    {
        // The base directory is process-wide state, so it is cleared here and the next test does
        // not inherit a path into this scratch directory.
        setDiretorioBase(QString());
        module.reset();
    }

    // The trailing slash is part of the value: callers append names such as "Malhas/canal.exp"
    // directly, and the same text is stored in ESTDIRETORIOBASE.
    QString base() const { return scratch.path(QStringLiteral("estudo")) + QLatin1Char('/'); }
    QString resultados(const QString& pasta) const { return base() + QStringLiteral("Resultados/") + pasta; }
    // Works on the file by its path and not through the module's connection, which is why SetUp
    // can use it before open().
    void exec(const QString& sql) { shelltest::execRaw(file, sql); }
    void open() { module = shelltest::openModule(file, recorder); }
    void reabre()
    {
        // The old module has to go first. With open() alone, the assignment would build the second
        // module on the same file while the first still held it.
        module.reset();
        open();
    }
    // Returns the first column of the first row as text, and an empty string when the query finds
    // no row. It goes through ProjectConnection(), so it sees what the program sees and needs the
    // module open.
    QString valor(const QString& sql) const
    {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.Open();
        return q.Eof() ? QString() : q.Fields(0).AsString();
    }

    // The Argus file of the channel (node numbers shuffled, depth and
    // roughness given), read and renumbered and written as mesh 1.
    void importaMalha()
    {
        // Gives each grid point a scattered number for the file. 17 has no common factor with 65,
        // so multiplying modulo 65 only reorders the points and no two share a number; a different
        // nx or ny must keep that true. The results run from 7 to 199 in steps of 3, so they are
        // neither consecutive nor start at 1. For example (0, 0) gets 7, (0, 1) gets 7 + 17 * 3 =
        // 58 and (1, 0) gets 7 + 20 * 3 = 67.
        const auto id = [](int i, int j) { return 7 + ((i * nj() + j) * 17 % numNos()) * 3; };
        QStringList elementos, nos;
        int e = 0;
        for (int ex = 0; ex < nx; ++ex)
            for (int ey = 0; ey < ny; ++ey) {
                // Elements advance two grid points at a time, so neighbours share the three points
                // of their common side: ex = 0 covers i = 0 to 2 and ex = 1 covers i = 2 to 4.
                const int i = 2 * ex, j = 2 * ey;
                // Local node order: the four corners counter-clockwise from the lower left, then
                // the mid-sides in the same sense starting with the lower one, then the centre.
                // Another order would describe a twisted element.
                const int p[9][2] = {{i, j},         {i + 2, j},     {i + 2, j + 2}, {i, j + 2},    {i + 1, j},
                                     {i + 2, j + 1}, {i + 1, j + 2}, {i, j + 1},     {i + 1, j + 1}};
                // One line per element: its number from 1, then its nine node numbers. The first
                // one begins "1 7 127 34 109", the corners (0, 0), (2, 0), (2, 2) and (0, 2).
                QString linha = QString::number(++e);
                for (const auto& s : p)
                    linha += QLatin1Char(' ') + QString::number(id(s[0], s[1]));
                elementos << linha;
            }
        // One line per node: number, x, y, depth and roughness. Point (2, 2) becomes "34 200 200 2
        // 0.02".
        for (int i = 0; i < ni(); ++i)
            for (int j = 0; j < nj(); ++j)
                nos << QStringLiteral("%1 %2 %3 %4 0.02")
                           .arg(id(i, j))
                           .arg(i * lado / 2)
                           .arg(j * lado / 2)
                           .arg(profundidade);
        // The Malhas folder was created in SetUp. The file starts with the element and node
        // counts, here "12 65", followed by the element lines and then the node lines.
        const QString arquivo = base() + QStringLiteral("Malhas/canal.exp");
        shelltest::writeFile(arquivo, (QStringLiteral("%1 %2\n").arg(elementos.size()).arg(nos.size()) +
                                       elementos.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                                       nos.join(QLatin1Char('\n')) + QLatin1Char('\n'))
                                          .toUtf8());
        importacao::TMalhaLida m;
        QString mensagem;
        ASSERT_TRUE(importacao::PreparaMalha(arquivo, false, m, mensagem)) << mensagem.toStdString();
        // Writes into mesh 1, the MALHA row inserted in SetUp. The counts returned are checked at
        // once, since the rest of the fixture builds its SQL on numNos().
        const importacao::TResultadoImportacao r = importacao::GravaMalha(1, m, false, base()).value();
        ASSERT_EQ(r.nNos, numNos());
        ASSERT_EQ(r.nElem, nx * ny);
        // The stored numbers of the grid points, found by their coordinates.
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT NONUMERO, NOCOORDENADAX, NOCOORDENADAY FROM [NO] WHERE MALID=1"));
        q.Open();
        // Turns coordinates back into grid indices: x = 300 gives 300 * 2 / 200 = 3. Rounding, not
        // truncating, keeps a stored 299.9999 from landing on index 2.
        for (; !q.Eof(); q.Next())
            numero[{int(std::lround(q.Fields(1).AsFloat() * 2 / lado)),
                    int(std::lround(q.Fields(2).AsFloat() * 2 / lado))}] = q.Fields(0).AsInteger();
        // Two nodes falling on the same grid point would overwrite each other in the map, so a
        // size of 65 also shows that no two stored nodes coincide.
        ASSERT_EQ(int(numero.size()), numNos());
        // Compares the stored numbers with those written to the file and stops looking once one
        // differs. A test can check this flag to be sure that the mesh really changed its
        // numbering.
        renumerada = false;
        for (int i = 0; i < ni() && !renumerada; ++i)
            for (int j = 0; j < nj(); ++j)
                renumerada = renumerada || no(i, j) != id(i, j);
        // The imported contour, in its stored order.
        TADOQueryZv f(&ProjectConnection(),
                      QStringLiteral("SELECT NONUMERO, CONID FROM FRONTEIRA WHERE MALID=1 ORDER BY FROPOSICAO"));
        f.Open();
        for (; !f.Eof(); f.Next()) {
            // Each row overwrites conid, so the last one read is kept. That suits this channel,
            // whose boundary is a single closed contour.
            contorno.push_back(f.Fields(0).AsInteger());
            conid = f.Fields(1).AsInteger();
        }
        // The perimeter of the grid with each corner counted once: 2 * 12 + 2 * 4 = 32 nodes.
        ASSERT_EQ(int(contorno.size()), 2 * (ni() - 1) + 2 * (nj() - 1));
    }

    // Node number of grid point (i, j) after the import; its coordinates.
    int no(int i, int j) const { return numero.at({i, j}); }
    // The reverse of no(), by a linear search that is cheap at 65 nodes. An unknown number gives
    // (-1, -1), which naBoca() takes as not on the mouth, so tipoFronteira() would answer "TE" for
    // it; no() instead throws for a point outside the grid.
    std::pair<int, int> ponto(int n) const
    {
        for (const auto& [p, k] : numero)
            if (k == n)
                return p;
        return {-1, -1};
    }
    bool naBoca(int n) const { return ponto(n).first == 0; }
    bool cantoBoca(int n) const { return naBoca(n) && (ponto(n).second == 0 || ponto(n).second == nj() - 1); }
    // Open positions run down the mouth from its upper corner, as the
    // counter-clockwise contour walks it.
    int posicaoAberta(int n) const { return naBoca(n) ? nj() - ponto(n).second : 0; }
    // The corner test must come first, because the two corners also satisfy naBoca(). Of the five
    // mouth nodes, two are "TA" and three "AG"; the other 27 contour nodes are "TE".
    QString tipoFronteira(int n) const
    {
        return cantoBoca(n) ? QStringLiteral("TA") : naBoca(n) ? QStringLiteral("AG") : QStringLiteral("TE");
    }

    // The hydrodynamic model 1 on the imported boundary: the mouth open with
    // an elevation series, the rest land; coupled to sediment model 1 (its
    // bed evolution computed) and water-quality model 1.
    void escreveHidro()
    {
        QStringList f, cf;
        for (std::size_t p = 0; p < contorno.size(); ++p) {
            const int n = contorno[p];
            const auto [i, j] = ponto(n);
            // The two corners at the closed end, x = 1200 m, get node type '5' below; the
            // remaining contour nodes get '0'.
            const bool cantoFundo = i == ni() - 1 && (j == 0 || j == nj() - 1);
            // The type and open position are written both to the mesh's own boundary and to the
            // model's conditions below, from the same two helpers, so the tables agree. The upper
            // mouth corner (0, 4) gets 'TA' and 5 - 4 = 1, the lower one 'TA' and 5, and a node
            // off the mouth gets position 0.
            exec(QStringLiteral("UPDATE FRONTEIRA SET FROTIPOFRONTEIRA='%1', FROPOSICAOCONABERTO=%2, "
                                "FROPERTENCEBACIAEXTERNA='F' WHERE MALID=1 AND NONUMERO=%3")
                     .arg(tipoFronteira(n))
                     .arg(posicaoAberta(n))
                     .arg(n));
            // CFRPOSICAO counts from 1 in the order of contorno, which is the FROPOSICAO order
            // read after the import.
            cf << QStringLiteral("(1,1,%1,%2,%3,%4,'%5','%6','0',0,0,0,0,0,0.01,0,NULL)")
                      .arg(n)
                      .arg(conid)
                      .arg(p + 1)
                      .arg(posicaoAberta(n))
                      .arg(tipoFronteira(n))
                      .arg(cantoFundo ? QStringLiteral("5") : QStringLiteral("0"));
        }
        exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CONID,CFRPOSICAO,"
                            "CFRPOSICAOCONABERTO,CFRTIPOFRONTEIRA,CFRTIPONO,CFRTIPONOABERTO,CFRANGNORMALX,"
                            "CFRDEFASAGEM,CFRELEVACAOBASE,CFRTEMPORADIACAO,CFRVAZAO,CFRDECLIVIDADE,"
                            "CFRCOTAALAGAMENTO,CFRANGNORMALXCALCABERTA) VALUES ") +
             cf.join(QLatin1Char(',')));
        // The values must stay in the order of the column list. The end of the row sets the
        // coupling: MSDID 1 and MT2ID 1 name the models that escreveSedimento and escreveQualidade
        // write.
        exec(QStringLiteral(
                 "INSERT INTO MODELOHIDRODINAMICO (MDHID,MALID,ESTID,MDHDIRETORIO,MDHESTADOEXECUCAO,"
                 "MDHTEMPOINICIALSIMULACAO,MDHTEMPOFINALSIMULACAO,MDHPASSOTEMPOSIMULACAO,MDHINTTEMPORESULTESP,"
                 "MDHINTTEMPORESULTTEMP,MDHNUMPONTOSVERTICAL,MDHCALCULOPERFILVELOCIDADE,MDHTERMOEQADV,MDHTERMOEQBST,"
                 "MDHTERMOEQCOR,MDHTERMOEQEDV,MDHTERMOEQSFI,MDHTERMOEQTFI,MDHCONSTANTEVONKARMAN,MDHMODOEQF,MDHMODOEFI,"
                 "MDHMODOVFI,MDHTERMOEQEQF,MDHTERMOEQEFI,MDHTERMOEQVFI,MDHTIPOFRONTEIRAABERTA,MDHTIPOFRONTEIRATERRA,"
                 "MDHCONDICAOLIMITE,MDHCOEFDESFRONTTERRA,MDHMAXDECLIVNORMAL,MDHMODOVERTICESFRONTEIRATERRA,"
                 "MDHTIPOALAGASECA,MDHPERMEABILIDMEIOPOROSO,MDHCOMABSORCAO,MDHCOMTOLVIK,MDHMQAACOPLADO,"
                 "MDHINCLUIEFEITOONDAS,MDHGEROUBASE,MDHCALCINTVISCOSIDADE,MDHDISTMINADMFA,MDHPOTENCIAFA,"
                 "MDHCALIBRADORCELERIADE,MDHFRONTEIRAABERTAHOMOGENIA,MDHUSAFORMFRONTGENERICAANTIGA,MDHUTILIZAGNMD,"
                 "MDHUTILIZANIVELMEDIOFA,MDHPASSOTEMPOELEVFRONTABERTA,MSDID,MDHFORMULATOLVIK,MT2ID) VALUES "
                 "(1,1,1,'hidro','NT',0,%1,60,120,60,2,'NC','N','S','N','N','N','N',0.4,'O','O','O','0','0','0','3',"
                 "'1','0',1,1,0,'2',1,'0','1','1',0,'F',0,1,2,1,0,0,0,0,60,1,1,1)")
                 .arg(tempoFinal));
        // The loop over n relies on the import having numbered the nodes from 1 to 65 without
        // gaps. The nodes start with zero level and velocity, which matches the zero level at the
        // mouth at the first instant.
        QStringList iniciais, elevacoes;
        for (int n = 1; n <= numNos(); ++n)
            iniciais << QStringLiteral("(1,1,%1,0,0,0)").arg(n);
        exec(QStringLiteral("INSERT INTO CONDICAOINICIAL (MDHID,MALID,NONUMERO,CDIELEVACAO,CDIU,CDIV) VALUES ") +
             iniciais.join(QLatin1Char(',')));
        // The level at the mouth every 60 s, to beyond the run's end.
        for (int j = 0; j < nj(); ++j)
            for (int k = 1; k <= 21; ++k)
                elevacoes << QStringLiteral("(1,1,%1,%2,%3)")
                                 .arg(no(0, j))
                                 .arg(k)
                                 .arg(std::min(subida, subida * (k - 1) * 60 / tempoFinal), 0, 'g', 17);
        // Row k holds the level at (k - 1) * 60 s: 0 at k = 1, 0.4 * 300 / 600 = 0.2 at k = 6 and
        // 0.4 from k = 11 on. The series goes on to 1200 s at the constant level, twice the run's
        // length. The level is printed with 17 significant digits so that the double survives the
        // trip through text.
        exec(QStringLiteral(
                 "INSERT INTO ELEVACAOFRONTEIRAABERTA (MDHID,MALID,NONUMERO,EFRPASSOTEMPO,EFRELEVACAO) VALUES ") +
             elevacoes.join(QLatin1Char(',')));
        // Point (2, ny) is the one at x = 200 m, y = 200 m, the middle of the channel's width,
        // because ny is also the middle index of the 2 * ny + 1 points across. The coordinates
        // written must stay those of that node.
        exec(QStringLiteral("INSERT INTO ESTACAO (ESTID,MALID,NONUMERO,MDHID,ESTCOORDENADAX,ESTCOORDENADAY,"
                            "ESTELEMENTO,ESTNOME,ESTNUMERO) VALUES (1,1,%1,1,%2,%3,0,'perto da boca',1)")
                 .arg(no(2, ny))
                 .arg(lado)
                 .arg(largura() / 2));
        // The folder name repeats MDHDIRETORIO; the other two models pair their folder and
        // directory column in the same way.
        QDir().mkpath(resultados(QStringLiteral("hidro")));
    }

    // Sediment model 1: one class of 0.2 mm sand, Ackers & White, bed of
    // 0.5 m erodible thickness everywhere, no inflow of sand at the mouth,
    // a station near the mouth (the hydrodynamic model's).
    void escreveSedimento()
    {
        // Values are SQL text, so character columns carry their own quotes inside the string
        // ("'sed'") and numbers do not. The times match the hydrodynamic model's: 0 to 600 s with
        // a step of 60 s.
        Colunas c{{"MSDID", "1"},
                  {"ESTID", "1"},
                  {"MALID", "1"},
                  {"MDHID", "1"},
                  {"MSDDIRETORIO", "'sed'"},
                  {"MSDTITULO", "'areia'"},
                  {"MSDTIPOMODELO", "1"},
                  {"MSDTEMPOINICIAL", "0"},
                  {"MSDTEMPOFINAL", QString::number(tempoFinal)},
                  {"MSDPASSOTEMPO", "60"},
                  {"MSDINTTEMPORESULTESP", "120"},
                  {"MSDINTTEMPORESULTTEMP", "60"},
                  {"MSDCICLOVELOCIDADE", "'F'"},
                  {"MSDTIPOVELOCIDADE", "1"},
                  {"MSDACKERSWHITE", "'T'"},
                  {"MSDVISCSINEMATICA", "0.000001"},
                  {"MSDFATORACELERACAOMORFOLOGICA", "1"},
                  {"MSDMODOFILTRO", "'O'"},
                  {"MSDMODOFILTRODHACUM", "'O'"},
                  {"MSDMODOFILTROVAZAOSOLIDA", "'O'"},
                  {"MDSMODODEVAZAOFRONT", "'1'"},
                  {"MSDINTTEMPOFRONT", "0"},
                  {"MSDCOMCONDCONTINUACAO", "0"},
                  {"MSDCOMCONDINTERNA", "0"},
                  {"MSDCOEFICIENTEK", "1"},
                  {"MSDCOMTRANSPTRANSV", "0"},
                  {"MSDCOMENCOURACAMENTO", "0"}};
        exec(testsupport::insertRowSql(QStringLiteral("MODELOSEDIMENTO"), c));
        // Class 11 is named again by the bed's composition and by the inflow rows below; changing
        // the number here means changing it there.
        exec(
            QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID,MSDID,CLSNOME,CLSDIAMETROSEDIMENTO,CLSMASSAESPSED,"
                           "CLSTOLERANCIA,CLSPOROSIDADE) VALUES (11,1,'areia',0.2,2650,10,0.4)"));
        // Both tables get one row per node, numbered 1 to 65 as in the initial conditions of the
        // hydrodynamic model. The 0.5 is the erodible limit, and the fundo rows assign the nodes
        // to bed 1.
        QStringList limite, fundo;
        for (int n = 1; n <= numNos(); ++n) {
            limite << QStringLiteral("(1,1,%1,0.5)").arg(n);
            fundo << QStringLiteral("(1,%1,1,1)").arg(n);
        }
        exec(QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID,MALID,NONUMERO,LESLIMITE) VALUES ") +
             limite.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO FUNDO (FUNID,FUNNOME,MSDID) VALUES (1,'fundo',1)"));
        // Bed 1 is made of class 11 alone, so the single entry of 100 describes its whole
        // composition.
        exec(QStringLiteral("INSERT INTO CARACSEDIMENTO (FUNID,CSDESPESSURAINICIAL,CLSID) VALUES (1,100,11)"));
        exec(QStringLiteral("INSERT INTO NOSDOFUNDO (MALID,NONUMERO,FUNID,MSDID) VALUES ") +
             fundo.join(QLatin1Char(',')));
        // The five mouth nodes, corners included, get a boundary row and one solid discharge of 0
        // for class 11. The two tables order their columns differently, so the node and contour
        // numbers stand at different places in the two lists.
        QStringList f, v;
        for (int j = 0; j < nj(); ++j) {
            f << QStringLiteral("(1,1,%1,%2,0,'2')").arg(no(0, j)).arg(conid);
            v << QStringLiteral("(11,0,1,1,%1,%2,0)").arg(no(0, j)).arg(conid);
        }
        exec(QStringLiteral("INSERT INTO CONDFRONTMODSED (MSDID,MALID,NONUMERO,CONID,FTSPOSICAO,FTSTIPONO) VALUES ") +
             f.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO VAZAOMODSED (CLSID,VTSPASSOTEMPO,MSDID,MALID,NONUMERO,CONID,VTSVAZAOSOLIDA) "
                            "VALUES ") +
             v.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID,MSDID,EMSNOME,NONUMERO,EMSELEMENTO,EMSCOORDENADAX,"
                            "EMSCOORDENADAY,EMSNUMERO) VALUES (7,1,'perto da boca',%1,0,%2,%3,1)")
                 .arg(no(2, ny))
                 .arg(lado)
                 .arg(largura() / 2));
        QDir().mkpath(resultados(QStringLiteral("sed")));
    }

    // Water-quality model 1: salinity, 35 at the mouth, 0 inside.
    void escreveQualidade()
    {
        // As in the sediment model, the values are SQL text with their own quotes. MDHID 1 points
        // back to the hydrodynamic model, whose MT2ID points here, and the step and run length are
        // the same as there.
        Colunas c{{"MT2ID", "1"},
                  {"ESTID", "1"},
                  {"MALID", "1"},
                  {"MDHID", "1"},
                  {"MT2TIPOMODELO", "4"},
                  {"MT2DIRETORIO", "'qualidade'"},
                  {"MT2TEMPOINICIALSIMULACAOTRANSP", "0"},
                  {"MT2TEMPOFINALSIMULACAOTRANSP", QString::number(tempoFinal)},
                  {"MT2INTTEMPOSIMULACAOTRANSP", "60"},
                  {"MT2INTTEMPORESULTESP", "120"},
                  {"MT2INTTEMPORESULTTEMP", "60"},
                  {"MT2DXX", "1"},
                  {"MT2DXY", "0"},
                  {"MT2DYY", "1"},
                  {"MT2NUMPECLETMAX", "2"},
                  {"MT2MODODEDIFUSAOTURBULENTA", "0"},
                  {"MT2TERMOXDAESCALA", "0"},
                  {"MT2TERMOYDAESCALA", "0"},
                  {"MT2TERMODEFILTRAGEMNOTEMPO", "1"},
                  {"MT2MODODEFILTRAGEM", "'O'"},
                  {"MT2NUMEROVEZESAPLICAFILTRO", "0"},
                  {"MT2MODOFILTRODH", "'O'"},
                  {"MT2MODOFILTRODHACUM", "'O'"},
                  {"MT2FORCAFILTRO", "0"},
                  {"MT2VALORMINIMODACONCENTRACAO", "0"},
                  {"MT2VALORMAXIMODACONCENTRACAO", "100"},
                  {"MT2MODOFLUXOFTABERTA", "0"},
                  {"MT2INTTEMPOFLUXOFTABERTA", "0"},
                  {"MT2MODODEFLUXO", "0"},
                  {"MT2INTTEMPOCONCFRONTTERRA", "0"},
                  {"MT2MODOVERTICES", "0"},
                  {"MT2PESOPONDERACAO", "0"},
                  {"MT2MODOT90", "'1'"},
                  {"MT2CONSTANTEDEDECAIMENTO", "0"},
                  {"MT2FATORRESSUSPENSAO", "0"},
                  {"MT2TOLERANCIA", "0"},
                  {"MT2VELSEDIMENTACAO", "0"},
                  {"MT2TENSAOCRITICAFUNDO", "0"},
                  {"MT2CONSIDADVMEIOPOROSO", "1"},
                  {"MT2USAESPESSURA", "'0'"},
                  {"MT2ALTURACAMADA", "0"},
                  {"MT2TIPOVELOCIDADE", "1"},
                  {"MT2CICLOVELOCIDADE", "'F'"},
                  {"MT2COMCONDINTERNA", "'0'"},
                  {"MT2COMABSORCAO", "'0'"},
                  {"MT2TIPOCALCSALINIDADE", "'1'"},
                  {"MT2TIPOCALCTEMPERATURA", "'0'"},
                  {"MT2LETEMPRADUMD", "'1'"},
                  {"MT2RADIACAOSOLAR", "300"},
                  {"MT2UMIDADEAR", "70"},
                  {"MT2TEMPARMAX", "30"},
                  {"MT2TEMPARMIN", "20"},
                  {"MT2TIPORADIACAOSOLAR", "'1'"},
                  {"MT2FRACAODIANOITE", "0.5"},
                  {"MT2CALIBRATAXAREAERACAO", "1"},
                  {"MT2ODDAPRECIPITACAO", "10"},
                  {"MT2OTIMOLUZ", "145"},
                  {"MT2TXMORTENPREDFITO", "0.1"},
                  {"MT2TAXAPREDFITO", "1"},
                  {"MT2TAXACRESFITO", "2"},
                  {"MT2TAXAPERDAFITOPORRESPEXCRE", "0.2"},
                  {"MT2TAXAPERDAZOOPORRESPEXCRE", "0.03"},
                  {"MT2PERDAZOOPORPREDACAO", "0.05"},
                  {"MT2EFICPREDZOOSOBREFITO", "0.5"},
                  {"MT2COEFMINERALINITROGENIO", "0.05"},
                  {"MT2FRACAONORGDISSOLV", "1"},
                  {"MT2COEFMINERALIFOSFORO", "0.2"},
                  {"MT2TXMORTENPREDZOO", "0.01"},
                  {"MT2FRACAOPORGDISSOLVIDO", "0.85"},
                  {"MT2DEMANDAO2SEDIMENTO", "1"},
                  {"MT2FRACAODBODISSOLVIDA", "0.5"},
                  {"MT2TAXAPREDACAOZOOSOBREFITO", "10"},
                  {"MT2QTDOXIGENIOCONSUMIDA", "2.67"},
                  {"MT2RELCARBONOCLORFILA", "20"},
                  {"MT2TAXAMEIASATPREFAMONIA", "50"},
                  {"MT2VELPRECIPFOSFOROINORG", "0.4"},
                  {"MT2FRACAOMORTERESPFITONITORG", "0.5"},
                  {"MT2FRACMORTERESPFITOPRFOSORG", "0.5"},
                  {"MT2CONSTMEIASATN", "25"},
                  {"MT2CONSTMEIASATP", "20"},
                  {"MT2RAZAONITCLOROFILAMAX", "12"},
                  {"MT2RAZAONITCLOROFILAMIN", "3"},
                  {"MT2RAZAOFOSFOROCLOROFILAMAX", "5"},
                  {"MT2RAZAOFOSFOROCLOROFILAMIN", "0.5"},
                  {"MT2CONSTMEIASATCONSFOSF", "0.05"},
                  {"MT2CONSTMEIASATCONSFOSFINORG", "0.05"},
                  {"MT2TAXAMINERALIZACAOCOD", "0.2"},
                  {"MT2MASSACONSUMIDACOD", "0.382"},
                  {"MT2BAROCLINICO", "0"},
                  {"MT2DATA", "'2010-03-01 00:00:00'"},
                  {"MT2HORA", "0"}};
        // These columns share one value each, a lower limit of 0 here and an upper one of 100
        // below. They have to be in the map before insertRowSql builds the statement from it.
        for (const char* limite :
             {"MT2VALORMINCONCTEMPERATURA", "MT2VALORMINCONCAMONIA", "MT2VALORMINCONCNITRATO",
              "MT2VALORMINCONCZOOPLANCTON", "MT2VALORMINCONCNITROGENIOORG", "MT2VALORMINCONCFOSFOROINORG",
              "MT2VALORMINCONCFOSFOROORG", "MT2VALORMINCONCDBO", "MT2VALORMINCONCOD", "MT2VALORMINCONCCLOROFILA"})
            c[QString::fromLatin1(limite)] = QStringLiteral("0");
        for (const char* limite :
             {"MT2VALORMAXCONCTEMPERATURA", "MT2VALORMAXCONCAMONIA", "MT2VALORMAXCONCNITRATO",
              "MT2VALORMAXCONCZOOPLANCTON", "MT2VALORMAXCONCNITROGENIOORG", "MT2VALORMAXCONCFOSFOROINORG",
              "MT2VALORMAXCONCFOSFOROORG", "MT2VALORMAXCONCDBO", "MT2VALORMAXCONCOD", "MT2VALORMAXCONCCLOROFILA"})
            c[QString::fromLatin1(limite)] = QStringLiteral("100");
        exec(testsupport::insertRowSql(QStringLiteral("MODELOTRANSPORTE2DH"), c));
        QStringList abertas, terra, iniciais;
        // The open position nj() - j is what posicaoAberta() gives for the same nodes, 1 at the
        // upper corner and 5 at the lower, so the order agrees with the hydrodynamic boundary.
        for (int j = 0; j < nj(); ++j)
            abertas << QStringLiteral("(1,1,%1,%2,%3,0,35)").arg(no(0, j)).arg(conid).arg(nj() - j);
        exec(QStringLiteral("INSERT INTO CONDFRONTABERTAEULERIANO (MT2ID,MALID,NONUMERO,CONID,CFAPOSICAOCONABERTO,"
                            "CFAPERIODO,CFACONCENTRACAO) VALUES ") +
             abertas.join(QLatin1Char(',')));
        // The "AG" nodes are left out but the "TA" corners are kept, so those two appear among
        // both the open and the land conditions. pos advances only for the nodes written, which
        // numbers the 32 - 3 = 29 rows from 1 without gaps.
        int pos = 0;
        for (int n : contorno)
            if (tipoFronteira(n) != QLatin1String("AG"))
                terra << QStringLiteral("(1,1,%1,%2,%3,'0',0,0)").arg(conid).arg(n).arg(++pos);
        exec(QStringLiteral("INSERT INTO CONDFRONTTERRAEULERIANO (MT2ID,MALID,CONID,NONUMERO,CFEPOSICAO,CFETIPONO,"
                            "CFECONCENTRACAO,CFETEMPOTRANSICAO) VALUES ") +
             terra.join(QLatin1Char(',')));
        // The concentration starts at 0 over the whole mesh, the mouth nodes included; the 35
        // enters through the open boundary rows above.
        for (int n = 1; n <= numNos(); ++n)
            iniciais << QStringLiteral("(1,1,%1,0,0,0)").arg(n);
        exec(QStringLiteral("INSERT INTO CONDICAOINICIAL2DH (MT2ID,MALID,NONUMERO,CINDELTAH,CINCONCENTRACAOINICIAL,"
                            "CINCONCTEMP) VALUES ") +
             iniciais.join(QLatin1Char(',')));
        // The same node and coordinates as the stations of the other two models, so the results of
        // the three can be compared at one point.
        exec(QStringLiteral("INSERT INTO ESTACAOMODTRANSP2DH (ESTID,MT2ID,MALID,ESTNUMERO,ESTNOME,ESTELEMENTO,NONUMERO,"
                            "ESTCOORDENADAX,ESTCOORDENADAY) VALUES (1,1,1,1,'perto da boca',0,%1,%2,%3)")
                 .arg(no(2, ny))
                 .arg(lado)
                 .arg(largura() / 2));
        QDir().mkpath(resultados(QStringLiteral("qualidade")));
    }

    // Members are destroyed in reverse order of declaration, so module goes before the recorder it
    // was opened with and before scratch. Keep module below both.
    shelltest::ScratchDir scratch;
    QString file;
    shelltest::Recorder recorder;
    std::unique_ptr<TdmKqz> module;
    std::map<std::pair<int, int>, int> numero; // grid point -> stored node number
    std::vector<int> contorno;                 // the imported contour's nodes, in order
    // The contour's stored id, replaced by the import and repeated in the boundary rows of the
    // three models.
    int conid = 1;
    bool renumerada = false;
};

} // namespace programatest
