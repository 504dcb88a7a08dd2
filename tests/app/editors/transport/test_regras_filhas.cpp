// The rules of the transport model's child lists: guarded inserts, the
// values of new rows, the times of series steps, the checks before a row is
// stored and the answers to database errors.
#include "TransporteFixture.h"

#include "GridZv.h"

#include <QKeyEvent>
#include <QTest>

using namespace transptest;

namespace {

// Opens the window for kind 2 at model 21 before each test. Tests that need rows present at
// opening insert them, close the window and open it again.
class RegrasFilhas : public Transporte {
protected:
    void SetUp() override
    {
        Transporte::SetUp();
        janela(2);
        vaiPara(21);
    }
    // Asks the current window each time, because some tests close it and open another; dataset
    // references are therefore taken after the last janela.
    TdmMQA& dm() { return w->dados(); }
    // Gives the message of a refusal, or an empty text when the row was stored. Exceptions not
    // derived from ComponentError go on to the test.
    QString recusa(corvane::SqlDataset& ds)
    {
        try {
            ds.Post();
        } catch (const corvane::ComponentError& e) {
            return e.message();
        }
        return QString();
    }
};

} // namespace

TEST_F(RegrasFilhas, AGuardedListTakesARowOnlyAfterAnInsertButton)
{
    TADOQueryZv& ci = dm().sqlCondicaoInicial;
    ASSERT_TRUE(ci.Active());
    const int antes = ci.RecordCount();
    // Without the permission Append aborts before a row exists, so the count is unchanged and
    // there is nothing to cancel.
    EXPECT_THROW(ci.Append(), corvane::EAbort);
    EXPECT_EQ(ci.RecordCount(), antes);
    // Set by hand here in place of a button. It allows a single insert: Append clears it, so each
    // further row needs it again.
    dm().permiteInserir = true;
    ci.Append();
    EXPECT_EQ(ci.State(), dsInsert);
    EXPECT_FALSE(dm().permiteInserir) << "the permission is spent";
    EXPECT_DOUBLE_EQ(ci.FieldByName(QStringLiteral("CINCONCENTRACAOINICIAL")).AsFloat(), 0);
    ci.Cancel();
    // The down arrow at the last row of the list's grid adds nothing.
    exec(
        QStringLiteral("INSERT INTO CONDICAOINICIAL2DH (MT2ID, MALID, NONUMERO, CINNIVEL) VALUES (21, 1, 1, 0), "
                       "(21, 1, 2, 0)"));
    ci.Requery();
    auto* grade = w->findChild<TGridZv*>(QStringLiteral("grdCondicaoInicial"));
    ASSERT_NE(grade, nullptr);
    // The grid's page is brought to the front first, since a widget on a page that is not shown
    // cannot hold the keyboard focus.
    w->bokMain->setCurrentWidget(w->abas.aba(QStringLiteral("tabCondicaoInicial")));
    grade->setFocus();
    ci.Last();
    // Dataset and grid are both put on the last row; Down from an earlier row would only move on
    // and prove nothing.
    grade->setCurrentIndex(grade->model()->index(ci.RecordCount() - 1, 0));
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_EQ(ci.RecordCount(), 2);
    EXPECT_NE(ci.State(), dsInsert);
}

