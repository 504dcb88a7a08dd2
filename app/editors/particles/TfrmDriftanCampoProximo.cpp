// The near field of the outfalls run alone from the outfall page, and its
// results for the selected outfall in the result window.
#include "TfrmDriftan.h"

#include "ConstrutorForm.h"
#include "PaginaEmissariosML.h"
#include "TDriftan.h"
#include "WindowParts.h"

void TfrmDriftan::ligaCampoProximo()
{
    executaCampoProximo = [](const TCriaML& a) {
        TDriftan modelo(a);
        return modelo.ExecutaCampoProximo();
    };
    if (auto* p = paginaDe<TPaginaEmissariosML>()) {
        p->calculaCampoProximo = [this] { btnCalculaCampoProxClick(); };
        p->veResultadoCampoProximo = [this] { btnVeResultCampoProxClick(); };
    }
}

void TfrmDriftan::btnCalculaCampoProxClick()
{
    auto* p = paginaDe<TPaginaEmissariosML>();
    if (!p || IdModelo() <= 0)
        return;
    bool ok = false;
    {
        TCursorEspera espera;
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
        LeResultadoCampoProximo(pastaResultadosModelo(), ArquivoRascunho(QStringLiteral("result.CDS")), emiid, false,
                                d);
    }
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do emissário %1")).arg(nome), 16);
}
