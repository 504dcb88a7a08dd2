// A 2 km uniform channel for runs on the real 1D engines: the mesh of 21
// sections with model 20 "CANAL" at its normal depth, and the engine
// bindings the program's models call, linked directly.
#pragma once

#include "EditorFixture.h"
#include "ExecucaoPradun.h"
#include "Kelvra.h"
#include "Marquel.h"
#include "ModelEngines.h"
#include "Pradun.h"
#include "Sorvel.h"

namespace oned1dtest {

// Binds each engine entry point to the function linked into the test program. The table is a
// function-local static, so its address stays good for the whole run, and SetUp can hand that
// address to setModelEngines without owning anything.
inline const corvane::EngineBindings& motores()
{
    static const corvane::EngineBindings b = [] {
        corvane::EngineBindings e;
        e.kelvra.MONTACHD = &::MONTACHD;
        e.marquel.DISTMARE = &::DISTMARE;
        e.marquel.ESTEMNOS = &::ESTEMNOS;
        e.pradun.PRADUNMC = &::PRADUNMC;
        e.pradun.PRADUNSTATUS = &::PRADUNSTATUS;
        e.pradun.LIBMEMPRADUN = &::LIBMEMPRADUN;
        e.pradun.AREAHID = &::AREAHID;
        e.pradun.PERIMHID = &::PERIMHID;
        e.sorvel.SORVELMC = &::SORVELMC;
        e.sorvel.LIBMEMSORVEL = &::LIBMEMSORVEL;
        return e;
    }();
    return b;
}

// A 2 km rectangular channel of 21 sections, 10 m wide, bed slope 1e-4,
// at its normal depth for 20 m³/s entering upstream.
class CanalUniforme : public editortest::ProjetoComMalha {
protected:
    // Rows go in parents first: mesh, sector, sections with their profiles and connections, then
    // model 20 and the rows that carry its id. Sections run from the open end (1, at 0 m) to the
    // upstream end (21, at 2000 m).
    void preenche() override
    {
        exec(QStringLiteral(
            "INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID, M1DFOIVERIFICADA, M1DCONSTANTEDAGRAVIDADE, "
            "M1DMASSAESPECIFICAAGUA, M1DLATITUDE, M1DLONGITUDE, M1DALTITUDE) VALUES (10, 'CANAL', 1, -1, "
            "9.81, 1025, -23, -43, 0)"));
        exec(QStringLiteral("INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (10, 'TRECHO', 10)"));
        for (int i = 0; i <= 20; ++i) {
            const int id = i + 1;
            // The bed climbs 0.01 m per section going upstream: 0 at section 1, 0.1 at section 11
            // and 0.2 at section 21.
            const double fundo = 1e-4 * 100.0 * i;
            // %1 and %2 each appear more than once and one arg() call fills every occurrence. The
            // margins share their x and lie at y 0 and 10, which gives the 10 m width. Type 1
            // marks the open end, 6 the upstream end and 2 the sections between.
            exec(
                QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO, SE1MARGEMDIRX, "
                               "SE1MARGEMDIRY, SE1MARGEMESQX, SE1MARGEMESQY) VALUES (%1, 10, 'S%1', %2, %3, %2, 0, %2, "
                               "10)")
                    .arg(id)
                    .arg(100.0 * i)
                    .arg(i == 0    ? 1
                         : i == 20 ? 6
                                   : 2));
            // Three points at the same bed level make the bottom flat across the section.
            for (double d : {0.0, 5.0, 10.0})
                exec(QStringLiteral("INSERT INTO PERFILSECAO1D (SE1ID, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                                    "VALUES (%1, %2, %3, 0.05)")
                         .arg(id)
                         .arg(d)
                         .arg(fundo));
            // Links each section to the one before it, so the first has none and 21 sections give
            // 20 connections.
            if (i > 0)
                exec(QStringLiteral(
                         "INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (%1, %2, 10, 10)")
                         .arg(id - 1)
                         .arg(id));
            // The surface starts parallel to the bed, as at section 11 where 0.1 + 3.3103 =
            // 3.4103, with zero velocity.
            exec(QStringLiteral("INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (20, %1, "
                                "%2, 0)")
                     .arg(id)
                     .arg(fundo + kProfundidade));
        }
        exec(QStringLiteral(
            "INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID, MH1TEMPOINICIAL, MH1TEMPOFINAL, MH1PASSOTEMPO, M1DID, "
            "PRADUNIRETORIO, MH1ESTADOEXECUCAO, MH1INTTEMPORESULT, MH1INTTEMPOVAZAOLAT, MH1TIPOVAZAOLAT, "
            "MH1INTTEMPOFRONTMONT, MH1TIPOFRONTMONT, MH1TERMOFILTRO, MH1MODOFILTRO, MH1INTTEMPOFRONTABERTA, "
            "MH1TIPOFRONTABERTA, MH1INTTEMPORESULTTEMP, MH1TIPOVALORCI, PRADUNATAINICIALMARE, PRADUNISTANCIAMINIMA, "
            "MH1POTENCIA, MH1FORCAFILTRO, MH1MODOFILTROVAZAO, MH1FORCAFILTROVAZAO, MH1TERMOFILTROVAZAO, "
            "PRADUNATAINICIALMODELO) VALUES (20, 'CANAL', 1, 0, 7200, 60, 10, 'canal', 'NT', 1800, 3600, 0, 3600, 0, "
            "3, 'U', 3600, '1', 1800, 0, '2026-01-28 00:00:00', 100, 1, 0.5, 'U', 0.5, 3, '2026-01-28 00:00:00')"));
        // Section 1 has its bed at 0, so the depth is also the water elevation held at the open
        // end.
        exec(
            QStringLiteral("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, %1, "
                           "0)")
                .arg(kProfundidade));
        // The discharge is negative because the sections are numbered against the flow: water
        // entering at section 21 runs towards section 1.
        exec(QStringLiteral(
            "INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (20, 21, 0, -20)"));
        // Section 11 lies at 1000 m, halfway along the channel.
        exec(QStringLiteral(
            "INSERT INTO ESTACAOPRADUN (EH1ID, SE1ID, EH1NOME, MH1ID, EH1NUMERO) VALUES (1, 11, 'MEIO', 20, 1)"));
    }
    void SetUp() override
    {
        ProjetoComMalha::SetUp();
        setModelEngines(&motores());
    }
    void TearDown() override
    {
        // The current run is dropped while the engine table is still set; the table is withdrawn
        // after that, and the base fixture goes last.
        ExecucaoPradunAtual().reset();
        setModelEngines(nullptr);
        ProjetoComMalha::TearDown();
    }
    // Normal depth belongs to one set of width, slope, roughness and discharge. Changing any of
    // those in preenche() calls for a new value here, or the initial surface and the open end no
    // longer match the uniform flow.
    static constexpr double kProfundidade = 3.3103;
};

} // namespace oned1dtest