TEST_F(RegrasFilhas, ASeriesStepShowsItsTimeFromTheModelsStartAndInterval)
{
    // TEMPO is not among the inserted columns; it is worked out as start + (step - 1) * interval.
    // Start 0 and interval 3600 give 0 for step 1 and 2 * 3600 = 7200 for step 3.
    exec(
        QStringLiteral("INSERT INTO T90MODTRANSP (MT2ID, T90PASSOTEMPO, T90VALOR) VALUES (21, 1, 5), (21, 2, 5), "
                       "(21, 3, 5)"));
    TADOQueryZv& t90 = dm().sqlT90Variavel;
    t90.Requery();
    ASSERT_EQ(t90.RecordCount(), 3);
    t90.First();
    EXPECT_DOUBLE_EQ(t90.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 0);
    t90.Last();
    EXPECT_DOUBLE_EQ(t90.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 7200);
    // A land-boundary series of "S" or "E" takes the general interval.
    exec(
        QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2INTTEMPOCONCFRONTTERRA = 60, MT2INTTEMPOCONCOD = 10, "
                       "MT2TEMPOINICIALSIMULACAOTRANSP = 100 WHERE MT2ID = 21"));
    // Both rows are step 3 and the start is 100. S uses the general 60, so 100 + 2 * 60 = 220; O
    // uses its own 10, so 100 + 2 * 10 = 120.
    exec(
        QStringLiteral("INSERT INTO CONCENTRACAOFRONTTERRA (CFTID, CFTPASSOTEMPO, CFTVALOR, MALID, MT2ID, NONUMERO, "
                       "CFTTIPOCONC) VALUES (1, 3, 0, 1, 21, 2, 'S'), (2, 3, 0, 1, 21, 2, 'O')"));
    // A separate query with the same SQL lets the test set the parameters itself, whatever node
    // and substance the window is on.
    TADOQueryZv q(&conn(), dm().sqlConcVariavelTempo.SQLText());
    for (const auto& [letra, tempo] : {std::pair{"S", 220.0}, std::pair{"E", 0.0}, std::pair{"O", 120.0}}) {
        q.Close();
        q.SetParam(QStringLiteral("MT2ID"), 21);
        q.SetParam(QStringLiteral("NONUMERO"), 2);
        q.SetParam(QStringLiteral("TIPOSUBST"), QString::fromLatin1(letra));
        q.Open();
        // 0.0 marks the letter without rows, E here, for which the query must come back empty.
        if (tempo == 0.0) {
            EXPECT_TRUE(q.IsEmpty());
            continue;
        }
        ASSERT_EQ(q.RecordCount(), 1) << letra;
        EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("TEMPO")).AsFloat(), tempo) << letra;
    }
}

