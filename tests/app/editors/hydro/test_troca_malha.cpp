// Mesh choice and change of a hydrodynamic model, and the mesh view's return.
#include "FronteiraFixture.h"
#include "TrocaMalha.h"

#include <stdexcept>

using namespace hydrotest;

namespace {

// The tests hand AlteraMalhaModelo a model, a target mesh and a scripted set of answers, then
// query the tables to see what was kept, moved to the new mesh or reset. Model 11 starts on mesh
// 1; for it mesh 2 is compatible and mesh 3 is not.
class TrocaMalha : public FronteiraProject {
protected:
    // The coupling ids are left at their defaults, which count as not coupled: the tests that use
    // this model unchanged are not refused.
    TModeloMalha modelo11() const
    {
        TModeloMalha m;
        m.mdhid = 11;
        m.malid = 1;
        m.diretorio = QStringLiteral("MH11");
        return m;
    }
    // Answers the questions in turn and records them.
    std::function<bool(const QString&)> respostas(std::vector<bool> r)
    {
        // The answers and the position i live inside the closure, so each call to respostas starts
        // a fresh script. Once the script runs out the answer is no, and the unexpected question
        // still shows up in perguntas. A copy of the returned function carries its own position,
        // while the recorded questions are shared through this.
        return [this, r, i = size_t(0)](const QString& q) mutable {
            perguntas << q;
            return i < r.size() ? r[i++] : false;
        };
    }
    QStringList perguntas;
};

TEST_F(TrocaMalha, SameMeshChangesNothingAndAsksNothing)
{
    entradasModelo11();
    // The script would say yes to a question, so the empty list afterwards proves that none was
    // asked.
    const TTrocaMalha r = AlteraMalhaModelo(modelo11(), 1, respostas({true}));
    EXPECT_FALSE(r.aplicada);
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(ConsultaValor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "OK");
    EXPECT_TRUE(temResultado());
}

TEST_F(TrocaMalha, CoupledModelsRefuseInOrderBeforeAnyQuestion)
{
    struct Caso {
        // A pointer to member lets one loop set the different coupling fields.
        int TModeloMalha::*campo;
        const char* inicio;
    };
    const Caso casos[] = {{&TModeloMalha::msdid, "Desvincule o modelo de sedimento não coesivo"},
                          {&TModeloMalha::mt2idCoesivo, "Desvincule o modelo de sedimento coesivo"},
                          {&TModeloMalha::mgoid, "Desvincule o modelo de ondas"},
                          {&TModeloMalha::mt2id, "Desvincule o modelo de salinidade"}};
    // With the model and every later coupling set, the earlier message wins.
    for (size_t k = 0; k < std::size(casos); ++k) {
        TModeloMalha m = modelo11();
        // The fields from k onwards are set and the earlier ones left alone. With k = 1 the
        // cohesive sediment, wave and salinity couplings are set, and the cohesive sediment
        // message must come first.
        for (size_t j = k; j < std::size(casos); ++j)
            m.*casos[j].campo = 50;
        try {
            AlteraMalhaModelo(m, 2, respostas({true}));
            ADD_FAILURE() << k;
        } catch (const std::runtime_error& e) {
            // Only the start of the message is compared, so the rest of its wording can change
            // without breaking the test.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(casos[k].inicio))) << e.what();
        }
    }
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(TrocaMalha, CompatibleYesKeepsValuesAndRekeysEverything)
{
    entradasModelo11();
    const TTrocaMalha r = AlteraMalhaModelo(modelo11(), 2, respostas({true}));
    EXPECT_TRUE(r.aplicada && r.rechaveada);
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains("malhas são compatíveis"));
    // The flow of 0.25 and the condition 2 are values from the old mesh; finding them under
    // MALID=2 shows that the rows were moved and not laid anew.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=11 AND MALID=2 AND CONID=2 AND "
                    "CFRVAZAO=0.25"),
              12);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=11 AND MALID=2 AND CDIELEVACAO=0.3"), 15);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VISCOSIDADEMH WHERE MDHID=11 AND MALID=2 AND VISVISCOSIDADE=7.5"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVACAOFRONTEIRAABERTA WHERE MDHID=11 AND MALID=2"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VALORFRONTEIRATERRA WHERE MDHID=11 AND MALID=2"), 1);
    for (const char* t : {"ESTACAO", "NOSMODELOONDAACOPLADOS", "ESTACAOVENTONOESP", "ESTACAOFLUXOSNOESP", "NOSDUTOMH",
                          "SEGMENTOFRONTABERTA"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MALID=2").arg(t)), 1) << t;
    // Keeping the input values does not keep the results: even a compatible change takes the state
    // from OK to VE and removes them.
    EXPECT_EQ(ConsultaValor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "VE");
    EXPECT_EQ(ConsultaValor("SELECT MALID FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "2");
    EXPECT_FALSE(temResultado());
}

TEST_F(TrocaMalha, DefaultsAreLaidWhenMeshesDifferOrTheUserDeclinesKeeping)
{
    struct Caso {
        int malha;
        std::vector<bool> respostas;
        int perguntas;
    };
    // Mesh 2 is compatible, so the user first declines to keep the values and then accepts the
    // defaults: two questions. Mesh 3 is not, so only the question about the defaults is asked.
    for (const Caso& c : {Caso{2, {false, true}, 2}, Caso{3, {true}, 1}}) {
        SCOPED_TRACE(c.malha);
        // The previous round left the model on another mesh and in state VE. The row is deleted
        // and inserted again so that each round starts from mesh 1 and OK.
        exec(QStringLiteral("DELETE FROM MODELOHIDRODINAMICO WHERE MDHID=11"));
        exec(
            QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
                           "MDHESTADOEXECUCAO) VALUES (11, 1, 1, 'um', 'MH11', 'OK')"));
        exec(QStringLiteral("DELETE FROM ELEVACAOFRONTEIRAABERTA; DELETE FROM VALORFRONTEIRATERRA"));
        entradasModelo11();
        perguntas.clear();
        const TTrocaMalha r = AlteraMalhaModelo(modelo11(), c.malha, respostas(c.respostas));
        EXPECT_TRUE(r.aplicada);
        EXPECT_FALSE(r.rechaveada);
        EXPECT_EQ(perguntas.size(), c.perguntas);
        // Boundary and initial conditions get one default row for each row they had, 12 and 15.
        // The tables checked after them end up empty.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=11 AND MALID=%1 AND "
                                       "CFRVAZAO=0 AND CFRCOTAALAGAMENTO < -2")
                            .arg(c.malha)),
                  12);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=11 AND CDIELEVACAO=0"), 15);
        for (const char* t : {"ELEVACAOFRONTEIRAABERTA", "VALORFRONTEIRATERRA", "VISCOSIDADEMH", "ESTACAO",
                              "NOSMODELOONDAACOPLADOS", "DUTOMH", "SEGMENTOFRONTABERTA"})
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MDHID=11").arg(t)), 0) << t;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAOVENTONOESP"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAOFLUXOSNOESP"), 0);
        EXPECT_EQ(ConsultaValor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "VE");
        EXPECT_FALSE(temResultado());
    }
}

