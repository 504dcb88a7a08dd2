// A 1D transport model over the 11-section channel of Model1DFixture: the
// hydrodynamic model 20 runs first (on the recording Pradun) and leaves its
// stored results; the transport model 30 reads them. Its row passes every
// check; `ajustes` (SET clauses) change it.
#pragma once

#include "ColunasSubstancia1D.h"
#include "FakeSorvel.h"
#include "Model1DFixture.h"
#include "TModTransporte1D.h"

namespace onedtest {

// A test normally calls hidrodinamica(), then transporte() and estacao() to gather the rows, and
// then criaMT(), which runs them and builds the model. Both engines are recording ones, so what is
// checked is the inputs, files and messages rather than the numerics.
class Transp1DFixture : public Model1DFixture {
protected:
    void SetUp() override
    {
        Model1DFixture::SetUp();
        FakeSorvel::instancia().zera();
        // Replaces the table set by the base class with one that keeps its Pradun entries and adds
        // the fake Sorvel. Its address is what gets registered, so it is a member and not a local.
        tabelas = FakeSorvel::tabela(FakePradun::tabela());
        setModelEngines(&tabelas);
    }
    void TearDown() override
    {
        // The transport model may have been given a pointer to modelo1d, which the base TearDown
        // destroys, so it has to go first.
        mt.reset();
        Model1DFixture::TearDown();
    }
    // Runs hydrodynamic model 20 (0 to 3600 s, M1D every 600 s) and marks it "OK".
    void hidrodinamica(const QString& ajustes = QString(), const QStringList& extra = {})
    {
        modeloPadrao(ajustes);
        // Gathered before cria(), so these statements are in the base when the hydrodynamic model
        // is built.
        for (const QString& s : extra)
            sql(s);
        TKelvra1D& h = cria();
        h.ConfiguraExecucao(false, 1e-8, 1e-10, 0, 30, 0);
        h.Executa();
        modelo1d.reset();
        // The state is set by hand, after the model is gone. The base is already open, so flush()
        // writes it at once instead of leaving it for criaMT().
        sql(QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='OK' WHERE MH1ID=20"));
        flush();
        // Later message counts then cover the transport run alone. The Pradun calls are not
        // cleared: motor().chamadas still holds those of this run.
        janela.recebidas.clear();
    }
    // Model 30: kind `tipo`, 0 to 3600 s by 60 s, MQU every 600 s, stations
    // every 300 s, bounds 0..100, initial concentration 5 everywhere.
    void transporte(int tipo = 0, const QString& ajustes = QString(), bool comCondInicial = true)
    {
        sqlf(
            "INSERT INTO MODTRANSP1D (MT1ID, MT1TITULO, ESTID, M1DID, MH1ID, MT1TIPOMODELO, MT1TEMPOINICIAL, "
            "MT1TEMPOFINAL, MT1INTERVALOTEMPO, MT1DIRETORIO, MT1INTTEMPORESULTTESP, MT1INTTEMPORESULTTEMP, "
            "MT1NUMPECLETMAX, MT1MODOFILTRO, MT1TERMOFILTRO, MT1FORCAFILTRO, MT1CTEDIFUSIVIDADEALFA, "
            "MT1MODODIFUSAOLONGITUDINAL, MT1TIPEQUACAODIFUSIDADE, MT1TIPOCALCSALINIDADE, MT1TIPOCALCTEMPERATURA, "
            "MT1LETEMPRADUMD, MT1HORA, MT1DATA, MT1CICLOVELOCIDADE, MT1COEFMINERALIFOSFORO, MT1FRACAOPORGDISSOLVIDO, "
            "MT1FRACMORTERESPFITOPRFOSORG, MT1COEFMINERALINITROGENIO, MT1FRACAONORGDISSOLV, "
            "MT1FRACAOMORTERESPFITONITORG, MT1FRACAODBODISSOLVIDO, MT1DEMANDAO2SEDIMENTO, MT1TXMORTENPREDZOO, "
            "MT1TAXAPREDFITO, MT1TAXACRESFITO, MT1OTIMOLUZ, MT1TAXAPREDACAOZOOSOBREFITO, MT1EFICPREDZOOSOBREFITO, "
            "MT1PERDAZOOPORPREDACAO, MT1TAXAPERDAFITOPORRESPEXCRE, MT1TAXAPERDAZOOPORRESPEXCRE, MT1RELCARBONOCLORFILA, "
            "MT1CONSTMEIASATN, MT1CONSTMEIASATP, MT1RAZAONITCLOROFILAMAX, MT1RAZAONITCLOROFILAMIN, "
            "MT1RAZAOFOSFOROCLOROFILAMAX, MT1RAZAOFOSFOROCLOROFILAMIN) VALUES (30, 'QUAL', 1, 10, 20, %1, 0, 3600, 60, "
            "'qual', 600, 300, 2, 'O', 0, 0.5, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0.04, 0.5, 0.5, 0.04, 0.5, 0.5, 0.5, 1, 0.1, "
            "1, 2, 150, 10, 0.6, 0.05, 0.1, 0.05, 50, 25, 5, 10, 2, 5, 0.5)",
            tipo);
        // Each of the 12 substances has its own pair of limit columns. The initial values below,
        // from 0.1 to 20, all fall within 0..100.
        for (int b = 0; b < 12; ++b)
            sqlf("UPDATE MODTRANSP1D SET %1=0, %2=100 WHERE MT1ID=30", ColunasSubstancia1D(b).minimo,
                 ColunasSubstancia1D(b).maximo);
        // Applied after the limits, so `ajustes` can narrow a single substance's range; placed
        // before the loop, it would be overwritten.
        if (!ajustes.isEmpty())
            sqlf("UPDATE MODTRANSP1D SET %1 WHERE MT1ID=30", ajustes);
        // Passing false leaves the model without any initial-condition rows.
        if (comCondInicial)
            for (int i = 1; i <= 11; ++i)
                sqlf(
                    "INSERT INTO CONDICAOINICIALSORVEL (MT1ID, SE1ID, CI1CONC, CI1CONCOD, CI1CONCDBO, CI1CONCAMONIA, "
                    "CI1CONCNITRATO, CI1CONCFOSFORG, CI1CONCFOSFINORG, CI1CONCNITROGORG, CI1CONCZOOPLANCTON, "
                    "CI1CONCCLOROFILA, CI1CONCTEMPERATURA, CI1CONCCARBORG) VALUES (30, %1, 5, 8, 3, 0.1, 0.2, 0.3, "
                    "0.4, "
                    "0.5, 0.6, 0.7, 20, 1)",
                    i);
    }
    // The number serves as key, station number and name: estacao(2, 7) writes key 2, named "Q2",
    // at section 7. Use a different number for each station.
    void estacao(int numero, int se1id)
    {
        sqlf("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (%1, %2, 30, %1, 'Q%1')",
             numero, se1id);
    }
    // Opens the base if hidrodinamica() has not done so, otherwise runs the SQL gathered since. A
    // model passed as `acoplado` should outlive this one; cria() would replace it. The next call
    // replaces the returned model.
    TModTransporte1D& criaMT(TKelvra1D* acoplado = nullptr, bool acopladoMH = false,
                             std::optional<double> ti = std::nullopt, std::optional<double> tf = std::nullopt)
    {
        if (!module)
            openBase();
        else
            flush();
        mt = std::make_unique<TModTransporte1D>(&janela, acoplado, 30, acopladoMH, ti, tf);
        return *mt;
    }
    // "qual" is the folder written by transporte(); changing it through `ajustes` does not change
    // this path.
    QString pastaQualidade() const { return scratch.path() + QStringLiteral("/Resultados/qual"); }
    FakeSorvel& sorvel() { return FakeSorvel::instancia(); }

    corvane::EngineBindings tabelas;
    std::unique_ptr<TModTransporte1D> mt;
};

} // namespace onedtest