TEST_F(RegrasFilhas, ChecksRefuseTheRowWithTheirMessages)
{
    TADOQueryZv& ci = dm().sqlNosRecirc;
    // Each case describes a condition for node 3. The first breaks two rules, A equal to 3 and no
    // coefficient, and expects the message about the node, so that check comes before the one for
    // the coefficient.
    const struct {
        QVariant a, b, ca;
        const char* tipo;
        const char* mensagem;
    } casos[] = {
        {3, 7, QVariant(), "0", "O nó A deve ser diferente do nó condicionado."},
        {7, 3, 0.5, "0", "O nó B deve ser diferente do nó condicionado."},
        {QVariant(), 7, 0.5, "0", "O nó A é de preenchimento obrigatório."},
        {7, QVariant(), 0.5, "0", "O nó B é de preenchimento obrigatório."},
        {7, 8, QVariant(), "0", "O coeficiente do nó A é de preenchimento obrigatório."},
        {7, 8, QVariant(), "1", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        ci.Append();
        // The values of the new row are checked before the case overwrites them; an empty QVariant
        // set below clears the 0.5 of NREA instead of leaving it.
        EXPECT_DOUBLE_EQ(ci.FieldByName(QStringLiteral("NREA")).AsFloat(), 0.5);
        EXPECT_DOUBLE_EQ(ci.FieldByName(QStringLiteral("NREB")).AsFloat(), 0.5);
        EXPECT_DOUBLE_EQ(ci.FieldByName(QStringLiteral("NREC")).AsFloat(), 0);
        ci.FieldByName(QStringLiteral("NRENORESULT")).setValue(3);
        ci.FieldByName(QStringLiteral("NRENO_A")).setValue(c.a);
        ci.FieldByName(QStringLiteral("NRENO_B")).setValue(c.b);
        ci.FieldByName(QStringLiteral("NREA")).setValue(c.ca);
        ci.FieldByName(QStringLiteral("NRETIPORECIRCULACAO")).setValue(QString::fromLatin1(c.tipo));
        EXPECT_EQ(recusa(ci), QString::fromUtf8(c.mensagem));
        // A refused row stays in insert state and has to be cancelled before the next Append; a
        // stored one has already left that state.
        if (ci.State() == dsInsert)
            ci.Cancel();
    }
    TADOQueryZv& terra = dm().sqlCondFronteiraTerra;
    ASSERT_TRUE(terra.Active());
    exec(
        QStringLiteral("INSERT INTO CONDFRONTTERRAEULERIANO (MT2ID, MALID, NONUMERO, CFETIPONO, CFEPOSICAO) VALUES "
                       "(21, 1, 1, '0', 1)"));
    terra.Requery();
    ASSERT_FALSE(terra.IsEmpty());
    terra.Edit();
    terra.FieldByName(QStringLiteral("CFETIPONO")).setValue(QStringLiteral("4"));
    EXPECT_EQ(recusa(terra), QString::fromUtf8("O valor do tipo do nó deve ser 0,1,2 ou 3"));
    // The refusal leaves the row in edit state, so the corrected value goes in without a second
    // Edit.
    terra.FieldByName(QStringLiteral("CFETIPONO")).setValue(QStringLiteral("3"));
    terra.Post();
    EXPECT_EQ(valor(QStringLiteral("SELECT CFETIPONO FROM CONDFRONTTERRAEULERIANO WHERE MT2ID = 21")).toString(),
              QStringLiteral("3"));
    TADOQueryZv& fonte = dm().sqlFonte;
    dm().permiteInserir = true;
    fonte.Append();
    EXPECT_DOUBLE_EQ(fonte.FieldByName(QStringLiteral("FOEFATORDILUICAO")).AsFloat(), 50);
    // The letter of the sources page's substance: oxygen, the first tab kind 2 shows.
    EXPECT_EQ(fonte.FieldByName(QStringLiteral("FOETIPOCONC")).AsString(), QStringLiteral("O"));
    EXPECT_EQ(recusa(fonte), QString::fromUtf8("O número do nó da fonte é de preenchimento obrigatório."));
    fonte.Cancel();
}

TEST_F(RegrasFilhas, DatabaseErrorsAreAnsweredAsTheListsNeed)
{
    // A second source of the same substance at a node.
    TADOQueryZv& fonte = dm().sqlFonte;
    for (int vez = 0; vez < 2; ++vez) {
        // The first Append used up the permission, so it is granted again in each round.
        dm().permiteInserir = true;
        fonte.Append();
        fonte.FieldByName(QStringLiteral("NONUMERO")).setValue(4);
        if (vez == 0) {
            fonte.Post();
            continue;
        }
        // The duplicate ends in a message and an abort instead of the database's own error, and
        // the row stays open with its values.
        EXPECT_THROW(fonte.Post(), corvane::EAbort);
        EXPECT_EQ(fonte.State(), dsInsert);
        fonte.Cancel();
    }
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0], QString::fromUtf8("Já existe uma fonte no nó especificado."));
    // A second internal condition at a node.
    TADOQueryZv& ci = dm().sqlNosRecirc;
    for (int vez = 0; vez < 2; ++vez) {
        ci.Append();
        ci.FieldByName(QStringLiteral("NRENORESULT")).setValue(3);
        ci.FieldByName(QStringLiteral("NRENO_A")).setValue(7);
        ci.FieldByName(QStringLiteral("NRENO_B")).setValue(8);
        if (vez == 0)
            ci.Post();
        else
            EXPECT_THROW(ci.Post(), corvane::EAbort);
    }
    // The refused second condition is still being inserted. The list of messages already holds the
    // one about the source, so the check below reads the last.
    ci.Cancel();
    EXPECT_EQ(mensagens.last(), QString::fromUtf8("Já existe uma condição interna definida para este nó."));
}

