// A project base with one wave propagation model that passes every check:
// a GPO of 11 x 6 points (1000 m along LTC from (100, 100), 500 m along
// LIO, no rotation) inside a depth grid over [0, 1200] x [0, 700], depth
// points at the grid's corners and centre, two frequencies (periods 10 s
// and 8 s) with their components, and one station. The tests change
// columns of the model row with SQL literals.
#pragma once

#include "ColumnRow.h"
#include "ModelTestSupport.h"
#include "ProjectFixture.h"
#include "TSwelkin.h"

#include <QDir>
#include <QStringList>

#include <memory>

namespace wavetest {

using testsupport::Colunas;

inline Colunas colunasPadrao()
{
    return {{"RDFID", "1"},
            {"RDFTITULO", "'Baía'"},
            {"ESTID", "1"},
            {"RDFNUMDIVXGRADE", "11"},
            {"RDFNUMDIVYGRADE", "6"},
            {"RDFCOMPLTC", "1000"},
            {"RDFCOMPLIO", "500"},
            {"RDFNUMDIVINTY", "2"},
            {"RDFPOSICAOXORIGEM", "100"},
            {"RDFPOSICAOYORIGEM", "100"},
            {"RDFANGULONORTE", "0"},
            {"RDFANGULOLTCNORTE", "0"},
            {"RDFCOEFAMORTFUNDO", "0.04"},
            {"RDFTIPOCAMPOONDA", "'1'"},
            {"RDFEXECUTAMODELOLARGO", "0"},
            {"RDFCOMPLTCGRANDE", "2000"},
            {"RDFNUMDIVXGRADEGRANDE", "21"},
            {"RDFCOMPLIOGRANDE", "800"},
            {"RDFNUMDIVYGRADEGRANDE", "9"},
            {"RDFNUMDIVINTYLARGO", "2"},
            {"RDFDESLOCORIGEM", "-100"},
            {"RDFLINHAINICLTC", "1"},
            {"RDFLINHAFINALLTC", "11"},
            {"RDFLINHAINICLIO", "1"},
            {"RDFLINHAFINALLIO", "6"},
            {"RDFMETINTPROF", "'2'"},
            {"RDFMINXGRADEPROF", "0"},
            {"RDFMAXXGRADEPROF", "1200"},
            {"RDFMINYGRADEPROF", "0"},
            {"RDFMAXYGRADEPROF", "700"},
            {"RDFNUMDIVXGRADEPROF", "61"},
            {"RDFNUMDIVYGRADEPROF", "36"},
            {"RDFMETINTCOR", "'2'"},
            {"RDFMINXGRADECOR", "0"},
            {"RDFMAXXGRADECOR", "1200"},
            {"RDFMINYGRADECOR", "0"},
            {"RDFMAXYGRADECOR", "700"},
            {"RDFNUMDIVXGRADECOR", "61"},
            {"RDFNUMDIVYGRADECOR", "36"},
            {"RDFUTILIZAKELVRA", "'0'"},
            {"RDFDIRETORIO", "'ondas'"},
            {"RDFNIVELDOMAR", "0.5"},
            {"RDFCONSTANTEGRAVIDADE", "9.81"},
            {"RDFNIVELMAREONDAS", "0.3"}};
}

class PropagationFixture : public modeltest::ProjectFixture {
protected:
    QString base() const { return scratch.path(QStringLiteral("estudo")) + QLatin1Char('/'); }
    QString rascunho() const { return base() + QStringLiteral("Rascunho/"); }
    QString resultados() const { return base() + QStringLiteral("Resultados/ondas/"); }

    // The study, the model row with `mudancas`, its waves, points and station.
    void escreve(const Colunas& mudancas = {})
    {
        QDir().mkpath(rascunho());
        QDir().mkpath(resultados());
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base()));
        escreveModelo(mudancas);
        exec(
            QStringLiteral("INSERT INTO REFDIFCOMPFREQUENCIA (RCFID,RDFID,RCFFREQUENCIA,RCFNIVELMARE,"
                           "RCFVARIACAODENSIDADE,RCFFATORESPALHAMENTO) VALUES (11,1,8,0.2,0.5,4),(12,1,10,0.1,0.7,6)"));
        // Azimuths 180, 170 and 190 lie at 0, 10 and -10 degrees in the grid.
        exec(
            QStringLiteral("INSERT INTO REFDIFCOMPONDA (RCFID,RCOAMPLITUDE,RCODIRECAO) VALUES "
                           "(11,1.0,180),(12,0.5,170),(12,0.8,190)"));
        exec(
            QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES "
                           "(1,0,0,10),(1,1200,0,12),(1,1200,700,15),(1,0,700,13),(1,600,350,14)"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOMPO (EPOID,RDFID,EPOCOORDENADAX,EPOCOORDENADAY,EPONOME) VALUES "
                           "(5,1,500,300,'E1')"));
    }

    void escreveModelo(const Colunas& mudancas, int rdfid = 1)
    {
        Colunas c = colunasPadrao();
        c["RDFID"] = QString::number(rdfid);
        exec(testsupport::insertRowSql(QStringLiteral("REFDIF"), testsupport::comMudancas(std::move(c), mudancas)));
    }

    std::unique_ptr<TSwelkin> cria(bool acoplado = false, int mdhid = 0, int mpoid = 1)
    {
        if (!module)
            open();
        return std::make_unique<TSwelkin>(&window, mpoid, acoplado, mdhid);
    }

    modeltest::RecordingWindow window;
};

} // namespace wavetest
