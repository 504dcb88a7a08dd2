// A wave-generation model stored in a project base: a rectangle of 9-node
// quadrilaterals (west half) and 6-node triangles (east half, two per cell),
// open on its west side and land elsewhere, one outer contour walked
// counter-clockwise from the south-west corner, the model row (0 to 7200 s,
// results every 3600 s, a wind duration of 1 h) and a uniform wind. Tests
// change the rows with SQL before open().
#pragma once

#include "GradeRetangular.h"
#include "ModelTestSupport.h"
#include "ProjectFixture.h"
#include "TModGeracaoOnda.h"
#include "onda.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace ondatest {

// What the recording engine saw, and how it answers.
struct RegistroOnda {
    int inic = 0, gera = 0, final = 0;
    OndaInicgeraondaArgs ini{};
    OndaGeraondaArgs gerados{};
    std::vector<double> niveis; // NivelMedio of each GERAONDA
    int falhaNoPasso = 0;       // GERAONDA number that returns ONDA_BAD_DELTAP (0: none)
};

inline RegistroOnda& registro()
{
    static RegistroOnda r;
    return r;
}

inline int32_t inicRegistrado(CORVANE_PARAMS(ONDA_INICGERAONDA_ARGS))
{
    registro().ini = OndaInicgeraondaArgs{CORVANE_ARG_NAMES(ONDA_INICGERAONDA_ARGS)};
    ++registro().inic;
    return ONDA_OK;
}

// Writes recognisable fields: node k's height is k + the step count / 10.
inline int32_t geraRegistrado(CORVANE_PARAMS(ONDA_GERAONDA_ARGS))
{
    RegistroOnda& r = registro();
    r.gerados = OndaGeraondaArgs{CORVANE_ARG_NAMES(ONDA_GERAONDA_ARGS)};
    ++r.gera;
    r.niveis.push_back(NivelMedio);
    if (r.gera == r.falhaNoPasso)
        return ONDA_BAD_DELTAP;
    for (int i = 0; i < NN; ++i) {
        FETCHV[i] = 100.0 * (i + 1);
        HSIG[i] = (i + 1) + r.gera / 10.0;
        TP[i] = 2.0;
        TWM[i] = 0.5;
        TWMHRM[i] = 0.25;
        UBM[i] = 0.125;
        SXX[i] = 10;
        SYY[i] = 20;
        SXY[i] = 30;
    }
    return ONDA_OK;
}

inline int32_t finalRegistrado()
{
    ++registro().final;
    return ONDA_OK;
}

// The model with its fields open to the tests.
class ModeloAberto : public TModGeracaoOnda {
public:
    using TModGeracaoOnda::DeltaP;
    using TModGeracaoOnda::fContinua;
    using TModGeracaoOnda::fTempo;
    using TModGeracaoOnda::fTempoFinalSimulacao;
    using TModGeracaoOnda::fTempoInicialSimulacao;
    using TModGeracaoOnda::Malha;
    using TModGeracaoOnda::TModGeracaoOnda;
    using TModGeracaoOnda::Vento;
};

// Cells along x and y and their side (m): 4 x 2 of 1000 m unless a test
// changes them.
class WaveFixture : public modeltest::ProjectFixture, protected modeltest::GradeRetangular {
protected:
    WaveFixture() : GradeRetangular(4, 2, 1000) {}
    int quads = 2;           // the first `quads` cells along x are quadrilaterals
    double profundidade = 5; // m
    corvane::EngineBindings engines;
    modeltest::RecordingWindow window;