TEST_F(RegrasFilhas, ANodeOfAnotherBedRegionMovesOnlyWhenTheUserAgrees)
{
    w->close();
    janela(20, true);
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (24, 1, 1, 5, 20, 'sc', 'MSC24', 'NT')"));
    exec(QStringLiteral("INSERT INTO REGIAOLEITOBRISOL (RLTID, MT2ID, RLTNOME) VALUES (1, 24, 'a'), (2, 24, 'b')"));
    exec(QStringLiteral("INSERT INTO NOSDAREGIAOLEITO (RLTID, MALID, NONUMERO, MT2ID) VALUES (1, 1, 6, 24)"));
    // Opened again so that the lists load the model, regions and node just written.
    w->close();
    janela(20, true);
    vaiPara(24);
    TADOQueryZv& regioes = dm().sqlRegiao;
    ASSERT_TRUE(regioes.Locate(QStringLiteral("RLTID"), {2}));
    TADOQueryZv& nos = dm().sqlNosdaRegiao;
    // Refusal has to come first: it leaves node 6 in region 1, which the second round needs. After
    // a transfer there would be nothing left to ask about.
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        respostaSim = sim;
        nos.Append();
        nos.FieldByName(QStringLiteral("RLTID")).setValue(2);
        nos.FieldByName(QStringLiteral("MALID")).setValue(1);
        nos.FieldByName(QStringLiteral("NONUMERO")).setValue(6);
        nos.FieldByName(QStringLiteral("MT2ID")).setValue(24);
        if (sim) {
            nos.Post();
        } else {
            // A refusal aborts the Post and leaves the row in insert state, hence the Cancel.
            EXPECT_THROW(nos.Post(), corvane::EAbort);
            nos.Cancel();
        }
        EXPECT_EQ(perguntas.last(), QString::fromUtf8("O nó 6 já existe em outra região. Deseja transferi-lo para "
                                                      "esta região?"));
        // Counting both regions shows a move and not a copy: 1 and 0 after the refusal, 0 and 1
        // after the agreement.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NOSDAREGIAOLEITO WHERE RLTID = 1")), sim ? 0 : 1);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NOSDAREGIAOLEITO WHERE RLTID = 2")), sim ? 1 : 0);
    }
    // The transfer touches a row of another region but must leave the list of regions on region 2.
    EXPECT_EQ(dm().sqlRegiao.FieldByName(QStringLiteral("RLTID")).AsInteger(), 2);
    // New regions take their bed values.
    regioes.Append();
    EXPECT_DOUBLE_EQ(regioes.FieldByName(QStringLiteral("RLTMASSAESPDEPOSICAO")).AsFloat(), 250);
    EXPECT_DOUBLE_EQ(regioes.FieldByName(QStringLiteral("RLTTENSAOEROSAO")).AsFloat(), 0.12);
    regioes.Cancel();
}

