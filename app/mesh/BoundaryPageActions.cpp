// The actions of the boundary page: contours and land nodes of user
// contours, node searches and the land/open conversion dialog.
#include "BoundaryConversion.h"
#include "BoundaryPage.h"
#include "DatabaseError.h"
#include "MeshModels.h"
#include "MeshUnit.h"
#include "SharedRoutines.h"
#include "TdmKqz.h"
#include "TfrmMalha.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

bool pergunta(const char* question)
{
    // Closing the box without choosing counts as a refusal, since only mrYes passes.
    return TFormZv::MessageDlg(txt(question), mtConfirmation, mbYes | mbNo) == mrYes;
}

// The contour kind already holding node `no` of mesh `malid`, "(vazia)" for none.
QString tipoDoContornoDoNo(int malid, int no)
{
    return ConsultaValor(QStringLiteral("SELECT CONTIPOCONTORNO FROM FRONTEIRA F, CONTORNO C WHERE F.MALID=%1 AND "
                                        "NONUMERO=%2 AND F.CONID=C.CONID")
                             .arg(malid)
                             .arg(no));
}

} // namespace

void TpagFronteiras::btnInsereContornoClick()
{
    if (!janela_->ConfirmaRemocaoModelos())
        return;
    // Set after the question about the models and right before Append, so a refused question
    // leaves no permission behind for a later insertion.
    permiteInsercao = true;
    janela_->sqlContorno.Append();
}

void TpagFronteiras::btnRemoveContornoClick()
{
    // The kind is tested before anything is asked, so the user is not questioned about models for
    // a contour that cannot be deleted. An empty contour list gives an empty kind and is refused
    // here too.
    if (tipoContorno() != QLatin1String("IU"))
        recusa(nullptr, txt("Este contorno não pode ser removido, pois faz parte da malha."));
    if (!janela_->ConfirmaRemocaoModelos() || !pergunta("Confirma a remoção do contorno selecionado?"))
        return;
    janela_->sqlContorno.Delete();
    sqlFronteiraTerra.Requery();
}

void TpagFronteiras::btnInsereNoTerraClick()
{
    if (!janela_->ConfirmaRemocaoModelos())
        return;
    // A contour still being inserted or edited is stored first, because the new node row takes its
    // CONID from it.
    if (janela_->sqlContorno.State() != dsBrowse)
        janela_->sqlContorno.Post();
    permiteInsercao = true;
    sqlFronteiraTerra.Append();
    grdFronteiraTerra->setFocus();
}

// Runs before a land row is stored; a throw from here keeps the row from being written. The range
// tests come before the query, so the database is asked only about plausible numbers.
void TpagFronteiras::noTerraBeforePost()
{
    const int no = sqlFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).AsInteger();
    if (no <= 0)
        recusa(grdFronteiraTerra, txt("O número do nó de ve ser maior que 0."));
    // The node count serves as the highest valid number: in a mesh of 500 nodes, 500 passes and
    // 501 is refused.
    if (no > janela_->sqlNo.RecordCount())
        recusa(grdFronteiraTerra, txt("O número dado é maior que o número de nós existentes na malha."));
    // A node belongs to at most one contour: say which one holds it before
    // the database refuses the row.
    const QString tipo = tipoDoContornoDoNo(janela_->MalID(), no);
    if (tipo == QLatin1String("(vazia)"))
        return;
    TFormZv::MessageDlg(tipo == QLatin1String("IU")   ? txt("Este nó já faz parte de um contorno.")
                        : tipo == QLatin1String("EX") ? txt("Este nó faz parte do contorno externo da malha.")
                                                      : txt("Este nó faz parte de uma ilha da malha."),
                        mtError, mbOK);
    // The row is discarded, and AfterCancel rereads the list. The two range refusals above do not
    // cancel, so the typed number can still be corrected.
    sqlFronteiraTerra.Cancel();
    throw corvane::EAbort();
}

void TpagFronteiras::btnRemoveNoTerraClick()
{
    if (!janela_->ConfirmaRemocaoModelos() || !pergunta("Confirma a remoção do nó da fronteira de terra?"))
        return;
    sqlFronteiraTerra.Delete();
    applyLevels();
}

void TpagFronteiras::btnBuscaNOFronteiraTerraClick()
{
    // Text that is not a number becomes 0, and a fraction is rounded: "12.6" searches for node 13.
    const int n = int(std::lround(txtBuscaTerra->text().toDouble()));
    // Searches the whole mesh, not just the current contour. Excluding 'AG' keeps the junctions,
    // which the land list shows as well.
    const QString c = ConsultaValor(QStringLiteral("SELECT CONID FROM FRONTEIRA WHERE MALID=%1 AND NONUMERO=%2 AND "
                                                   "FROTIPOFRONTEIRA<>'AG'")
                                        .arg(janela_->MalID())
                                        .arg(n));
    if (c == QLatin1String("(vazia)")) {
        TFormZv::MessageDlg(txt("O nó especificado não faz parte da fronteira de terra."), mtInformation, mbOK);
        return;
    }
    // The contour has to move first: the land list follows it, and the Locate below can find the
    // node only among the rows of its own contour.
    if (c.toInt() != conid())
        janela_->sqlContorno.Locate(QStringLiteral("CONID"), {c.toInt()});
    sqlFronteiraTerra.Locate(QStringLiteral("NONUMERO"), {n});
    grdFronteiraTerra->setFocus();
}

