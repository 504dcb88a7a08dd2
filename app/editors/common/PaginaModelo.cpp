/*
 * Implements the window services that pages share, and the life of a page's detail lists. detalhe
 * creates a list tied to the model record and wires its events to the window; abre and fecha then
 * open and close the lists at each showing. Recusa and Desiste both bring the control into view
 * and then throw, which stops the operation in progress.
 */
#include "PaginaModelo.h"

#include "DatabaseError.h"
#include "ErrosExecucao.h"
#include "FormZv.h"
#include "TdmKqz.h"

bool TJanelaModelo::Pergunta(const QString& texto)
{
    return TFormZv::MessageDlg(texto, mtConfirmation, mbYes | mbNo) == mrYes;
}

void TJanelaModelo::Mensagem(const QString& texto, int tipo)
{
    TFormZv::MessageDlg(texto, static_cast<TMsgDlgType>(tipo), mbOK);
}

void TJanelaModelo::MostraControle(QWidget* controle)
{
    if (QWidget* w = janelaWidget(); w && controle) {
        MostraPaginasDe(*w, controle);
        if (controle->isEnabled())
            controle->setFocus();
    }
}

void TJanelaModelo::Recusa(QWidget* controle, const QString& texto)
{
    MostraControle(controle);
    throw corvane::ComponentError(texto);
}

void TJanelaModelo::Desiste(QWidget* controle)
{
    MostraControle(controle);
    throw corvane::EAbort();
}

void TJanelaModelo::AvisaTemposInterrompidos(const QString& problema)
{
    // For the problems A, A, empty, A the warning shows at the first and the last: the empty one
    // resets the memory.
    if (problema == temposInterrompidos_)
        return;
    temposInterrompidos_ = problema;
    if (!problema.isEmpty())
        Mensagem(problema, mtWarning);
}

void TPaginaModelo::abre()
{
    for (auto& ds : detalhes_) {
        // A list made before any project was open has no connection yet.
        if (!ds->Connection())
            ds->setConnection(&janela.conexao());
        ds->Open();
    }
}

void TPaginaModelo::fecha()
{
    for (auto it = detalhes_.rbegin(); it != detalhes_.rend(); ++it)
        (*it)->Close();
}

TADOQueryZv& TPaginaModelo::detalhe(const QString& sql, InvalidaQuando invalida, bool serie)
{
    // Without a project (a window made before any base is open) the list
    // has no connection until it gets one.
    TADOConnectionZV* conexao = dmKqz ? &janela.conexao() : nullptr;
    auto& ds = *detalhes_.emplace_back(std::make_unique<TADOQueryZv>(conexao, sql));
    ds.setMasterDataSet(&janela.tblModelo());
    TJanelaModelo* j = &janela;
    if (invalida != InvalidaQuando::Nunca)
        ds.AfterPost = [j](corvane::SqlDataset&) { j->InvalidaVerificacao(); };
    if (invalida == InvalidaQuando::PostEDelete)
        ds.AfterDelete = [j](corvane::SqlDataset&) { j->InvalidaVerificacao(); };
    // Only series lists get this handler; inserts in the others need no permission.
    if (serie)
        ds.BeforeInsert = [j](corvane::SqlDataset& d) { j->BeforeInsert(d); };
    return ds;
}

void TPaginaModelo::encadeia(corvane::SqlDataset::Notify& evento, corvane::SqlDataset::Notify depois)
{
    // The old handler is moved into the new one and may be empty, and calling an empty one would
    // throw. If it throws itself, depois does not run.
    evento = [antes = std::move(evento), depois = std::move(depois)](corvane::SqlDataset& ds) {
        if (antes)
            antes(ds);
        depois(ds);
    };
}
