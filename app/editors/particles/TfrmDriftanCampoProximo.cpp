// The near field of the outfalls run alone from the outfall page, and its
// results for the selected outfall in the result window.
#include "TfrmDriftan.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "CoresClassesML.h"
#include "GraficoCampoProximo.h"
#include "Grapher.h"
#include "PaginaEmissariosML.h"
#include "TDriftan.h"
#include "WindowParts.h"

#include <QFileDialog>

// Runs the near-field model for the outfalls and turns its stored results for the focused outfall
// row into a text report or a graph. The wiring method installs the default hooks and gives the
// outfall page callbacks into the window's handlers. The report and graph handlers both gather the
// model's and outfall's values through dadosCampoProximo, then let LeResultadoCampoProximo work
// towards a file, which must be there before the result window or Grapher is used. The hooks are
// plain std::function members, so a replacement has to be assigned after the wiring has run or it
// is overwritten.
void TfrmDriftan::ligaCampoProximo()
{
    CoresClasses = CoresClassesIniciais();
    executaDialogoGrapher = [](QDialog& d) { return d.exec() == QDialog::Accepted; };
    executaCampoProximo = [](const TCriaML& a) {
        TDriftan modelo(a);
        return modelo.ExecutaCampoProximo();
    };
    if (auto* p = paginaDe<TPaginaEmissariosML>()) {
        p->calculaCampoProximo = [this] { btnCalculaCampoProxClick(); };
        p->veResultadoCampoProximo = [this] { btnVeResultCampoProxClick(); };
        p->graficoCampoProximo = [this] { btnGrapherCampoProxClick(); };
    }
}

void TfrmDriftan::btnCalculaCampoProxClick()
{
    auto* p = paginaDe<TPaginaEmissariosML>();
    if (!p || IdModelo() <= 0)
        return;
    // The inner block limits the wait cursor to the run: it is gone before the buttons change, and
    // also before an error leaves this method.
    bool ok = false;
    {
        TCursorEspera espera;
        // The run is given the model's id and times, not the values being edited, so the outfall's
        // and the model's pending edits are posted before it starts.
        corvane::postPendingEdit(p->sqlEmissario);
        corvane::postPendingEdit(tabela_);
        TCriaML a;
        a.windowHnd = this;
        a.mtlid = IdModelo();
        a.tempoInic = inicioLancamento;
        a.tempoFinal = tabela_.FieldByName(QStringLiteral("MTLINSTANTEFINALVELOCIDADE")).AsFloat();
        a.iraExecutar = false;
        a.Verifica = false;
        a.dtc = 0;
        try {
            // An empty hook leaves `ok` false, so the result buttons end up read-only just as
            // after a run that returned false.
            ok = executaCampoProximo && executaCampoProximo(a);
        } catch (...) {
            // The buttons follow the failed run, then the error is shown.
            p->btnVeResultCampoProx->S()->setInterfaceLevel(alReadOnly);
            p->btnGrapherCampoProx->S()->setInterfaceLevel(alReadOnly);
            throw;
        }
    }
    p->btnVeResultCampoProx->S()->setInterfaceLevel(ok ? alFull : alReadOnly);
    p->btnGrapherCampoProx->S()->setInterfaceLevel(ok ? alFull : alReadOnly);
}

