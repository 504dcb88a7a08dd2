// A project base holding a straight channel and a stored steady hydrodynamic
// run on it, with a generic-transport model whose rows the tests adjust: the
// channel is L x W of 9-node quadrilaterals of side `lado`, depth 5 m, open
// at both ends (x = 0 upstream, x = L downstream), land along y = 0 and y = W,
// and the stored run holds U = 0.5 m/s everywhere every hour.
#pragma once

#include "ColumnRow.h"
#include "ProjectFixture.h"
#include "ResultFileFixture.h"

#include <QDir>

namespace transporttest {

using testsupport::Colunas;

class ChannelFixture : public modeltest::ProjectFixture {
protected:
    // Tests may change the sizes, but before the first write: node numbers, coordinates and
    // boundary rows are all computed from them. The defaults give 20 x 250 = 5000 m by 2 x 250 =
    // 500 m.
    int nx = 20, ny = 2; // elements along x and y
    double lado = 250;
    // A 9-node element has a node halfway along each side, so nx elements span 2 nx + 1 nodes: 41
    // x 5 = 205 nodes by default.
    int ni() const { return 2 * nx + 1; }
    int nj() const { return 2 * ny + 1; }
    int numNos() const { return ni() * nj(); }
    // Node number of grid point (i, j), i along x.
    int no(int i, int j) const { return i * nj() + j + 1; }
    // Ends in a slash, which resultados() relies on when it appends its folder. The same text is
    // stored as the study's base directory.
    QString base() const { return scratch.path(QStringLiteral("estudo")) + QLatin1Char('/'); }
    QString resultados(const QString& pasta) const { return base() + QStringLiteral("Resultados/") + pasta; }

