// The mesh view window's fixture base: a mixed mesh (a nine-node and an
// eight-node quadrilateral beside a six-node triangle) with land and open
// boundaries, a hydrodynamic model with a station, a coupled 1D mesh, and
// outline files; `aoAbrir` runs a step on the open window, then closes it.
#pragma once

#include "MeshFormFixture.h"
#include "TfrmVisualizaMalha.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace meshviewtest {

using meshformtest::Boxes;
using meshformtest::MeshBase;
using namespace meshview;

// One row of the node table; the number is written out, not taken from the position, so the
// element rows can name it as it stands.
struct NoFix {
    int n;
    double x, y;
};
// Elements share whole sides: 2, 6, 3 joins the nine-node quadrilateral to the triangle, and 1, 8,
// 4 joins it to the eight-node one. Together they cover x from -100 to 200 and y from 0 to 100.
const NoFix kNos[] = {{1, 0, 0},     {2, 100, 0},     {3, 100, 100}, {4, 0, 100},    {5, 50, 0},    {6, 100, 50},
                      {7, 50, 100},  {8, 0, 50},      {9, 50, 50},   {10, 200, 0},   {11, 150, 0},  {12, 150, 50},
                      {13, -100, 0}, {14, -100, 100}, {15, -50, 0},  {16, -50, 100}, {17, -100, 50}};

// SetUp only inserts rows and leaves open() to the test, which can therefore add rows of its own
// before the data module connects.
class MeshViewWindow : public MeshBase {
protected:
    void SetUp() override
    {
        // Must run first: it copies the project file and sets `estudo`, both used below.
        MeshBase::SetUp();
        QDir().mkpath(estudo + "Mapas");
        // Element rows list corners first, then mid-side nodes, then the centre; unused slots stay
        // NULL. The ids tie the rows together: model 5 on mesh 1, and section 31 of 1D mesh 3
        // coupled at node 12.
        QStringList sql{
            QStringLiteral(
                "INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', '%1');"
                "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALUSALONGLAT) VALUES (1, 1, 'Baía', 0);"
                "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                "ELENO7, ELENO8, ELENO9) VALUES (1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9), "
                "(1, 2, 2, 10, 3, 11, 12, 6, NULL, NULL, NULL), (1, 3, 13, 1, 4, 14, 15, 8, 16, 17, NULL);"
                "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (5, 1, 1);"
                "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (1, 1, 'Margens', "
                "'EX');"
                "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) VALUES "
                "(1, 1, 1, 'TE', 1), (1, 5, 1, 'TE', 2), (1, 10, 1, 'AG', 3), (1, 11, 1, 'TA', 4);"
                "INSERT INTO CONDICOESFRONTEIRA (MDHID, MALID, NONUMERO, CFRTIPONOABERTO, CFRDEFASAGEM) "
                "VALUES (5, 1, 10, '2', 1.5);"
                "INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID, ESTCOORDENADAX, ESTCOORDENADAY, "
                "ESTNOME) VALUES (1, 1, 9, 5, 50, 50, 'Centro');"
                "INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID) VALUES (3, 'Rio', 1);"
                "INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (60, 'Trecho-1', 3);"
                "INSERT INTO SECAO1D VALUES (31, 3, 'A', 0, 0, 110, 60, 130, 60);"
                "INSERT INTO SECAO1D VALUES (32, 3, 'B', 1, 0, 110, 80, 130, 80);"
                "INSERT INTO PERFILSECAO1D VALUES (31, 5, 2.5, 0.03, 1);"
                "INSERT INTO CONECSECAO1D VALUES (31, 32, 3, 60);"
                "INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID) VALUES (7, 1, 3);"
                "INSERT INTO ACOPLAMENTO1D (SE1ID, MALID, NOCENTRAL, MDHID, MH1ID) VALUES (31, 1, 12, 5, 7);")
                .arg(estudo)};
        // Depth rises with the node number, so each node has its own: 2.25 at node 1, 6.25 at node
        // 17.
        for (const NoFix& n : kNos)
            sql << QStringLiteral(
                       "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                       "NORUGOSIDADE) VALUES (1, %1, %2, %3, %4, 0.02);")
                       .arg(n.n)
                       .arg(n.x)
                       .arg(n.y)
                       .arg(2 + n.n * 0.25);
        // Joined with nothing between, since each piece ends in its own semicolon.
        exec(sql.join(QString()));
    }
    void TearDown() override
    {
        // A window still modal here is closed before the base class drops the data module; any
        // other modal widget is left alone.
        if (auto* f = qobject_cast<TfrmVisualizaMalha*>(QApplication::activeModalWidget()))
            f->reject();
        MeshBase::TearDown();
    }
    // Runs `enquanto` on the open window, then closes it.
    static void aoAbrir(std::function<void(TfrmVisualizaMalha&)> enquanto)
    {
        // Only queued here, so call this before opening the window: the step runs once an event
        // loop turns. The lambda copies `enquanto` because this function has returned by then.
        QTimer::singleShot(0, [enquanto] {
            auto& f = TfrmVisualizaMalha::Instancia();
            QApplication::processEvents();
            enquanto(f);
            f.reject();
        });
    }
    // Needs the Mapas folder from SetUp; a file of the same name is overwritten, and closed when
    // `f` leaves scope.
    void escreveMapa(const QString& nome, const QString& texto)
    {
        QFile f(estudo + "Mapas/" + nome);
        f.open(QIODevice::WriteOnly);
        f.write(texto.toUtf8());
    }
    // Decimal point for the whole test: set before SetUp, put back after TearDown.
    meshformtest::UserLocale locale{false};
};

} // namespace meshviewtest