    void SetUp() override
    {
        ProjectFixture::SetUp();
        registro() = RegistroOnda{};
        engines = modeltest::linkedEngines();
        usaMotorRegistrado();
        exec(QStringLiteral("INSERT OR REPLACE INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(estudo()));
    }

    void usaMotorRegistrado()
    {
        engines.onda.INICGERAONDA = &inicRegistrado;
        engines.onda.GERAONDA = &geraRegistrado;
        engines.onda.FINALGERAONDA = &finalRegistrado;
        setModelEngines(&engines);
    }
    void usaMotorReal()
    {
        engines.onda.INICGERAONDA = &::INICGERAONDA;
        engines.onda.GERAONDA = &::GERAONDA;
        engines.onda.FINALGERAONDA = &::FINALGERAONDA;
        setModelEngines(&engines);
    }

    QString estudo() const { return scratch.path(QStringLiteral("estudo")); }
    QString resultados() const { return estudo() + QStringLiteral("/Resultados/Ondas"); }
    void criaPastaResultados() const { QDir().mkpath(resultados()); }

    // The west side from north to south, the open boundary's order.
    std::vector<int> ladoAberto() const
    {
        std::vector<int> a;
        for (int j = 2 * ny; j >= 0; --j)
            a.push_back(no(0, j));
        return a;
    }

    // Mesh 1, its contour and boundary (open = the west side is water),
    // model 1 and its wind 7.
    void base(bool aberto = true)
    {
        malha();
        exec(
            QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (1, 1, 'Externo', "
                           "'EX')"));
        fronteira(aberto);
        modelo();
        vento(11, 0, 10, 0);
    }

    void malha()
    {
        exec(
            QStringLiteral("INSERT INTO MALHA (MALID,ESTID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,MALLATITUDE,"
                           "MALANGULOENTRENORTEEIXOX,MALMASSAESPECIFICAAGUA,MALMASSAESPECIFICAAR) VALUES "
                           "(1,1,9.81,0,0,90,1025,1.2)"));
        QStringList nos;
        for (int n = 1; n <= numNos(); ++n)
            nos << QStringLiteral("(1,%1,%2,%3,%4,0.01)").arg(n).arg(x(n)).arg(y(n)).arg(profundidade);
        exec(QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ,"
                            "NORUGOSIDADE) VALUES ") +
             nos.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO ELEMENTO (MALID,ELENUMERO,ELENO1,ELENO2,ELENO3,ELENO4,ELENO5,ELENO6,ELENO7,"
                            "ELENO8,ELENO9) VALUES ") +
             elementos());
    }

    // Quadrilaterals in the first `quads` columns of cells, then each cell
    // split along its south-west to north-east diagonal.
    QString elementos() const
    {
        QStringList e;
        int k = 0;
        auto linha = [&](std::vector<int> nos) {
            nos.resize(9, 0);
            QString s = QStringLiteral("(1,%1").arg(++k);
            for (int n : nos)
                s += QStringLiteral(",%1").arg(n);
            e << s + QLatin1Char(')');
        };
        for (int ex = 0; ex < nx; ++ex)
            for (int ey = 0; ey < ny; ++ey) {
                const int i = 2 * ex, j = 2 * ey;
                if (ex < quads) {
                    linha({no(i, j), no(i + 2, j), no(i + 2, j + 2), no(i, j + 2), no(i + 1, j), no(i + 2, j + 1),
                           no(i + 1, j + 2), no(i, j + 1), no(i + 1, j + 1)});
                    continue;
                }
                linha({no(i, j), no(i + 2, j), no(i + 2, j + 2), no(i + 1, j), no(i + 2, j + 1), no(i + 1, j + 1)});
                linha({no(i, j), no(i + 2, j + 2), no(i, j + 2), no(i + 1, j + 1), no(i + 1, j + 2), no(i, j + 1)});
            }
        return e.join(QLatin1Char(','));
    }

    void fronteira(bool aberto)
    {
        const std::vector<int> c = contorno();
        const std::vector<int> a = ladoAberto();
        QStringList f;
        for (size_t p = 0; p < c.size(); ++p) {
            const int n = c[p];
            const auto pa = std::find(a.begin(), a.end(), n);
            const bool oeste = aberto && pa != a.end();
            const bool canto = oeste && (pa == a.begin() || pa + 1 == a.end());
            const QString tipo = !oeste ? QStringLiteral("TE") : canto ? QStringLiteral("TA") : QStringLiteral("AG");
            f << QStringLiteral("(1,%1,1,%2,%3,'%4')")
                     .arg(n)
                     .arg(p + 1)
                     .arg(oeste ? static_cast<int>(pa - a.begin()) + 1 : 0)
                     .arg(tipo);
        }
        exec(QStringLiteral("INSERT INTO FRONTEIRA (MALID,NONUMERO,CONID,FROPOSICAO,FROPOSICAOCONABERTO,"
                            "FROTIPOFRONTEIRA) VALUES ") +
             f.join(QLatin1Char(',')));
    }

    void modelo()
    {
        exec(QStringLiteral(
            "INSERT INTO MODGERACAOONDA (MGOID,MALID,ESTID,MGOESTADOEXECUCAO,MGOFILTROELEV,MGODIRETORIO,MGOPASSOTEMPO,"
            "MGOINTTEMPORESULT,MGOTEMPOINICIAL,MGOTEMPOFINAL,MGOTITULO,MGOVISCCINEMATICAAGUA,"
            "MGOFRONTABERCOMOPISTARESTRITA,MGONIVELMEDIO,MGODELTAPISTA,MGOFOLGA) VALUES (1,1,1,'NT',2,'Ondas',1,3600,"
            "0,7200,'Ondas',1.0E-6,'0',0.5,0.01,250)"));
    }

    // Wind 7 of model 1: general kind and direction convention, uniform speed and direction.
    void vento(int tipo, int convencao, double velocidade, double direcao)
    {
        exec(QStringLiteral("INSERT INTO VENTO (VENID,MGOID,VENTIPODISTGERAL,VENTIPODISTESPECIFICO,VENTIPODIRECAOGERAL,"
                            "VENTIPODIRECAOESPECIFICO,VENINTTEMPOGERAL,VENINTTEMPOESPECIFICO,VENDISTMINIMA,VENPOTENCIA,"
                            "VENINTENSIDADE,VENANGULO,VENPARAMETROCWGERAL,VENPARAMETROCWESPECIFICO) VALUES (7,1,%1,0,"
                            "%2,0,600,0,0,2,%3,%4,1.1,1)")
                 .arg(tipo)
                 .arg(convencao)
                 .arg(velocidade)
                 .arg(direcao));
    }

    // Model 1 alone, or coupled (then without window prefix rules of its own).
    std::unique_ptr<ModeloAberto> constroi(std::optional<double> inicio = std::nullopt,
                                           std::optional<double> fim = std::nullopt, double dtc = 0,
                                           bool acoplado = false)
    {
        if (!module)
            open();
        return std::make_unique<ModeloAberto>(nullptr, &window, 1, true, inicio, fim, dtc, acoplado);
    }

    std::vector<int> mensagens() const { return window.numbers(); }
    const modeltest::Received* ultima(int numero) const
    {
        for (auto it = window.received.rbegin(); it != window.received.rend(); ++it)
            if (it->number == numero)
                return &*it;
        return nullptr;
    }
};

} // namespace ondatest