void TpagFronteiras::btnBuscaNoFrontAbertaClick()
{
    const int n = int(std::lround(txtBuscaAberta->text().toDouble()));
    if (sqlFronteiraAberta.Locate(QStringLiteral("NONUMERO"), {n}))
        grdFronteiraAberta->setFocus();
    else
        TFormZv::MessageDlg(txt("O nó especificado não faz parte da fronteira aberta."), mtInformation, mbOK);
}

void TpagFronteiras::btnTransfAbertoClick()
{
    abreConversao(true);
}

void TpagFronteiras::btnConvFronteiraTerraClick()
{
    abreConversao(false);
}

void TpagFronteiras::abreConversao(bool paraAberta)
{
    // The models of the mesh are asked about here and removed with the
    // conversion itself, so a cancelled dialog keeps them.
    removerModelos_ = false;
    pastasModelos_.clear();
    if (!janela_->PerguntaRemocaoModelos(removerModelos_))
        return;
    // The folders are listed while the models still exist; the accepted conversion deletes the
    // models before the folders are removed.
    if (removerModelos_)
        pastasModelos_ = PastasModelosDaMalha(janela_->MalID());
    // Leaves out nodes that already have the target type. Towards open water it offers land and
    // junction nodes, towards land it offers open and junction nodes.
    TADOQueryZv nos(&ProjectConnection(), QStringLiteral("SELECT NONUMERO FROM FRONTEIRA WHERE CONID=:CONID AND "
                                                         "FROTIPOFRONTEIRA<>:TIPO ORDER BY NONUMERO"));
    nos.SetParam(QStringLiteral("CONID"), conid(), ftInteger);
    nos.SetParam(QStringLiteral("TIPO"), paraAberta ? QStringLiteral("AG") : QStringLiteral("TE"), ftString);
    nos.Open();
    QStringList lista;
    for (nos.First(); !nos.Eof(); nos.Next())
        lista << nos.Fields(0).AsString();
    for (QComboBox* c : {cmbDoNo, cmbAteNo}) {
        // Filling an emptied combo selects its first item, so with nodes 4, 9 and 12 the initial
        // box opens at 4. The final box is blanked again by OnExecute.
        c->clear();
        c->addItems(lista);
    }
    ConvParaAberta = paraAberta;
    dlgConvFronteira->Execute();
    // After a cancel the answer would otherwise still be set, though the user gave it for a
    // conversion that did not happen.
    removerModelos_ = false;
}

void TpagFronteiras::validaCaixa(QComboBox* caixa)
{
    const QString t = caixa->currentText().trimmed();
    // An empty box may be left, so the user can move about the dialog; it reaches
    // ConverteFronteira as 0, "not given".
    if (t.isEmpty() || caixa->findText(t) >= 0)
        return;
    caixa->setFocus();
    throw corvane::ComponentError(txt("O nó especificado não pertence ao contorno."));
}

bool TpagFronteiras::btnAceitaConvAbertaClick()
{
    TConversaoFronteira c;
    c.malid = janela_->MalID();
    c.conid = conid();
    c.noInicial = cmbDoNo->currentText().trimmed().toInt();
    c.noFinal = cmbAteNo->currentText().trimmed().toInt();
    c.paraAberta = ConvParaAberta;
    c.baciaExterna = ConvParaAberta && chkCondbaciaExterna->isChecked();
    const int malid = c.malid;
    try {
        // The removal is passed in and not called here, so it shares the transaction of the
        // conversion and is undone if that fails. An empty function means that there are no models
        // to remove.
        ConverteFronteira(c, removerModelos_ ? std::function<void()>([malid] { ExecutaRemocaoModelos(malid); })
                                             : std::function<void()>());
    } catch (const EConversaoFronteira& e) {
        (e.campo == TCampoConversao::NoInicial ? cmbDoNo : cmbAteNo)->setFocus();
        TFormZv::MessageDlg(e.mensagem, mtError, mbOK);
        // The dialog stays open and removerModelos_ keeps its value, so a corrected run can be
        // accepted without asking about the models again.
        return false;
    }
    // Deleted folders cannot be rolled back, so they go only after ConverteFronteira has returned
    // without an exception.
    if (removerModelos_)
        RemovePastasResultados(pastasModelos_, janela_->diretorioEstudo());
    removerModelos_ = false;
    refresh();
    janela_->recordChanged();
    dlgConvFronteira->Close(mrOk);
    return true;
}
