// A particle model with one valid outfall on a 400 m × 400 m T6 mesh of depth
// 30 m: a line from (100, 200) to (300, 200) at 20 m, 10 diffusers 2 m
// apart, constant effluent series and a permanent profile at 0, 10, 20 m.
#pragma once

#include "ModeloTeste.h"
#include "ParticleFixture.h"

#include "TADOQueryZv.h"
#include "TTubulacaoDifusora.h"
#include "TdmKqz.h"

namespace particletest {

class OutfallFixture : public ParticleFixture {
protected:
    // The 4 × 4 squares give 32 triangles and 9 × 9 = 81 nodes, a count that the stored current of
    // the near-field tests must match.
    void SetUp() override
    {
        ParticleFixture::SetUp();
        escreveModelos();
        escreveMalhaT6(4, 4, 100, 30);
    }
    // Inserts one outfall of model 1 with its profile. A test calls it with a different emiid for
    // each outfall and then changes single columns with UPDATE, which keeps the rest of the row
    // valid.
    void emissario(int emiid, const QString& nome = QStringLiteral("E"), int contaminante = 1, double prof = 20)
    {
        exec(QStringLiteral(
                 "INSERT INTO EMISSARIO (EMIID,MTLID,EMINOME,EMIPROFUNDIDADE,EMINUMPARTICULAS,EMICONTAMINANTE,"
                 "EMIDIAMETROORIF,EMIESPACAMENTOORIF,EMICOORDXINICIAL,EMICOORDYINICIAL,EMICOORDXFINAL,EMICOORDYFINAL,"
                 "EMITIPOVAZAO,EMIINTTEMPOVAZAO,EMITIPOCONC,EMIINTTEMPOCONC,EMIVAZAO,EMICONCENTRACAO,"
                 "EMIINTTEMPOPROFSECCHI,EMITIPOPROFSECCHI,EMIPROFSECCHIPLUMA,EMIPROFSECCHIMAR,EMIINTTEMPOTEMPSAL,"
                 "EMIDENSIDADEINICEFLU,EMIORIFICIOPORDIF,EMIQTDDIFUSORES,EMIVALORT90,EMIINTTEMPOCONTAM,EMITIPOT90,"
                 "EMIT90LIMITANTE,EMITIPOTEMPSAL,EMIANGINCLFUNDO) VALUES (%1,1,'%2',%3,5,'%4',0.1,2,100,200,300,200,"
                 "'1',0,'1',0,1.5,1e4,0,'1',2,3,3600,1000,4,10,7200,0,'1',10,'1',45)")
                 .arg(emiid)
                 .arg(nome)
                 .arg(prof)
                 .arg(contaminante));
        // Profile ids are emiid * 10 + k, so outfall 1 owns 10, 11 and 12, at depths 0, 10 and 20
        // m with salinity 35 and temperatures 20, 19 and 18. Rows of a temperature and salinity
        // series refer to these ids.
        for (int k = 0; k < 3; ++k)
            exec(QStringLiteral("INSERT INTO EMISSARIOPROFMEDICAO VALUES (%1,%2,%3,35,%4)")
                     .arg(emiid)
                     .arg(emiid * 10 + k)
                     .arg(k * 10)
                     .arg(20 - k));
    }
    // The outfalls of model 1 as the near-field model builds them.
    std::vector<std::unique_ptr<TTubulacaoDifusora>> emissarios()
    {
        // The mesh is read on first use and then kept, so later changes to its tables are not
        // seen.
        if (!m)
            m = malha();
        std::vector<std::unique_ptr<TTubulacaoDifusora>> v;
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT * FROM EMISSARIO WHERE MTLID=1"));
        q.Open();
        for (; !q.Eof(); q.Next())
            v.push_back(std::make_unique<TTubulacaoDifusora>(q, m->Georeferencia()));
        return v;
    }
    std::unique_ptr<ModeloTeste> modelo(double TI = 0, double TF = 3600, double dt = 600)
    {
        if (!m)
            m = malha();
        auto ml = std::make_unique<ModeloTeste>(&window, *m, dt);
        ml->fTempoInicialModelo = TI;
        ml->fTempoFinalModelo = TF;
        return ml;
    }

    // Declared in this base class, the mesh and the window are destroyed after the members of a
    // derived fixture, so a model held there never outlives them.
    std::unique_ptr<TMalha> m;
    JanelaML window;
};

} // namespace particletest
