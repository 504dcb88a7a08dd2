// A hydrodynamic model stored in a project base: a straight tidal channel of
// 9-node quadrilaterals along x, open at x = 0 (the mouth) and closed
// elsewhere, at uniform depth, with its model row, boundary rows, initial
// condition and stations. Tests change the rows with SQL before open().
#pragma once

#include "../GradeRetangular.h"
#include "../ModelTestSupport.h"
#include "../ProjectFixture.h"
#include "THidro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace hidrotest {

// The engine exports the hydrodynamic model calls, from the linked libraries.
inline corvane::EngineBindings linkedHydroEngines()
{
    corvane::EngineBindings e = modeltest::linkedEngines();
    e.kelvra.PREPROCMH = &::PREPROCMH;
    e.kelvra.PASSOMH = &::PASSOMH;
    e.kelvra.CALCRO = &::CALCRO;
    e.kelvra.TOTALDEPTH = &::TOTALDEPTH;
    e.kelvra.LIBERAMEM = &::LIBERAMEM;
    e.kelvra.DUTOSOL = &::DUTOSOL;
    e.marquel.AREANOS = &::AREANOS;
    e.marquel.CALCEST = &::CALCEST;
    return e;
}

// THidro with its fields open to the tests.
class HidroAberto : public THidro {
public:
    using THidro::acopla1d;
    using THidro::estacao;
    using THidro::fCalibradorCeleridade;
    using THidro::fComAdveccao;
    using THidro::fContinua;
    using THidro::fCteVonKarman;
    using THidro::fDryNode;
    using THidro::fEdVis;
    using THidro::fEFI;
    using THidro::fEQF;
    using THidro::fEUV1;
    using THidro::fEUV2;
    using THidro::fFA;
    using THidro::fFT;
    using THidro::fGerouBase;
    using THidro::fGRHS;
    using THidro::fHN;
    using THidro::fIntResultEspacial;
    using THidro::fIntResultTemporal;
    using THidro::fModoViscosidade;
    using THidro::fNim;
    using THidro::fNODCON;
    using THidro::fNumPontosVertical;
    using THidro::fparamGMRES_MQA;
    using THidro::fparamGMRES_MSC;
    using THidro::fPassosTempo;
    using THidro::fPrefixoArq;
    using THidro::fSedv;
    using THidro::fSfwt;
    using THidro::fSfwx;
    using THidro::fSfwy;
    using THidro::fSolver;
    using THidro::fTempo;
    using THidro::fTempoFinalSimulacao;
    using THidro::fTempoInicialSimulacao;
    using THidro::fTipo3D;
    using THidro::fTipoEfeitoOndas;
    using THidro::fVFI;
    using THidro::fZBST;
    using THidro::fZCor;
    using THidro::Malha;
    using THidro::THidro;
};

// Elements along and across and their side (m): 40 x 2 of 500 m unless a
// test changes them.
class ChannelFixture : public modeltest::ProjectFixture, protected modeltest::GradeRetangular {
protected:
    ChannelFixture() : GradeRetangular(40, 2, 500) {}
    double profundidade = 10; // m

    void SetUp() override
    {
        ProjectFixture::SetUp();
        engines = linkedHydroEngines();
        setModelEngines(&engines);
        exec(QStringLiteral("INSERT OR REPLACE INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')")
                 .arg(scratch.path(QStringLiteral("estudo"))));
    }

