// A water-quality model made in the window on the stored channel run and
// verified with the window's own button: the values a new model starts with
// that make no physical sense (empty upper limits of the dissipative
// interface, dissolved oxygen and temperature of 0 at the open boundary) are
// named together in one message, not one verification at a time.
#include "ChannelFixture.h"

#include "DBLookupCombo.h"
#include "EditorFixture.h"
#include "PaginaParametrosTransporte.h"
#include "ShellState.h"
#include "TModQual.h"
#include "TdmMQA.h"
#include "TfrmModeloEuleriano.h"
#include "TransportEngines.h"

#include <QApplication>

namespace {

class ValoresPadraoTransporte : public transporttest::ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        QCoreApplication::setApplicationVersion(QStringLiteral("12.0.0"));
        setModelEngines(&transporttest::realEngines());
        RegistraTModQual();
        escreveCanal();
        // What the hydrodynamic and mesh windows made: the run's title and
        // the mesh's boundary, open at both ends.
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTITULORODADAMH = 'Canal estável'"));
        exec(
            QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO, "
                           "FROPOSICAOCONABERTO) SELECT CONID, MALID, NONUMERO, CFRTIPOFRONTEIRA, CFRPOSICAO, "
                           "CFRPOSICAO FROM CONDICOESFRONTEIRA"));
        open();
        module->SetEstudoID(1);
        setDiretorioBase(base());
    }
    void TearDown() override
    {
        if (w)
            w->close();
        w.reset();
        setModelEngines(nullptr);
        QCoreApplication::setApplicationVersion(QString());
        ChannelFixture::TearDown();
    }
    // A new model of `tipo` made in the window: titled, stored, put on the
    // channel's run by its title, and given the run's times.
    int novoModelo(int tipo)
    {
        w = std::make_unique<TfrmModelotransporte2dh>();
        w->mensagem = [this](const QString& t, TMsgDlgType) { caixas << t; };
        w->pergunta = [this](const QString& t) {
            caixas << t;
            return respostaSim;
        };
        w->escolheMalha = [] { return 1; };
        w->tipoModelo = tipo;
        w->show();
        auto& t = w->tblModelo();
        t.Append();
        t.FieldByName(QStringLiteral("MT2TITULO")).setValue(QStringLiteral("novo"));
        w->dados().PostaModelo();
        TDBLookupComboBoxZv* c = w->paginaDe<TPaginaParametrosTransporte>()->cmbMDHID;
        const int i = c->findText(QString::fromUtf8("Canal estável"));
        EXPECT_GE(i, 0);
        c->setCurrentIndex(i);
        muda({{"MT2TEMPOFINALSIMULACAOTRANSP", 7200},
              {"MT2INTTEMPOSIMULACAOTRANSP", 60},
              {"MT2INTTEMPORESULTESP", 3600},
              {"MT2INTTEMPORESULTTEMP", 600}});
        caixas.clear();
        return t.FieldByName(QStringLiteral("MT2ID")).AsInteger();
    }
    // Fields of the model row typed and stored, as the window's edits do.
    void muda(std::initializer_list<std::pair<const char*, QVariant>> campos)
    {
        auto& t = w->tblModelo();
        t.Edit();
        for (const auto& [nome, v] : campos)
            t.FieldByName(QString::fromLatin1(nome)).setValue(v);
        w->dados().PostaModelo();
    }
    // A dissolved oxygen of 7 mg/L typed in the open-boundary grid at every
    // node except `exceto`.
    void digitaOxigenio(int exceto = 0)
    {
        auto& abertas = w->dados().sqlCondFronteiraAberta;
        ASSERT_TRUE(abertas.Active());
        ASSERT_EQ(abertas.RecordCount(), 2 * nj());
        for (abertas.First(); !abertas.Eof(); abertas.Next())
            if (abertas.FieldByName(QStringLiteral("NONUMERO")).AsInteger() != exceto) {
                abertas.Edit();
                abertas.FieldByName(QStringLiteral("CFACONCOD")).setValue(7.0);
                abertas.Post();
            }
    }
    QVariant valor(const QString& sql)
    {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    }
    QString estado(int id)
    {
        return valor(QStringLiteral("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID=%1").arg(id))
            .toString();
    }
    QString todas() const { return caixas.join(QStringLiteral(" | ")); }

    std::unique_ptr<TfrmModeloEuleriano> w;
    QStringList caixas;
    bool respostaSim = true;
};

const QString kInicio = QString::fromUtf8("Há valores deixados como no modelo novo, sem sentido físico: ");