TEST_F(TrocaMalha, DecliningBothQuestionsChangesNothing)
{
    entradasModelo11();
    // The first no declines keeping the values, the second declines the defaults.
    const TTrocaMalha r = AlteraMalhaModelo(modelo11(), 2, respostas({false, false}));
    EXPECT_FALSE(r.aplicada);
    EXPECT_EQ(ConsultaValor("SELECT MALID FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "1");
    EXPECT_TRUE(temResultado());
}

TEST_F(TrocaMalha, ModelWithoutMeshTakesItWithoutQuestion)
{
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MALID=NULL WHERE MDHID=12"));
    TModeloMalha m;
    m.mdhid = 12;
    // With an empty script a question would be answered no and recorded, so both checks below
    // would fail.
    const TTrocaMalha r = AlteraMalhaModelo(m, 3, respostas({}));
    EXPECT_TRUE(r.aplicada);
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=12 AND MALID=3"), 12);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID=12 AND MALID=3"), 15);
    // A first mesh leaves the model at NT, not at VE as a change of mesh does for model 11.
    EXPECT_EQ(ConsultaValor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "NT");
}

TEST_F(TrocaMalha, FailureAtTheFifthStatementChangesNothing)
{
    entradasModelo11();
    // All boundary rows are joined into one string, so a single comparison covers every mesh,
    // condition and flow value.
    const QString antes = ConsultaValor(
        "SELECT GROUP_CONCAT(MALID || ':' || CONID || ':' || CFRVAZAO) FROM "
        "CONDICOESFRONTEIRA WHERE MDHID=11");
    // The first round takes the path that keeps the values, the second the one that lays defaults.
    // The second needs no new set-up, because the first must have left everything as it was.
    for (bool compativel : {true, false}) {
        int n = 0;
        const TExecutaSql padrao = ExecutorPadrao();
        const TExecutaSql falha = [&](const QString& sql, const ValoresColunas& v) {
            // Four statements really run before the fifth throws. The database has then been
            // written to, and the checks below hold only if those writes are rolled back.
            if (++n == 5)
                throw std::runtime_error("falha injetada");
            padrao(sql, v);
        };
        EXPECT_THROW(AlteraMalhaModelo(modelo11(), compativel ? 2 : 3, respostas({true, true}), falha),
                     std::runtime_error);
        EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(MALID || ':' || CONID || ':' || CFRVAZAO) FROM "
                                "CONDICOESFRONTEIRA WHERE MDHID=11"),
                  antes);
        EXPECT_EQ(ConsultaValor("SELECT MALID || MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "1OK");
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ELEVACAOFRONTEIRAABERTA WHERE MDHID=11 AND MALID=1"), 2);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAO WHERE MALID=1"), 1);
        EXPECT_TRUE(temResultado());
    }
}

