// The hydrodynamic run of a transport model: the runs its mesh offers, the
// values of the chosen one, and the couplings to the run's 1D models that a
// model on that run takes.
#include "AcoplamentoTransporte.h"
#include "ConstrutorForm.h"
#include "SchemaColumns.h"
#include "TdmMQA.h"

#include <cstdlib>

namespace h = col::MODELOHIDRODINAMICO;

namespace {

// A first row being inserted may not count as a stored one yet, so the insert state is accepted
// beside a non-empty list.
bool temLinha(corvane::SqlDataset& t)
{
    return t.Active() && (!t.IsEmpty() || t.State() == dsInsert);
}

} // namespace

void TdmMQA::AbreKelvra()
{
    auto& t = tblTransp2DH();
    // Without a model row the mesh is 0. As in AtualizaLimites, the parameter remembers the mesh
    // of the open list, and the query is skipped when it has not changed.
    const int malid = temLinha(t) ? t.FieldByName(QStringLiteral("MALID")).AsInteger() : 0;
    const QString chave = QStringLiteral("MALID");
    if (sqlKelvra.Active() && sqlKelvra.Parameters().ParamByName(chave).Value.toInt() == malid)
        return;
    // The text is set once and later openings change only the parameter. The left join keeps runs
    // that have no transport model, with a null MT2TIPOMODELO.
    if (sqlKelvra.SQLText().isEmpty())
        sqlKelvra.setSQLText(QStringLiteral(
            "SELECT H.MDHID, H.MDHTITULORODADAMH, H.MDHTEMPOINICIALSIMULACAO, H.MDHTEMPOFINALSIMULACAO, "
            "H.MDHPASSOTEMPOSIMULACAO, H.MDHINTTEMPORESULTESP, H.MDHDIRETORIO, H.MDHESTADOEXECUCAO, "
            "H.MDHNUMPONTOSVERTICAL, H.MALID, H.MDHTIPOFRONTEIRATERRA, H.MDHCALCULOPERFILVELOCIDADE, "
            "T.MT2TIPOMODELO, H.MDHDATAINICIALMODELO FROM MODELOHIDRODINAMICO H LEFT JOIN MODELOTRANSPORTE2DH T ON "
            "T.MT2ID = H.MT2ID WHERE H.MALID = :MALID ORDER BY H.MDHTITULORODADAMH"));
    sqlKelvra.Close();
    sqlKelvra.SetParam(chave, malid);
    // Opened from the hydrodynamic editor, the window offers that run only.
    sqlKelvra.setFilter(modeloHidroId != 0 ? QStringLiteral("MDHID=%1").arg(std::abs(modeloHidroId)) : QString());
    // Switched in both directions, so a window without a given run shows all the runs of the mesh.
    sqlKelvra.setFiltered(modeloHidroId != 0);
    sqlKelvra.Open();
}

bool TdmMQA::KelvraNaLista(int mdhid) const
{
    if (!sqlKelvra.Active() || mdhid <= 0)
        return false;
    // The rows are read by index, which leaves the list's current record where it is. If the key
    // column is missing the loop does not run and the answer is no.
    const TField* chave = sqlKelvra.FindField(QString::fromLatin1(h::MDHID));
    for (int r = 0; chave && r < sqlKelvra.RecordCount(); ++r)
        if (sqlKelvra.valueAt(r, chave->Index()).toInt() == mdhid)
            return true;
    return false;
}

QString TdmMQA::RecusaKelvra(const QVariant& mdhid) const
{
    // Null, zero and negative keys mean no run and are accepted. Only a positive key absent from
    // the list is refused, which includes any positive key while the list is closed.
    if (mdhid.isNull() || mdhid.toInt() <= 0 || KelvraNaLista(mdhid.toInt()))
        return {};
    return traduz(QT_TRANSLATE_NOOP("Corvane", "O modelo hidrodinâmico %1 não é uma rodada da malha do modelo."))
        .arg(mdhid.toInt());
}

QVariant TdmMQA::Kelvra(const char* coluna) const
{
    auto& t = const_cast<TdmMQA*>(this)->tblTransp2DH();
    if (!temLinha(t) || !sqlKelvra.Active())
        return {};
    // The key comes from the row's current value, so during an edit the answer follows the run
    // just chosen, before the post. A null result can mean no run, an unknown column or a null in
    // that column.
    const QVariant mdhid = t.FieldByName(QString::fromLatin1(h::MDHID)).Value();
    const TField* chave = sqlKelvra.FindField(QString::fromLatin1(h::MDHID));
    const TField* valor = sqlKelvra.FindField(QString::fromLatin1(coluna));
    if (mdhid.isNull() || !chave || !valor)
        return {};
    for (int r = 0; r < sqlKelvra.RecordCount(); ++r)
        if (sqlKelvra.valueAt(r, chave->Index()).toInt() == mdhid.toInt())
            return sqlKelvra.valueAt(r, valor->Index());
    return {};
}

void TdmMQA::AcoplaModelos1D()
{
    auto& t = tblTransp2DH();
    // The coupling rows hang on the stored model row.
    if (!temLinha(t) || t.State() == dsInsert)
        return;
    const int mt2id = t.FieldByName(QStringLiteral("MT2ID")).AsInteger();
    const int mdhid = t.FieldByName(QString::fromLatin1(h::MDHID)).AsInteger();
    // The list has to stand on the row's present mesh before the membership test; a run of another
    // mesh must not create couplings.
    AbreKelvra();
    if (mt2id <= 0 || mdhid <= 0 || !KelvraNaLista(mdhid))
        return;
    TCursorEspera espera;
    // The coupling list is closed while its rows are created and opened again only if it was open,
    // so a call made before AbreArquivos opens nothing.
    const bool aberto = sqlAcoplamento1D.Active();
    sqlAcoplamento1D.Close();
    CriaAcoplamentos1D(conexao(), mt2id, mdhid);
    if (aberto)
        sqlAcoplamento1D.Open();
    // The land boundary shows the node types of the new run.
    for (TADOQueryZv* q : {&sqlContorno, &sqlCondFronteiraTerra, &sqlCondFronteiraAberta})
        if (q->Active()) {
            // An edit in progress is posted first because closing would lose it. The contours come
            // before the two boundary lists, which depend on the current contour.
            corvane::postPendingEdit(*q);
            q->Close();
            q->Open();
        }
}