// Each kind names, in one message, the limits it checks and the open-boundary
// values of its oxygen and temperature; the model stays not verified.
TEST_F(ValoresPadraoTransporte, ANewModelNamesEveryValueLeftAtItsDefaultInOneMessage)
{
    struct Caso {
        int tipo;
        const char* itens;
    };
    const Caso casos[] = {
        {2,
         "valor máximo da interface dissipativa de OD vazio; valor máximo da interface dissipativa de DBO vazio; "
         "OD na fronteira aberta igual a 0 mg/L (todos os nós)"},
        {5,
         "valor máximo da interface dissipativa de Salinidade vazio; valor máximo da interface dissipativa de "
         "Temperatura vazio; Temperatura na fronteira aberta igual a 0 °C (todos os nós)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const int id = novoModelo(c.tipo);
        w->btnVerificar->click();
        QApplication::processEvents();
        ASSERT_FALSE(caixas.isEmpty());
        EXPECT_EQ(caixas.first(), kInicio + QString::fromUtf8(c.itens) +
                                      QString::fromUtf8(". Preencha-os e verifique o modelo novamente."))
            << todas().toStdString();
        EXPECT_EQ(caixas.size(), 1) << todas().toStdString();
        EXPECT_EQ(estado(id), QStringLiteral("NT"));
        w->close();
        w.reset();
        caixas.clear();
    }
}

// With every limit filled, the oxygen and temperature left at 0 are asked
// about together: No keeps the model not verified; Yes goes on to the open
// boundary's own questions, which ask about the other substances but not
// again about these two. Only the nodes still at 0 are named once the
// others have a value.
TEST_F(ValoresPadraoTransporte, ZeroOxygenAndTemperatureAtTheOpenBoundaryAreAskedOnceTogether)
{
    const int id = novoModelo(1);
    muda({{"MT2VALORMAXIMODACONCENTRACAO", 40},
          {"MT2VALORMAXCONCTEMPERATURA", 35},
          {"MT2VALORMAXCONCAMONIA", 10},
          {"MT2VALORMAXCONCNITRATO", 20},
          {"MT2VALORMAXCONCZOOPLANCTON", 1},
          {"MT2VALORMAXCONCNITROGENIOORG", 10},
          {"MT2VALORMAXCONCFOSFOROINORG", 1},
          {"MT2VALORMAXCONCFOSFOROORG", 1},
          {"MT2VALORMAXCONCOD", 20},
          {"MT2VALORMAXCONCDBO", 50},
          {"MT2VALORMAXCONCCLOROFILA", 100}});
    const QString pergunta = kInicio + QString::fromUtf8(
                                           "OD na fronteira aberta igual a 0 mg/L (todos os nós); "
                                           "Temperatura na fronteira aberta igual a 0 °C (todos os "
                                           "nós). Continua?");

    respostaSim = false;
    w->btnVerificar->click();
    QApplication::processEvents();
    EXPECT_EQ(caixas, QStringList{pergunta});
    EXPECT_EQ(estado(id), QStringLiteral("NT"));

    respostaSim = true;
    caixas.clear();
    w->btnVerificar->click();
    QApplication::processEvents();
    ASSERT_GE(caixas.size(), 2) << todas().toStdString();
    EXPECT_EQ(caixas.first(), pergunta);
    EXPECT_EQ(caixas.last(), QString::fromUtf8("Os dados foram verificados e estão consistentes."));
    EXPECT_EQ(caixas.filter(QString::fromUtf8("Fronteira Aberta de Salinidade")).size(), 1) << todas().toStdString();
    for (const char* nome : {"de OD", "de Temperatura"}) {
        EXPECT_EQ(caixas.filter(QStringLiteral("Fronteira Aberta ") + QString::fromUtf8(nome)).size(), 0) << nome;
        EXPECT_EQ(caixas.filter(QStringLiteral("fronteira aberta ") + QString::fromUtf8(nome)).size(), 0) << nome;
    }
    EXPECT_EQ(estado(id), QStringLiteral("VE"));

    // The oxygen typed in the open-boundary grid at every node but one.
    digitaOxigenio(no(0, 0));
    respostaSim = false;
    caixas.clear();
    w->btnVerificar->click();
    QApplication::processEvents();
    EXPECT_EQ(caixas, QStringList{kInicio + QString::fromUtf8("OD na fronteira aberta igual a 0 mg/L (nós %1); "
                                                              "Temperatura na fronteira aberta igual a 0 °C (todos "
                                                              "os nós). Continua?")
                                                .arg(no(0, 0))});
}

// A single value left at its default is named by its own check, as before.
TEST_F(ValoresPadraoTransporte, ASingleDefaultIsNamedByItsOwnCheck)
{
    const int id = novoModelo(2);
    muda({{"MT2VALORMAXCONCOD", 20}});
    digitaOxigenio();
    w->btnVerificar->click();
    QApplication::processEvents();
    EXPECT_EQ(caixas, QStringList{QString::fromUtf8("Valor máximo da interface dissipativa de DBO é de preenchimento "
                                                    "obrigatório.")});
    EXPECT_EQ(estado(id), QStringLiteral("NT"));
}

} // namespace