// The lists that read several tables write their edits to their own: the
// node station's infiltration series and the 1D couplings (a coupling
// without a 1D transport model stored without one).
TEST_F(RegrasFilhas, JoinedListsWriteToTheirOwnTable)
{
    // Oxygen: the infiltration page's substance, the first tab kind 2 shows.
    const QVariant inf =
        valor(QStringLiteral("SELECT INFID FROM INFILTRACAOMT WHERE MT2ID = 21 AND INFTIPOSUBST = 'O'"));
    // The rows form a chain: infiltration 91, its node station 92 and the two steps of station 92,
    // each pointing to the one before by its number.
    exec(
        QStringLiteral("INSERT INTO INFILTRACAOMT (INFID, MT2ID, INFTIPOSUBST, INFINTTEMPOESPECIFICO) VALUES (91, 21, "
                       "'O', 600)"));
    exec(QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, INFID, MALID, NONUMERO) VALUES (92, 91, 1, 4)"));
    exec(
        QStringLiteral("INSERT INTO INFILTRACAOMTVARTEMPONOESP (IVEPASSOTEMPO, EIEID, IVETAXA) VALUES (1, 92, 1), (2, "
                       "92, 1)"));
    exec(QStringLiteral("INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID) VALUES (3, 'rio', 1)"));
    exec(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (21, 1, 3, 5)"));
    EXPECT_FALSE(inf.isValid()) << "model 21 was made without its child rows";
    w->close();
    janela(2);
    vaiPara(21);
    TdmMQA& d = dm();
    // The station and step lists follow the current infiltration, so it is located before they are
    // counted.
    ASSERT_TRUE(d.sqlInfiltracao.Locate(QStringLiteral("INFID"), {91}));
    ASSERT_EQ(d.sqlEstacaoInfiltEsp.RecordCount(), 1);
    TADOQueryZv& serie = d.sqlInfiltVarTempoNoEsp;
    ASSERT_EQ(serie.RecordCount(), 2);
    serie.Last();
    // Step 2 with the node interval 600 and start 0 gives (2 - 1) * 600 = 600.
    EXPECT_DOUBLE_EQ(serie.FieldByName(QStringLiteral("TEMPO")).AsFloat(), 600);
    serie.Edit();
    serie.FieldByName(QStringLiteral("IVETAXA")).setValue(7.5);
    serie.Post();
    // Queries the series table directly: the edit has to land in step 2 of station 92, where Last
    // left the list.
    EXPECT_DOUBLE_EQ(
        valor(QStringLiteral("SELECT IVETAXA FROM INFILTRACAOMTVARTEMPONOESP WHERE EIEID = 92 AND IVEPASSOTEMPO = 2"))
            .toDouble(),
        7.5);
    TADOQueryZv& acoplamentos = d.sqlAcoplamento1D;
    ASSERT_EQ(acoplamentos.RecordCount(), 1);
    EXPECT_EQ(acoplamentos.FieldByName(QStringLiteral("MH1TITULO")).AsString(), QStringLiteral("rio"));
    acoplamentos.Edit();
    // 0 stands for no 1D transport model and must reach the table as NULL.
    acoplamentos.FieldByName(QStringLiteral("MT1ID")).setValue(0);
    acoplamentos.Post();
    EXPECT_TRUE(valor(QStringLiteral("SELECT MT1ID FROM ACOPLAMENTOMT1D WHERE AHTID = 1")).isNull());
    // The title is shown in the coupling list but belongs to KELVRA1D, and posting the coupling
    // must leave it as it was.
    EXPECT_EQ(valor(QStringLiteral("SELECT MH1TITULO FROM KELVRA1D WHERE MH1ID = 3")).toString(),
              QStringLiteral("rio"));
}

// The step times follow an interval or the start time as it is typed, before
// the row holding it is stored: the model row's intervals (by the
// boundary series' letter), the infiltration's general and node intervals,
// the internal condition's; a cancelled edit shows the stored times again.
TEST_F(RegrasFilhas, StepTimesFollowTheIntervalsAsTheyAreTyped)
{
    exec(
        QStringLiteral("INSERT INTO T90MODTRANSP (MT2ID, T90PASSOTEMPO, T90VALOR) VALUES (21, 1, 5), (21, 2, 5), "
                       "(21, 3, 5)"));
    // Different intervals, 10 for O and 20 for the general one, make it visible which of them a
    // series uses.
    exec(
        QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2INTTEMPOCONCOD = 10, MT2INTTEMPOCONCFRONTTERRA = 20 WHERE "
                       "MT2ID = 21"));
    exec(
        QStringLiteral("INSERT INTO CONDFRONTTERRAEULERIANO (CONID, MALID, NONUMERO, MT2ID, CFEPOSICAO, CFETIPONO) "
                       "VALUES (1, 1, 2, 21, 1, '0')"));
    exec(
        QStringLiteral("INSERT INTO CONCENTRACAOFRONTTERRA (CFTID, CFTPASSOTEMPO, CFTVALOR, MALID, MT2ID, NONUMERO, "
                       "CFTTIPOCONC) VALUES (1, 1, 0, 1, 21, 2, 'S'), (2, 2, 0, 1, 21, 2, 'S')"));
    exec(
        QStringLiteral("INSERT INTO INFILTRACAOMT (INFID, MT2ID, INFTIPOSUBST, INFINTTEMPOGERAL, "
                       "INFINTTEMPOESPECIFICO) VALUES (91, 21, 'O', 600, 600)"));
    exec(QStringLiteral(
        "INSERT INTO INFILTRACAOVARIAVELNOTEMPO (INFID, IVTPASSOTEMPO, IVTTAXA) VALUES (91, 1, 1), (91, 2, 1)"));
    exec(QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, INFID, MALID, NONUMERO) VALUES (92, 91, 1, 4)"));
    exec(QStringLiteral(
        "INSERT INTO INFILTRACAOMTVARTEMPONOESP (IVEPASSOTEMPO, EIEID, IVETAXA) VALUES (1, 92, 1), (2, 92, 1)"));
    exec(
        QStringLiteral("INSERT INTO NOSRECIRCULACAO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NRETIPORECIRCULACAO, "
                       "NREINTVARIACAO, NRENO_A, NRENO_B) VALUES (21, 3, 'O', '1', 600, 4, 5)"));
    exec(
        QStringLiteral("INSERT INTO NOSRECIRCVARTEMPO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NVTPASSOTEMPO, NVTA, "
                       "NVTB, NVTC) VALUES (21, 3, 'O', 1, 0.5, 0.5, 0), (21, 3, 'O', 2, 0.5, 0.5, 0)"));
    w->close();
    janela(2);
    vaiPara(21);
    TdmMQA& d = dm();
    // Salinity on the boundary page, oxygen on the others: the first
    // substances kind 2 shows.
    ASSERT_EQ(d.sqlConcVariavelTempo.Parameters().ParamByName(QStringLiteral("TIPOSUBST")).Value.toString(),
              QStringLiteral("S"));
    corvane::SqlDataset& modelo = w->tblModelo();
    // The time of the last step of each series, as listed now.
    const auto tempos = [&d] {
        // Moves each list to its last row, so the lists do not keep their positions. An empty
        // series gives -1, which no expected list holds, so it cannot pass unnoticed.
        std::vector<double> t;
        for (TADOQueryZv* s : {&d.sqlT90Variavel, &d.sqlConcVariavelTempo, &d.sqlInfiltVarTempo,
                               &d.sqlInfiltVarTempoNoEsp, &d.sqlNosRecircVar}) {
            s->Last();
            t.push_back(s->IsEmpty() ? -1 : s->FieldByName(QStringLiteral("TEMPO")).AsFloat());
        }
        return t;
    };
    // The third T90 step is at 2 * 3600 = 7200. The other series end at step 2 and so show one
    // interval, 20 or 600.
    ASSERT_EQ(tempos(), (std::vector<double>{7200, 20, 600, 600, 600}));
    // The edits add up, since none is cancelled before the next, so each case expects the effect
    // of the earlier ones too. Start 1000 shifts all five values: 120 becomes 1120, 99 becomes
    // 1099 and 600 becomes 1600. The general interval of 120 then moves only the third, to 1000 +
    // 120 = 1120.
    const struct {
        corvane::SqlDataset* linha;
        const char* coluna;
        double valor;
        std::vector<double> esperados;
    } casos[] = {
        {&modelo, "MT2INTTEMPOT90", 60, {120, 20, 600, 600, 600}},
        {&modelo, "MT2INTTEMPOCONCOD", 30, {120, 20, 600, 600, 600}}, // oxygen's own, not salinity's
        {&modelo, "MT2INTTEMPOCONCFRONTTERRA", 99, {120, 99, 600, 600, 600}},
        {&modelo, "MT2TEMPOINICIALSIMULACAOTRANSP", 1000, {1120, 1099, 1600, 1600, 1600}},
        {&d.sqlInfiltracao, "INFINTTEMPOGERAL", 120, {1120, 1099, 1120, 1600, 1600}},
        {&d.sqlInfiltracao, "INFINTTEMPOESPECIFICO", 300, {1120, 1099, 1120, 1300, 1600}},
        {&d.sqlNosRecirc, "NREINTVARIACAO", 50, {1120, 1099, 1120, 1300, 1050}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        // The model row serves four cases and the infiltration row two, so the row may already be
        // in edit state with earlier values pending.
        if (!corvane::isEditing(*c.linha))
            c.linha->Edit();
        c.linha->FieldByName(QString::fromLatin1(c.coluna)).setValue(c.valor);
        EXPECT_EQ(tempos(), c.esperados);
    }
    // The table still holds the old interval although the times already followed 60, so they came
    // from the row being edited.
    EXPECT_EQ(valor(QStringLiteral("SELECT MT2INTTEMPOT90 FROM MODELOTRANSPORTE2DH WHERE MT2ID = 21")).toDouble(), 3600)
        << "nothing stored yet";
    // The loop left these three rows in edit state; cancelling them must bring back the times
    // listed at the start.
    for (corvane::SqlDataset* linha :
         std::initializer_list<corvane::SqlDataset*>{&d.sqlNosRecirc, &d.sqlInfiltracao, &modelo})
        linha->Cancel();
    EXPECT_EQ(tempos(), (std::vector<double>{7200, 20, 600, 600, 600})) << "the edits given up";
}
