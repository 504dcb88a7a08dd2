// The exports of files the real model wrote: a tracer run on the uniform
// channel with a station on its middle section, whose station series must
// match the section series of that section time by time (both from the
// same run), concentration and water age alike.
#include "CanalUniforme1D.h"
#include "DialogoExecuta1D.h"
#include "DialogoExecutaTransp1D.h"
#include "DialogoMalha1D.h"
#include "ExecucaoSorvel.h"
#include "ResultDataSource.h"
#include "ResultadosTransp1DArquivos.h"
#include "TfrmKelvra1D.h"
#include "TfrmModTransporte1D.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

// Runs the hydrodynamic model to its end page, then a kind-0 transport model over its results, and
// compares two exported text files line by line. Dialogs, messages and questions are answered by
// lambdas, so nothing waits for a user, while `espera` keeps events running until an end page
// shows. The order matters: the transport model refers to run 20, and its station and initial
// concentrations are written once it has an id and before it is verified.
template <class F>
bool espera(F pronto)
{
    // The limit is in milliseconds, so two minutes. Each turn handles events for up to about 50 ms
    // and then sleeps 5 ms, so the wait does not keep a processor busy.
    QDeadlineTimer prazo(120000);
    while (!pronto() && !prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    // The condition is asked once more, so one that came true just as the time ran out still
    // counts.
    return pronto();
}

class ExportaCorridaReal : public oned1dtest::CanalUniforme {
protected:
    void TearDown() override
    {
        // The current execution is dropped before the base fixture takes down what it set up.
        ExecucaoSorvelAtual().reset();
        CanalUniforme::TearDown();
    }
};

TEST_F(ExportaCorridaReal, StationSeriesMatchesTheSectionSeriesOfItsSection)
{
    editortest::Caixas caixas;
    {
        // The block destroys the hydrodynamic window before the transport window is created.
        TfrmKelvra1D h;
        h.mensagem = [](const QString&, TMsgDlgType) {};
        h.executaDialogo = [](TdlgExecuta1D& d) {
            // The start button's handler is called directly and the dialog's result returned, so
            // no modal loop is entered.
            d.btnComecaExecucaoClick();
            return d.result() == QDialog::Accepted;
        };
        h.show();
        h.btnExecuta->click();
        ASSERT_TRUE(espera([&] { return h.boknavegacao->currentWidget() == h.tabFimexecucao; }));
        h.paginaFim.btnSai->click();
    }
    TfrmModTransporte1D w;
    w.tipoModelo = 0;
    QStringList mensagens;
    w.mensagem = [&](const QString& t, TMsgDlgType) { mensagens << t; };
    w.informa = [&](const QString& t) { mensagens << t; };
    w.pergunta = [](const QString&) { return true; };
    w.executaDialogoMalha = [](TdlgSelecionaMalha1D& d) {
        d.escolhe(10);
        d.btnAceitaMalhaClick();
        return d.result() == QDialog::Accepted;
    };
    w.executaDialogo = [](TdlgParamSolver1D& d) {
        d.BitBtnZv1Click();
        return d.result() == QDialog::Accepted;
    };
    w.show();
    auto& t = w.tblModelo();
    const auto campo = [&](const char* c) -> TField& { return t.FieldByName(QString::fromLatin1(c)); };
    t.Append();
    campo("MT1TITULO").setValue(QStringLiteral("traçador"));
    t.Post();
    // The id is read after this first Post, which is why the model is stored with only its title
    // before the other fields are edited. The SQL below needs the id.
    const int mt1id = w.IdModelo();
    t.Edit();
    campo("MH1ID").setValue(20);
    campo("MT1TEMPOINICIAL").setValue(0.0);
    campo("MT1TEMPOFINAL").setValue(7200.0);
    campo("MT1INTERVALOTEMPO").setValue(60.0);
    // Results every 1800 s from 0 to 7200 s give five times: 0, 1800, 3600, 5400 and 7200. The
    // five listed results, and the six lines of each file with its header, follow from this.
    campo("MT1INTTEMPORESULTTESP").setValue(1800.0);
    campo("MT1INTTEMPORESULTTEMP").setValue(1800.0);
    campo("MT1VALORMAXCONC").setValue(1.0);
    campo("MT1VALORT90").setValue(3600.0);
    t.Post();
    exec(QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (901, 11, %1, 1, "
                        "'Meio do canal')")
             .arg(mt1id));
    // A tracer present from the start, so the series carry values.
    exec(QStringLiteral("UPDATE CONDICAOINICIALSORVEL SET CI1CONC = 0.8 WHERE MT1ID = %1").arg(mt1id));
    w.btnVerificar->click();
    // Drops what the verification said, so that the list, expected empty after the exports, holds
    // only messages from the run onwards.
    mensagens.clear();
    w.btnExecuta->click();
    ASSERT_TRUE(espera([&] { return w.boknavegacao->currentWidget() == w.tabFimexecucao; }))
        << mensagens.join(" | ").toStdString();
    w.paginaFim.btnSai->click();
    w.MontaListaResultados();
    ASSERT_EQ(w.listaResultados().RecordCount(), 5);

    const QString estacoes = w.ArquivoRascunho(QStringLiteral("ESTACOES1D.TXT"));
    const QString secoes = w.ArquivoRascunho(QStringLiteral("SECTIONSERIES.TXT"));
    EXPECT_EQ(w.ExportaResultadoEstacoes(estacoes, {{"Meio do canal", 1}}, true, oeConcentracao | oeIdadeHoras), 6);
    EXPECT_EQ(w.ExportaSerieSecoes(secoes, {"S11"}, true, oeConcentracao | oeIdadeHoras), 4);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    const QStringList e = transp1dtest::linhasArquivo(estacoes), s = transp1dtest::linhasArquivo(secoes);
    ASSERT_EQ(e.size(), 6);
    ASSERT_EQ(s.size(), 6);
    EXPECT_EQ(e[0].toStdString(), "Seg,Hora,dias,Data&Hora,CONC_ESTMeio do canal,IDADAGUA_EST_Meio do canal");
    // The header is compared exactly, including the blank at its end.
    EXPECT_EQ(s[0].toStdString(), "Seg,Hora,dias,Data&Hora,CONCENTRACAO_S11,IDADEAGUA_S11 ");
    bool algumaConcentracao = false;
    for (int k = 1; k < 6; ++k) {
        const QStringList a = e[k].split(','), b = s[k].split(',');
        ASSERT_EQ(a.size(), 6) << e[k].toStdString();
        ASSERT_EQ(b.size(), 6) << s[k].toStdString();
        EXPECT_DOUBLE_EQ(a[0].toDouble(), b[0].toDouble()) << "the same time";
        const double ce = a[4].toDouble(), cs = b[4].toDouble();
        // The tolerance is absolute up to 1 and relative above it: 1e-8 for a concentration of
        // 0.8, 2e-8 for 2.
        EXPECT_NEAR(ce, cs, 1e-8 * std::max(1.0, std::abs(ce))) << "time " << a[0].toStdString();
        // The station writes 0 for the negative ages of concentrations above 1.
        const double ie = a[5].toDouble(), is = std::max(0.0, b[5].toDouble());
        EXPECT_NEAR(ie, is, 1e-6 * std::max(1.0, ie)) << "time " << a[0].toStdString();
        // Two series of zeros would agree as well, so at least one positive concentration is
        // required for the comparison to mean something.
        algumaConcentracao = algumaConcentracao || ce > 0;
    }
    EXPECT_TRUE(algumaConcentracao) << "the tracer reached the station";
}

} // namespace