// Adds the call made when the mesh view returns, with one edited boundary node and a chosen number
// of new stations. Yes/no questions and the question about results are recorded in the same
// perguntas list, in the order asked.
class RetornoVista : public TrocaMalha {
protected:
    std::vector<TNoAlterado> nos() const
    {
        TNoAlterado a;
        a.no = 5;
        a.tipoNoTerra = 4;
        a.tipoNoAgua = 2;
        a.angulo = 12.5;
        // One third has no exact decimal form: a text such as 0.333333 would not compare equal to
        // 1.0/3.0 in the query.
        a.vazao = 1.0 / 3.0;
        a.cotaAlag = -1.25;
        return {a};
    }
    TRetornoVista retorna(bool somenteLeitura, int novas, std::vector<bool> r,
                          TOpcaoResultados op = TOpcaoResultados::Nao)
    {
        // One station counts as already existing, which is the 1 passed below; those after it in
        // the list are the new ones.
        std::vector<TEstacaoVista> estacoes(size_t(1 + novas));
        TPerguntasVista p{respostas(std::move(r)), [this, op](const QString& rotulo) {
                              perguntas << rotulo;
                              return op;
                          }};
        return GravaRetornoVista(modelo11(), somenteLeitura, 1, estacoes, nos(), p,
                                 [this](const TEstacaoVista&, int numero) { numeros.push_back(numero); });
    }
    std::vector<int> numeros;
};

TEST_F(RetornoVista, NewStationsAskedByCountAndBoundaryEditsStoredBound)
{
    entradasModelo11();
    const TRetornoVista r = retorna(false, 2, {true, true});
    ASSERT_GE(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], "Foram definidas 2 novas estações. Confirma as alterações?");
    // Numbering goes on after the existing station: two new ones get 2 and 3.
    EXPECT_EQ(numeros, (std::vector<int>{2, 3}));
    EXPECT_TRUE(r.nosGravados);
    // The land type 4 and the open type 2 set in nos() are joined into "42".
    EXPECT_EQ(ConsultaValor("SELECT CFRTIPONO || CFRTIPONOABERTO FROM CONDICOESFRONTEIRA WHERE MDHID=11 AND "
                            "NONUMERO=5"),
              "42");
    // The value is stored as it came, not as a "%g" text of it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=11 AND NONUMERO=5 AND "
                    "CFRVAZAO = 1.0/3.0"),
              1);
}

TEST_F(RetornoVista, DecliningTheStationsDropsTheBoundaryEditsToo)
{
    entradasModelo11();
    // The yes in second place is never used: after the first no, the question about the nodes is
    // not asked at all.
    const TRetornoVista r = retorna(false, 1, {false, true});
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(numeros.empty());
    EXPECT_FALSE(r.nosGravados);
    EXPECT_EQ(ConsultaValor("SELECT CFRTIPONO FROM CONDICOESFRONTEIRA WHERE MDHID=11 AND NONUMERO=5"), "3");
}

TEST_F(RetornoVista, KeepingResultsStoresEditsAndLeavesResultsAndState)
{
    entradasModelo11();
    const TRetornoVista mantem = retorna(true, 0, {}, TOpcaoResultados::Mantem);
    EXPECT_TRUE(mantem.nosGravados);
    EXPECT_EQ(perguntas.back(), "Foram alteradas as condições de fronteira de 1 nós.");
    EXPECT_TRUE(temResultado());
    EXPECT_EQ(ConsultaValor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "OK");
    // This has to come after the call that keeps the results, since it deletes them. It stores the
    // same edit again, and only the chosen option makes the results go and the state turn to VE.
    const TRetornoVista remove = retorna(true, 0, {}, TOpcaoResultados::Remove);
    EXPECT_TRUE(remove.nosGravados && remove.resultadosRemovidos);
    EXPECT_FALSE(temResultado());
    EXPECT_EQ(ConsultaValor("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "VE");
}

} // namespace
