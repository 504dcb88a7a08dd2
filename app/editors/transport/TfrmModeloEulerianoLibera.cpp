// What the release of a finished model for editing (the navigator's "Edita")
// adds to the frame's: its sources lose their start times, the coupled
// hydrodynamic model's results are deleted with that model's dependants', the
// coupled 1D transport models return to "VE".
#include "ConstrutorForm.h"
#include "EstadosExecucao.h"
#include "HidroAcopladoTransporte.h"
#include "ModelMessages.h"
#include "RunState.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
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

TFormModelo::TLiberacao TfrmModeloEuleriano::liberacao()
{
    TLiberacao l;
    // Without a coupled hydrodynamic model there is no cascade: a propagation
    // from key 0 would reach every model without one.
    const auto hidro = HidroAcopladoTransporte(tblModelo().FieldByName(c::MT2ID).AsInteger());
    if (!hidro)
        return l;
    l.acoplados = traduz(QT_TRANSLATE_NOOP("Corvane", " Inclusive os resultados hidrodinâmicos."));
    l.pastas = {hidro->pasta};
    l.hidro = hidro->mdhid;
    if (hidroHnd)
        l.excecoes.push_back({TModelos::Kelvradinamico, static_cast<uint32_t>(hidro->mdhid)});
    return l;
}

void TfrmModeloEuleriano::liberaAcoplados(const TLiberacao& l)
{
    auto& t = tblModelo();
    const int mt2id = t.FieldByName(c::MT2ID).AsInteger();
    ExecutaSql(ProjectConnection(),
               QStringLiteral("UPDATE FONTEBRISOL SET FOETEMPOINICIAL = -1 WHERE MT2ID = :MT2ID AND MALID = :MALID"),
               {{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("MALID"), t.FieldByName(c::MALID).AsInteger()}});
    if (l.hidro > 0 && hidroHnd) {
        corvane::sendMessage(hidroHnd, ModelMessage::EstadoAcoplado, std::make_shared<QString>(kEstadoVerificado));
        corvane::sendMessage(hidroHnd, ModelMessage::TemposGuardadosMH);
    }
    ExecutaSql(ProjectConnection(),
               QStringLiteral("UPDATE MODTRANSP1D SET MT1ESTADOEXECUCAO = :ESTADO WHERE MT1ID IN (SELECT MT1ID FROM "
                              "ACOPLAMENTOMT1D WHERE MT2ID = :MT2ID)"),
               {{QStringLiteral("ESTADO"), kEstadoVerificado}, {QStringLiteral("MT2ID"), mt2id}});
}