    // Mesh, contour, hydrodynamic boundary and model row, stored M files
    // from 0 to `fim` every hour.
    void escreveCanal(double fim = 25200)
    {
        QDir().mkpath(base());
        // The folder named by MT2DIRETORIO in escreveModelo(); the two must agree.
        QDir().mkpath(resultados(QStringLiteral("transp")));
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base()));
        exec(
            QStringLiteral("INSERT INTO MALHA (MALID,ESTID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,MALLATITUDE,"
                           "MALAREABACIAEXTERNA) VALUES (1,1,9.81,0,-20,0)"));
        QStringList nos;
        // The nodes lie half an element apart, 125 m by default, with depth 5 in every row.
        for (int i = 0; i < ni(); ++i)
            for (int j = 0; j < nj(); ++j)
                nos << QStringLiteral("(1,%1,%2,%3,5,0.01)").arg(no(i, j)).arg(i * lado / 2).arg(j * lado / 2);
        // The brackets quote the table's name, since NO is a keyword in SQL.
        exec(QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ,"
                            "NORUGOSIDADE) VALUES ") +
             nos.join(QLatin1Char(',')));
        // No column list here, so the tuples from elementosQ9() must follow the table's own column
        // order.
        exec(QStringLiteral("INSERT INTO ELEMENTO VALUES ") +
             modeltest::elementosQ9(nx, ny, [this](int i, int j) { return no(i, j); }));
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID,MALID,CONTIPOCONTORNO,CONTITULO) VALUES (1,1,'EX','Canal')"));
        // The final time, the result interval of 3600 and the folder 'hidro' describe the files
        // written at the end of this method, so change them together.
        exec(QStringLiteral(
                 "INSERT INTO MODELOHIDRODINAMICO (MDHID,MALID,ESTID,MDHESTADOEXECUCAO,MDHTEMPOINICIALSIMULACAO,"
                 "MDHTEMPOFINALSIMULACAO,MDHINTTEMPORESULTESP,MDHPASSOTEMPOSIMULACAO,MDHDIRETORIO,"
                 "MDHPERMEABILIDMEIOPOROSO,MDHINCLUIEFEITOONDAS,MDHNUMPONTOSVERTICAL,MDHTIPOFRONTEIRATERRA) VALUES "
                 "(1,1,1,'OK',0,%1,3600,60,'hidro',1,0,0,'1')")
                 .arg(fim));
        escreveFronteiraHidro();
        // The small tolerance keeps the last file despite rounding. With 25200 there are eight
        // files, 0 to 25200, an hour more than the 21600 at which the default transport model
        // ends.
        for (double t = 0; t <= fim + 1e-9; t += 3600)
            modeltest::writeResultFile(resultados(QStringLiteral("hidro")), QStringLiteral("M"), t,
                                       modeltest::doubleColumns({"ELEVACAO", "U", "V"}),
                                       std::vector<std::vector<double>>(numNos(), {0.0, 0.5, 0.0}));
    }

    // The contour walked counter-clockwise from (0, 0): corners "TA", the
    // ends "AG", the sides "TE".
    void escreveFronteiraHidro()
    {
        struct P {
            int i, j;
            const char* tipo;
            double angulo;
        };
        // Each loop starts one node after the last one taken, so no corner is repeated: 41 + 4 +
        // 40 + 3 = 88 nodes by default. `angulo` is the direction of the outward normal in
        // degrees: 270 below, 0 downstream, 90 above, 180 upstream.
        std::vector<P> volta;
        for (int i = 0; i < ni(); ++i)
            volta.push_back({i, 0, i == 0 || i == ni() - 1 ? "TA" : "TE", 270});
        // The upper corner belongs to the land side and takes its 90 degrees; the nodes below it
        // face downstream with 0.
        for (int j = 1; j < nj(); ++j)
            volta.push_back({ni() - 1, j, j == nj() - 1 ? "TA" : "AG", j == nj() - 1 ? 90.0 : 0.0});
        for (int i = ni() - 2; i >= 0; --i)
            volta.push_back({i, nj() - 1, i == 0 ? "TA" : "TE", 90});
        for (int j = nj() - 2; j >= 1; --j)
            volta.push_back({0, j, "AG", 180});
        QStringList linhas;
        int pos = 0;
        for (const P& p : volta) {
            // The normal of the open ends is stored apart from the land normal because a corner
            // has both: node (0, 0) gets 180 for the open end and 270 for the land.
            const double aberta = p.i == 0 ? 180.0 : p.i == ni() - 1 ? 0.0 : 0.0;
            linhas << QStringLiteral("(1,1,%1,1,%2,'%3','1',0,%4,%5)")
                          .arg(no(p.i, p.j))
                          .arg(++pos)
                          .arg(QLatin1String(p.tipo))
                          .arg(aberta)
                          .arg(p.angulo);
        }
        exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CONID,CFRPOSICAO,CFRTIPOFRONTEIRA,"
                            "CFRTIPONO,CFRVAZAO,CFRANGNORMALXCALCABERTA,CFRANGNORMALXCALCTERRA) VALUES ") +
             linhas.join(QLatin1Char(',')));
    }

    // The generic-transport model 1 with working defaults; `mudancas`
    // replaces columns (SQL literals).
    void escreveModelo(const Colunas& mudancas = {})
    {
        // The values go into the SQL as they stand, so text carries its own quotes, in `mudancas`
        // too: {"MT2DIRETORIO", "'outro'"}.
        Colunas c{{"MT2ID", "1"},
                  {"ESTID", "1"},
                  {"MALID", "1"},
                  {"MDHID", "1"},
                  {"MT2TIPOMODELO", "0"},
                  {"MT2DIRETORIO", "'transp'"},
                  {"MT2TEMPOINICIALSIMULACAOTRANSP", "0"},
                  {"MT2TEMPOFINALSIMULACAOTRANSP", "21600"},
                  {"MT2INTTEMPOSIMULACAOTRANSP", "60"},
                  {"MT2INTTEMPORESULTESP", "3600"},
                  {"MT2INTTEMPORESULTTEMP", "600"},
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
                  {"MT2COMABSORCAO", "'0'"}};
        exec(testsupport::insertRowSql(QStringLiteral("MODELOTRANSPORTE2DH"),
                                       testsupport::comMudancas(std::move(c), mudancas)));
    }

    // Open boundary at both ends (value `valor`), land rows along both sides
    // (kind 0, value 0) in the contour's order, the initial condition `inicial`.
    void escreveFronteirasTransporte(double valor = 10)
    {
        QStringList abertas;
        // The positions run on across the two ends: with five nodes per end, upstream takes 1 to 5
        // and downstream 6 to 10.
        int pos = 0;
        for (int i : {0, ni() - 1})
            for (int j = 0; j < nj(); ++j)
                abertas << QStringLiteral("(1,1,%1,1,%2,0,%3)").arg(no(i, j)).arg(++pos).arg(valor);
        exec(QStringLiteral("INSERT INTO CONDFRONTABERTAEULERIANO (MT2ID,MALID,NONUMERO,CONID,CFAPOSICAOCONABERTO,"
                            "CFAPERIODO,CFACONCENTRACAO) VALUES ") +
             abertas.join(QLatin1Char(',')));
        QStringList terra;
        // The land rows count from 1 again: 1 to 41 along y = 0, then 42 to 82 back along y = W.
        // The four corners thus have both an open row and a land row.
        pos = 0;
        for (int i = 0; i < ni(); ++i)
            terra << QStringLiteral("(1,1,1,%1,%2,'0',0,0)").arg(no(i, 0)).arg(++pos);
        // Walked backwards to keep the contour's counter-clockwise order.
        for (int i = ni() - 1; i >= 0; --i)
            terra << QStringLiteral("(1,1,1,%1,%2,'0',0,0)").arg(no(i, nj() - 1)).arg(++pos);
        exec(QStringLiteral("INSERT INTO CONDFRONTTERRAEULERIANO (MT2ID,MALID,CONID,NONUMERO,CFEPOSICAO,CFETIPONO,"
                            "CFECONCENTRACAO,CFETEMPOTRANSICAO) VALUES ") +
             terra.join(QLatin1Char(',')));
    }

    void escreveCondicaoInicial(double inicial)
    {
        QStringList ci;
        // Needs a row for every node number, 1 to numNos(), all with the same concentration.
        for (int n = 1; n <= numNos(); ++n)
            ci << QStringLiteral("(1,1,%1,%2,0)").arg(n).arg(inicial);
        exec(QStringLiteral("INSERT INTO CONDICAOINICIAL2DH (MT2ID,MALID,NONUMERO,CINCONCENTRACAOINICIAL,CINDELTAH) "
                            "VALUES ") +
             ci.join(QLatin1Char(',')));
    }

    // Station 12 on the node at the channel's middle, station 3 inside element 1.
    void escreveEstacoes()
    {
        // Station 12 names a node and has element 0; station 3 names an element and has node 0. By
        // default the middle node is no(20, 2) = 103 at (2500, 250). These coordinates are fixed
        // numbers, so with other sizes they no longer match the node.
        exec(QStringLiteral("INSERT INTO ESTACAOMODTRANSP2DH (ESTID,MT2ID,MALID,ESTNUMERO,ESTNOME,ESTELEMENTO,NONUMERO,"
                            "ESTCOORDENADAX,ESTCOORDENADAY) VALUES (1,1,1,12,'meio',0,%1,2500,250),(2,1,1,3,'elemento',"
                            "1,0,100,100)")
                 .arg(no(ni() / 2, nj() / 2)));
    }

    // Writes a complete case in the order in which the rows refer to each other: mesh and stored
    // run, the model on them, then its boundaries, initial state and stations. The open ends get
    // the default value of 10. A test that needs another end value or final time calls the single
    // steps itself.
    void escreveTudo(double inicial, const Colunas& mudancas = {})
    {
        escreveCanal();
        escreveModelo(mudancas);
        escreveFronteirasTransporte();
        escreveCondicaoInicial(inicial);
        escreveEstacoes();
    }
};

} // namespace transporttest