    // Writes mesh 1, model 1 and its rows: every node at `nivel` and at rest.
    void canal(double nivel = 0)
    {
        exec(
            QStringLiteral("INSERT INTO MALHA (MALID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,MALLATITUDE,"
                           "MALAREABACIAEXTERNA,MALANGULOENTRENORTEEIXOX,MALMASSAESPECIFICAAGUA,"
                           "MALMASSAESPECIFICAAR) VALUES (1,9.81,0,0,0,90,1000,1.2)"));
        QStringList nos, iniciais;
        for (int n = 1; n <= numNos(); ++n) {
            nos << QStringLiteral("(1,%1,%2,%3,%4,0.02)").arg(n).arg(x(n)).arg(y(n)).arg(profundidade);
            iniciais << QStringLiteral("(1,1,%1,%2,0,0)").arg(n).arg(nivel);
        }
        exec(QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ,"
                            "NORUGOSIDADE) VALUES ") +
             nos.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO CONDICAOINICIAL (MDHID,MALID,NONUMERO,CDIELEVACAO,CDIU,CDIV) VALUES ") +
             iniciais.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO ELEMENTO (MALID,ELENUMERO,ELENO1,ELENO2,ELENO3,ELENO4,ELENO5,ELENO6,ELENO7,"
                            "ELENO8,ELENO9) VALUES ") +
             modeltest::elementosQ9(nx, ny, [this](int i, int j) { return no(i, j); }));
        exec(QStringLiteral(
            "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (1, 1, 'Canal', 'EX')"));
        fronteira();
        modelo();
    }

    bool naBoca(int n) const { return x(n) == 0; }
    bool cantoBoca(int n) const { return naBoca(n) && (y(n) == 0 || y(n) == ny * lado); }

    void fronteira()
    {
        const std::vector<int> c = contorno();
        QStringList f, cf;
        int posAberto = 0;
        for (size_t p = 0; p < c.size(); ++p) {
            const int n = c[p];
            const QString kind = cantoBoca(n) ? QStringLiteral("TA")
                                 : naBoca(n)  ? QStringLiteral("AG")
                                              : QStringLiteral("TE");
            // Open positions run down the mouth, from its upper corner.
            const int aberto = naBoca(n) ? (y(n) == 0 ? 2 * ny + 1 : ++posAberto) : 0;
            const bool canto = (x(n) == nx * lado) && (y(n) == 0 || y(n) == ny * lado);
            f << QStringLiteral("(1,%1,1,%2,%3,'%4','F')").arg(n).arg(p + 1).arg(aberto).arg(kind);
            cf << QStringLiteral("(1,1,%1,1,%2,%3,'%4','%5','0',0,0,0,0,0,0.01,0,0)")
                      .arg(n)
                      .arg(p + 1)
                      .arg(aberto)
                      .arg(kind)
                      .arg(canto ? QStringLiteral("5") : QStringLiteral("0"));
        }
        gravaFronteira(f, cf);
    }
    // The FRONTEIRA and CONDICOESFRONTEIRA value rows of mesh 1 and model 1.
    void gravaFronteira(const QStringList& f, const QStringList& cf)
    {
        exec(QStringLiteral("INSERT INTO FRONTEIRA (MALID,NONUMERO,CONID,FROPOSICAO,FROPOSICAOCONABERTO,"
                            "FROTIPOFRONTEIRA,FROPERTENCEBACIAEXTERNA) VALUES ") +
             f.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CONID,CFRPOSICAO,"
                            "CFRPOSICAOCONABERTO,CFRTIPOFRONTEIRA,CFRTIPONO,CFRTIPONOABERTO,CFRANGNORMALX,"
                            "CFRDEFASAGEM,CFRELEVACAOBASE,CFRTEMPORADIACAO,CFRVAZAO,CFRDECLIVIDADE,"
                            "CFRCOTAALAGAMENTO,CFRANGNORMALXCALCABERTA) VALUES ") +
             cf.join(QLatin1Char(',')));
    }

    // Model 1: 0 to 90000 s by 60 s, results every 3600 s, stations every
    // 600 s, permanent open boundary (kind 1), closed land boundary, every
    // term off.
    void modelo()
    {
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
            "MDHUTILIZANIVELMEDIOFA) VALUES (1,1,1,'Canal','NT',0,90000,60,3600,600,2,'NC','N','N','N','N','N','N',"
            "0.4,'O','O','O','0','0','0','1','1','0',1,1,0,'2',1,'0','0',0,0,'F',0,1,2,1,0,0,0,0)"));
    }

    // One tide station of the mesh at (x, y) with constituent `numero`.
    void estacaoMare(double xe, double ye, int numero, double periodo, double amplitude, double fase)
    {
        exec(QStringLiteral("INSERT INTO ESTACOESDEMARE (EDMID,MALID,EDMNOME,EDMCOORDENADAX,EDMCOORDENADAY) VALUES "
                            "(%1,1,'E%1',%2,%3)")
                 .arg(++estacoesMare)
                 .arg(xe)
                 .arg(ye));
        exec(QStringLiteral("INSERT INTO CONSTANTEDEMARE (EDMID,CTMPERIODO,CTMAMPLITUDE,CTMFASE,CTMNUMERO) VALUES "
                            "(%1,%2,%3,%4,%5)")
                 .arg(estacoesMare)
                 .arg(periodo)
                 .arg(amplitude)
                 .arg(fase)
                 .arg(numero));
    }

    // Station `numero` of model 1 at node `n` (element 0: a node station).
    void estacaoModelo(int numero, int n, int elemento = 0)
    {
        exec(QStringLiteral("INSERT INTO ESTACAO (ESTID,MALID,NONUMERO,MDHID,ESTCOORDENADAX,ESTCOORDENADAY,"
                            "ESTELEMENTO,ESTNOME,ESTNUMERO) VALUES (%1,1,%2,1,%3,%4,%5,'E%1',%1)")
                 .arg(numero)
                 .arg(n)
                 .arg(x(n))
                 .arg(y(n))
                 .arg(elemento));
    }

    // The tidal channel: one M2 constituent of amplitude `amplitude` (phase
    // 0) at the mouth (open-boundary kind 2), and the initial state of the
    // standing wave at its crest, eta = A cos(k (L - x)) / cos(k L) with
    // k = omega / sqrt(g h), at rest. Stations at the closed end, inside an
    // element mid-channel, and at the mouth.
    void mareM2(double amplitude = 0.5)
    {
        const double T = 44714.164313, g = 9.81;
        const double k = 2 * std::numbers::pi / (T * std::sqrt(g * profundidade));
        const double L = nx * lado;
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='2'"));
        estacaoMare(0, ny * lado / 2, 42, T, amplitude, 0);
        for (int n = 1; n <= numNos(); ++n)
            exec(QStringLiteral("UPDATE CONDICAOINICIAL SET CDIELEVACAO=%1 WHERE NONUMERO=%2")
                     .arg(amplitude * std::cos(k * (L - x(n))) / std::cos(k * L), 0, 'g', 17)
                     .arg(n));
        estacaoModelo(1, no(2 * nx, ny));
        exec(QStringLiteral("INSERT INTO ESTACAO (ESTID,MALID,NONUMERO,MDHID,ESTCOORDENADAX,ESTCOORDENADAY,"
                            "ESTELEMENTO,ESTNOME,ESTNUMERO) VALUES (2,1,0,1,%1,%2,%3,'E2',2)")
                 .arg(L / 2 + lado / 4)
                 .arg(lado * 3 / 4)
                 .arg((nx / 2) * ny + 1));
        estacaoModelo(3, no(0, ny));
    }

    // The model's construction arguments for a run or a verification.
    TCriaMH argumentos(bool iraExecutar, bool fazVerificacao) const
    {
        TCriaMH a;
        a.windowHnd = const_cast<modeltest::RecordingWindow*>(&window);
        a.mdhid = 1;
        a.iraExecutar = iraExecutar;
        a.fazVerificacao = fazVerificacao;
        return a;
    }
    // Builds model 1 after the data module opens.
    std::unique_ptr<HidroAberto> constroi(bool iraExecutar = false, bool fazVerificacao = false)
    {
        if (!module)
            open();
        return std::make_unique<HidroAberto>(argumentos(iraExecutar, fazVerificacao));
    }

    // Messages of one number, in order.
    std::vector<modeltest::Received> recebidas(int numero) const
    {
        std::vector<modeltest::Received> r;
        for (const auto& m : window.received)
            if (m.number == numero)
                r.push_back(m);
        return r;
    }

    corvane::EngineBindings engines;
    modeltest::RecordingWindow window;
    int estacoesMare = 0;
};

} // namespace hidrotest
