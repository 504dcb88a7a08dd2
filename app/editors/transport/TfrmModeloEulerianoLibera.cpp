// The release of a finished model for editing (the navigator's "Edita"): its
// sources lose their start times, the results it reached are deleted (the
// coupled hydrodynamic model's too, with that model's dependants), the coupled
// 1D transport models and the model itself return to "VE".
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "HidroAcopladoTransporte.h"
#include "ModelMessages.h"
#include "RunState.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TdmMQA.h"
#include "TfrmModeloEuleriano.h"
#include "WindowMessages.h"

#include <memory>
#include <optional>

namespace c = col::MODELOTRANSPORTE2DH;

std::optional<THidroAcoplado> HidroAcopladoTransporte(int mt2id)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MDHDIRETORIO, MDHID FROM MODELOHIDRODINAMICO WHERE "
                                 "MT2ID = :MT2ID OR MDHMT2ID_MSEDCOESIVO = :MT2ID ORDER BY MDHID"));
    q.SetParam(QStringLiteral("MT2ID"), mt2id);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return THidroAcoplado{q.Fields(1).AsInteger(), q.Fields(0).AsString()};
}

bool TfrmModeloEuleriano::PodeLiberarEdicao()
{
    auto& t = tblModelo();
    if (fExecutando || !t.Active() || t.IsEmpty() || corvane::isEditing(t))
        return false;
    const QString estado = t.FieldByName(c::MT2ESTADOEXECUCAO).AsString();
    return estado != kEstadoNaoExecutado && estado != kEstadoVerificado && estado != kEstadoDebug;
}

void TfrmModeloEuleriano::editaModelo()
{
    if (!PodeLiberarEdicao())
        return;
    auto& t = tblModelo();
    const int mt2id = t.FieldByName(c::MT2ID).AsInteger();
    const int malid = t.FieldByName(c::MALID).AsInteger();
    const auto hidro = HidroAcopladoTransporte(mt2id);
    const QString texto =
        Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                        "Para editar este modelo, serão removidos todos os resultados associados.%s "
                                        "Confirma?")),
               {hidro ? traduz(QT_TRANSLATE_NOOP("Corvane", " Inclusive os resultados hidrodinâmicos.")) : QString()});
    if (!pergunta(texto))
        return;
    TCursorEspera espera;
    ExecutaSql(ProjectConnection(),
               QStringLiteral("UPDATE FONTEBRISOL SET FOETEMPOINICIAL = -1 WHERE MT2ID = :MT2ID AND MALID = :MALID"),
               {{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("MALID"), malid}});
    // Only a folder inside the study's results is ever emptied.
    corvane::deleteResultFiles(t.FieldByName(c::MT2DIRETORIO).AsString());
    // Without a coupled hydrodynamic model there is no cascade: a propagation
    // from key 0 would reach every model without one.
    if (hidro) {
        corvane::deleteResultFiles(hidro->pasta);
        TExcecoes excecoes;
        if (hidroHnd) {
            corvane::sendMessage(hidroHnd, ModelMessage::EstadoAcoplado, std::make_shared<QString>(kEstadoVerificado));
            corvane::sendMessage(hidroHnd, ModelMessage::TemposGuardadosMH);
            excecoes.push_back({TModelos::Kelvradinamico, static_cast<uint32_t>(hidro->mdhid)});
        }
        PropagaEstadoExecucao(hidro->mdhid, kEstadoVerificado, std::nullopt, excecoes);
    }
    ExecutaSql(ProjectConnection(),
               QStringLiteral("UPDATE MODTRANSP1D SET MT1ESTADOEXECUCAO = :ESTADO WHERE MT1ID IN (SELECT MT1ID FROM "
                              "ACOPLAMENTOMT1D WHERE MT2ID = :MT2ID)"),
               {{QStringLiteral("ESTADO"), kEstadoVerificado}, {QStringLiteral("MT2ID"), mt2id}});
    dmMQA->notNow = true;
    try {
        t.Requery();
        t.Locate(QString::fromLatin1(c::MT2ID), {mt2id});
        t.Edit();
        t.FieldByName(c::MT2ESTADOEXECUCAO).setValue(kEstadoVerificado);
        dmMQA->PostaModelo();
    } catch (...) {
        dmMQA->notNow = false;
        throw;
    }
    dmMQA->notNow = false;
    registroAtual();
}
