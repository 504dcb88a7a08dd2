// The channel fixture with a water-quality or cohesive-sediment model in
// place of the generic transport model: working kinetic parameters inside
// every checked range, limits 0 to 100 for every constituent, the boundary
// values of the channel for every constituent and a uniform initial
// condition per constituent.
#pragma once

#include "ChannelFixture.h"
#include "FakeTarvex.h"
#include "ModelTestSupport.h"

#include <array>

namespace transporttest {

// Writes the database rows of a quality model as SQL and keeps the window that receives the
// model's messages. A test calls escreveTudoQualidade for the whole set, or the single writers
// when it needs other values, and then opens the base before building a model. The writers depend
// on order: the channel comes first, and the model, boundary, initial and station rows follow.
// Rows changed after opening call for reabre.
class QualityFixture : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        window.answerYes = true;
    }

    // Model 1 of kind `tipo`, transporting salinity and temperature as the
    // calculation codes say; `mudancas` replaces columns (SQL literals).
    void escreveQualidade(int tipo, const Colunas& mudancas = {}, int calcSal = 1, int calcTemp = 1)
    {
        // Values enter the statement as SQL literals, so character codes bring their own quotes
        // and numbers do not: calcSal 1 becomes '1' with its quotes, while tipo becomes a bare
        // number.
        Colunas c{{"MT2TIPOMODELO", QString::number(tipo)},
                  {"MT2TIPOCALCSALINIDADE", QStringLiteral("'%1'").arg(calcSal)},
                  {"MT2TIPOCALCTEMPERATURA", QStringLiteral("'%1'").arg(calcTemp)},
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
        // Salinity has no column in this list or the next, so this method sets no limit for it by
        // itself.
        for (const char* limite :
             {"MT2VALORMINCONCTEMPERATURA", "MT2VALORMINCONCAMONIA", "MT2VALORMINCONCNITRATO",
              "MT2VALORMINCONCZOOPLANCTON", "MT2VALORMINCONCNITROGENIOORG", "MT2VALORMINCONCFOSFOROINORG",
              "MT2VALORMINCONCFOSFOROORG", "MT2VALORMINCONCDBO", "MT2VALORMINCONCOD", "MT2VALORMINCONCCLOROFILA"})
            c[QString::fromLatin1(limite)] = QStringLiteral("0");
        // The default boundary value 10 and initial value 5 lie inside 0 to 100; a test that
        // passes larger values may have to raise these limits through mudancas.
        for (const char* limite :
             {"MT2VALORMAXCONCTEMPERATURA", "MT2VALORMAXCONCAMONIA", "MT2VALORMAXCONCNITRATO",
              "MT2VALORMAXCONCZOOPLANCTON", "MT2VALORMAXCONCNITROGENIOORG", "MT2VALORMAXCONCFOSFOROINORG",
              "MT2VALORMAXCONCFOSFOROORG", "MT2VALORMAXCONCDBO", "MT2VALORMAXCONCOD", "MT2VALORMAXCONCCLOROFILA"})
            c[QString::fromLatin1(limite)] = QStringLiteral("100");
        // The changes are merged last, so they can replace any column above, the limits included.
        // The map is moved from here and must not be used afterwards.
        escreveModelo(testsupport::comMudancas(std::move(c), mudancas));
    }

    // Every constituent's boundary value at the open ends is `valor`; the
    // land rows carry kind 0 for each constituent.
    void escreveFronteirasQualidade(double valor = 10)
    {
        // This has to run first: the UPDATE below only changes rows that exist and would add none
        // by itself.
        escreveFronteirasTransporte(valor);
        QStringList colunas;
        for (const char* c : {"CFACONCTEMP", "CFACONCAMONIA", "CFACONCNITRATO", "CFACONCZOOPLANCTON", "CFACONCNITORG",
                              "CFACONCFOSFINORG", "CFACONCFOSFORG", "CFACONCDBO", "CFACONCOD", "CFACONCCLOROFILA"})
            colunas << QStringLiteral("%1=%2").arg(QLatin1String(c)).arg(valor);
        // Without a WHERE clause the values reach every open-boundary row, whichever end it
        // belongs to.
        exec(QStringLiteral("UPDATE CONDFRONTABERTAEULERIANO SET ") + colunas.join(QLatin1Char(',')));
    }

    // The initial value of every node per slot (slots 0 to 10; 11 reads BOD).
    void escreveInicialQualidade(const std::array<double, 11>& valores)
    {
        // The order here is the slot order: valores[0] goes to CINCONCENTRACAOINICIAL and
        // valores[10] to CINCONCCLOROFILA. The list must keep as many names as valores has
        // entries, or the INSERT has unequal numbers of columns and values.
        static const char* colunas[] = {
            "CINCONCENTRACAOINICIAL", "CINCONCTEMP",      "CINCONCAMONIA",  "CINCONCNITRATO", "CINCONCZOOPLANCTON",
            "CINCONCNITORG",          "CINCONCFOSFINORG", "CINCONCFOSFORG", "CINCONCDBO",     "CINCONCOD",
            "CINCONCCLOROFILA"};
        QStringList nomes, linhas;
        for (const char* c : colunas)
            nomes << QLatin1String(c);
        for (int n = 1; n <= numNos(); ++n) {
            // These four match the fixed columns of the INSERT: model 1, mesh 1, node n and a zero
            // CINDELTAH. With every value 5, node 3 gives (1,1,3,0,5,...,5).
            QStringList v{QStringLiteral("1"), QStringLiteral("1"), QString::number(n), QStringLiteral("0")};
            // QString::number keeps six significant digits, so 0.1234567 is stored as 0.123457;
            // exact comparisons need values that survive this.
            for (double x : valores)
                v << QString::number(x);
            linhas << QLatin1Char('(') + v.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        // All nodes go in with one statement, which needs at least one node to be valid SQL.
        exec(QStringLiteral("INSERT INTO CONDICAOINICIAL2DH (MT2ID,MALID,NONUMERO,CINDELTAH,%1) VALUES ")
                 .arg(nomes.join(QLatin1Char(','))) +
             linhas.join(QLatin1Char(',')));
    }

    // Uses the default boundary value 10 and gives all eleven slots the same initial value, 5
    // unless told otherwise, so boundary and interior can be told apart in a result.
    void escreveTudoQualidade(int tipo, const Colunas& mudancas = {}, double inicial = 5)
    {
        escreveCanal();
        escreveQualidade(tipo, mudancas);
        escreveFronteirasQualidade();
        std::array<double, 11> v;
        v.fill(inicial);
        escreveInicialQualidade(v);
        escreveEstacoes();
    }

    // Opens the base again after its rows changed.
    void reabre()
    {
        // The module held so far is released before open sets up the next one.
        module.reset();
        open();
    }

    int conta(int msg) const { return window.count(msg); }
    // The result can be null when no such message arrived, so check it before reading the status.
    const modeltest::Received* primeira(int msg) const { return window.first(msg); }

    // Models get the address of this window, so they must be destroyed before the fixture.
    modeltest::RecordingWindow window;
};

} // namespace transporttest
