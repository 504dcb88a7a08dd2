// "Visualizar Malha..." of the sediment window: the model's mesh in the
// editing view, then the stations defined there appended to the model's and
// the node changes written, after the questions of a model with results.
#include "TfrmModeloSedimentos.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "LeitoresModSed.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "PaginaEstacoesSed.h"
#include "PaginaFronteiraSed.h"
#include "PaginaLimiteErosaoSed.h"
#include "RunState.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TfrmVisualizaMalha.h"
#include "WindowMessages.h"

namespace {

namespace C = col::MODELOSEDIMENTO;
namespace E = col::ESTACAOMODSED;

} // namespace

// Needs an open, non-empty table and the editing function; without any of these it does nothing.
void TfrmModeloSedimentos::VisualizaMalha()
{
    if (!tabela_.Active() || tabela_.IsEmpty() || !editaMalhaSed)
        return;
    // Posted first, so that the view opens on the model as stored and no edit is pending when
    // GravaVistaMalha writes.
    if (corvane::isEditing(tabela_))
        tabela_.Post();
    TVistaMalhaSed v;
    const int msdid = campo(C::MSDID).AsInteger();
    editaMalhaSed(campo(C::MALID).AsInteger(), campo(C::MDHID).AsInteger(), msdid, v);
    GravaVistaMalha(v);
}

// Writes what the view brought back, stations first and node changes second, each with its own
// questions.
void TfrmModeloSedimentos::GravaVistaMalha(const TVistaMalhaSed& v)
{
    TPaginaEstacoesSed* estacoes = paginaEstacoes();
    const int msdid = campo(C::MSDID).AsInteger();
    const int malid = campo(C::MALID).AsInteger();
    // New stations: the view lists the model's own first.
    const int r = estacoes ? estacoes->sqlEstacao.RecordCount() : 0;
    const int m = static_cast<int>(v.estacoes.size());
    if (estacoes && m > r) {
        // A No here leaves the method, so the node changes are not asked about either. A No to the
        // next question drops just the stations.
        if (!Pergunta(Format(
                traduz(QT_TRANSLATE_NOOP("Corvane", "Foram definidas %d novas estações. Confirma as alterações?")),
                {m - r})))
            return;
        bool grava = true;
        if (!Editavel()) {
            grava = Pergunta(traduz(QT_TRANSLATE_NOOP(
                "Corvane",
                "Para salvar as novas estações incluidas neste modelo realizadas durante a visualização, "
                "serão removidos todos os resultados deste modelo. Confirma as alterações?")));
            if (grava) {
                TCursorEspera espera;
                // Results were calculated without the new stations, so the files go and the state
                // falls back before the first station is added.
                corvane::deleteResultFiles(campo(C::MSDDIRETORIO).AsString());
                gravaEstado(kEstadoNaoExecutado);
            }
        }
        if (grava) {
            TADOQueryZv& ds = estacoes->sqlEstacao;
            for (int i = r; i < m; ++i) {
                const TEstacaoVistaSed& e = v.estacoes[static_cast<std::size_t>(i)];
                PermiteInserir();
                ds.Append();
                ds.FieldByName(E::EMSNOME).setValue(e.nome);
                ds.FieldByName(E::EMSCOORDENADAX).setValue(e.x);
                ds.FieldByName(E::EMSCOORDENADAY).setValue(e.y);
                // A station without a node leaves the field unset instead of storing 0 or less as
                // a node number.
                if (e.no > 0)
                    ds.FieldByName(E::NONUMERO).setValue(e.no);
                // Numbers go on from the stored stations: entry 3 becomes station 4.
                ds.FieldByName(E::EMSNUMERO).setValue(i + 1);
                ds.Post();
            }
        }
    }
    if (v.nosAlterados.empty())
        return;
    const int n = static_cast<int>(v.nosAlterados.size());
    bool confirma = false;
    // Asked anew, because adding stations may have just reset the state; a model that became
    // editable gets the plain question below.
    if (!Editavel()) {
        // With no function set to ask, the answer counts as a refusal and the results stay.
        const TdlgConfirmaAlteracaoMalha::Resposta resposta =
            confirmaAlteracaoMalha ? confirmaAlteracaoMalha(n) : TdlgConfirmaAlteracaoMalha::naoConfirma;
        // Any answer but the refusal writes the nodes; removing the results is an extra step.
        confirma = resposta != TdlgConfirmaAlteracaoMalha::naoConfirma;
        if (resposta == TdlgConfirmaAlteracaoMalha::removeResultados) {
            TCursorEspera espera;
            int mdhid = 0;
            QString pastaHidro;
            // A coupled model's results go together with those of its hydrodynamic model, so that
            // folder is emptied and the state is changed from there.
            if (ModeloHidroAcoplado(mdhid, pastaHidro)) {
                corvane::deleteResultFiles(pastaHidro);
                TExcecoes excecoes;
                // An open hydrodynamic window is told directly and listed as an exception, so the
                // propagation does not handle it a second time.
                if (HidroHnd) {
                    enviaEstadoHidro(kEstadoVerificado);
                    corvane::sendMessage(HidroHnd, ModelMessage::TemposGuardadosMH);
                    excecoes.push_back({TModelos::Kelvradinamico, static_cast<uint32_t>(mdhid)});
                }
                PropagaEstadoExecucao(mdhid, kEstadoVerificado, std::nullopt, excecoes);
                // The propagation changes records behind this table, so it is read again. Locate
                // then returns to the model by the id noted at the start, as the requery may move
                // the cursor.
                tabela_.Requery();
                tabela_.Locate(QString::fromLatin1(C::MSDID), {msdid});
            } else {
                corvane::deleteResultFiles(campo(C::MSDDIRETORIO).AsString());
                gravaEstado(kEstadoVerificado);
            }
        }
    } else {
        confirma = Pergunta(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Foram modificados %d nós. Confirma as alterações?")), {n}));
    }
    if (!confirma)
        return;
    {
        // The block ends the wait cursor as soon as the nodes are written.
        TCursorEspera espera;
        GravaNosVistaSed(conexao(), msdid, malid, v);
    }
    // The two pages hold their own datasets, which would go on showing the old node values. A page
    // that does not exist is skipped.
    if (auto* f = paginaFronteira())
        f->sqlCondFronteira.Requery();
    if (auto* l = paginaLimiteErosao())
        l->sqlLimiteErosao.Requery();
}