// Raises when the outfall query is closed or empty, so the callers stop before any result is read.
// The id and name come back through the references, the rest in the returned structure.
TDadosCampoProximo TfrmDriftan::dadosCampoProximo(int& emiid, QString& nome)
{
    auto* p = paginaDe<TPaginaEmissariosML>();
    TADOQueryZv& e = p->sqlEmissario;
    if (!e.Active() || e.IsEmpty())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma tubulação difusora.")));
    emiid = e.FieldByName(QStringLiteral("EMIID")).AsInteger();
    nome = e.FieldByName(QStringLiteral("EMINOME")).AsString();
    const auto campo = [this](const char* c) -> TField& { return tabela_.FieldByName(QString::fromLatin1(c)); };
    TDadosCampoProximo d;
    d.mtlid = IdModelo();
    d.dataInicial = campo("MTLDATAINICIAL").AsDateTime();
    d.instanteInicial = instanteInicial;
    // The type codes are kept as text; toInt gives 0 for an empty or non-numeric one.
    d.tipoPontoOrvalho = campo("MTLTIPOTEMPPTOORVALHO").AsString().trimmed().toInt();
    d.tipoCobNebulosa = campo("MTLTIPOCOBNEBULOSA").AsString().trimmed().toInt();
    d.pontoOrvalho = campo("MTLTEMPPTOORVALHO").Value();
    d.cobNebulosa = campo("MTLCOBNEBULOSA").Value();
    d.intPontoOrvalho = campo("MTLINTTEMPOPTOORVALHO").AsFloat();
    d.intCobNebulosa = campo("MTLINTTEMPOCOBNEBULOSA").AsFloat();
    d.difusores = e.FieldByName(QStringLiteral("EMIQTDDIFUSORES")).AsInteger();
    d.orificiosPorDifusor = e.FieldByName(QStringLiteral("EMIORIFICIOPORDIF")).AsInteger();
    d.diametroOrificio = e.FieldByName(QStringLiteral("EMIDIAMETROORIF")).AsFloat();
    return d;
}

void TfrmDriftan::btnVeResultCampoProxClick()
{
    int emiid = 0;
    QString nome;
    const TDadosCampoProximo d = dadosCampoProximo(emiid, nome);
    {
        TCursorEspera espera;
        LeResultadoCampoProximo(pastaResultadosModelo(), ArquivoRascunho(kArquivoResultado), emiid, false, d);
    }
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do emissário %1")).arg(nome), 16);
}

// Built on first use and kept, so the callbacks are set once; cancelling the file choice returns
// an empty name.
TDialogoGrapherEmissario& TfrmDriftan::dlgGrapherEmissario()
{
    if (!dlgGrapherEmissario_) {
        dlgGrapherEmissario_ = new TDialogoGrapherEmissario(this);
        dlgGrapherEmissario_->pergunta = [this](const QString& t) { return Pergunta(t); };
        dlgGrapherEmissario_->escolheArquivo = [this] {
            return QFileDialog::getSaveFileName(
                this, traduz(QT_TRANSLATE_NOOP("Corvane", "Salva Arquivo")), QString(),
                traduz(QT_TRANSLATE_NOOP("Corvane", "*.txt (*.txt);;*.dat (*.dat);;Todos os arquivos (*.*) (*)")));
        };
    }
    return *dlgGrapherEmissario_;
}

void TfrmDriftan::btnGrapherCampoProxClick()
{
    TDialogoGrapherEmissario& d = dlgGrapherEmissario();
    // The file name goes back to the scratch file at each opening, whatever was typed the time
    // before.
    d.txtArquivoPerfil->setText(ArquivoRascunho(kArquivoCampoProximo));
    if (!executaDialogoGrapher || !executaDialogoGrapher(d))
        return;
    int emiid = 0;
    QString nome;
    // The outfall is looked up only after the dialog is accepted, so a missing selection is
    // reported at this point and not when the dialog opens.
    const TDadosCampoProximo dados = dadosCampoProximo(emiid, nome);
    const QString arquivo = d.txtArquivoPerfil->text().trimmed();
    // The count returned by the reader goes on to the drawing together with the same file name, so
    // both must come from this one call.
    const int n = LeResultadoCampoProximo(pastaResultadosModelo(), arquivo, emiid, true, dados);
    TGrapher grapher;
    TCursorEspera espera;
    DesenhaCampoProximo(grapher, arquivo, d.colunaTempo(), d.escolhidas(), n,
                        traduz(QT_TRANSLATE_NOOP("Corvane", "Emissário ")) + nome, CoresClasses);
}
