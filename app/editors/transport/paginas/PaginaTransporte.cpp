/*
 * Supplies what the transport pages share: the way from a page to its window's TdmMQA, and the
 * builders that lay fields and grids into a sheet. MontaCampos sends each field either to campo or
 * to chave, which ties a check box to its column in both directions: dataset events redraw the box
 * and clicks write the row. Successive calls stack in one sheet because layoutDe reuses its
 * vertical layout.
 */
#include "PaginaTransporte.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "JanelaTransporte.h"
#include "PlainChoices.h"

#include <QFormLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

// Throws std::logic_error for any other kind of window, so callers can use the reference without a
// test.
TJanelaTransporte& Transporte(TJanelaModelo& janela)
{
    auto* t = dynamic_cast<TJanelaTransporte*>(&janela);
    if (!t)
        throw std::logic_error("the page belongs to a transport editor");
    return *t;
}

TPaginaTransporte::TPaginaTransporte(TJanelaModelo& janela) : TPaginaModelo(janela)
{
}

TdmMQA& TPaginaTransporte::dados() const
{
    return Transporte(janela).dados();
}

namespace {

// The sheet must have either no layout or a vertical one, because Qt lets a widget hold only one
// layout.
QVBoxLayout* layoutDe(QWidget* folha)
{
    if (auto* v = qobject_cast<QVBoxLayout*>(folha->layout()))
        return v;
    return new QVBoxLayout(folha);
}

// A check box on a one-letter column: "T"/"F" for the velocity cycle,
// "1"/"0" for the others. A click edits the row; the box follows the row.
void chave(QFormLayout* f, TDataSource* fonte, const TCampoTransporte& c)
{
    auto* k = nomeado<TCheckBoxZv>(f->parentWidget(), c.nome);
    f->addRow(traduz(c.rotulo), k);
    corvane::SqlDataset* ds = fonte ? fonte->DataSet() : nullptr;
    // Without a dataset the box still stands in the form, but is bound to nothing.
    if (!ds)
        return;
    const bool letras = QLatin1String(c.coluna) == QLatin1String("MT2CICLOVELOCIDADE");
    const QString ligado = letras ? QStringLiteral("T") : QStringLiteral("1");
    const QString desligado = letras ? QStringLiteral("F") : QStringLiteral("0");
    const QString coluna = QString::fromLatin1(c.coluna);
    const QPointer<TCheckBoxZv> caixa(k);
    const auto mostra = [caixa, ds, coluna, ligado] {
        if (!caixa)
            return;
        // An empty dataset still has a row to show while it is inserting. No row or no such column
        // leaves the box clear; a stored " t " ticks it where the value is "T".
        TField* campo = ds->Active() && (!ds->IsEmpty() || ds->State() == dsInsert) ? ds->FindField(coluna) : nullptr;
        const QSignalBlocker b(caixa.data());
        caixa->setChecked(campo && campo->AsString().trimmed().compare(ligado, Qt::CaseInsensitive) == 0);
    };
    // The datasets go before the window's controls: the link is never left
    // calling a box that is gone.
    ds->AddDataLink([mostra](corvane::DataEvent, int) { mostra(); });
    QObject::connect(k, &QAbstractButton::clicked, k,
                     corvane::guarded(k, [ds, coluna, ligado, desligado, mostra](bool on) {
                         // Qt has already toggled the box when the click arrives, so without a row
                         // it is redrawn to undo that.
                         if (!ds->Active() || (ds->IsEmpty() && ds->State() != dsInsert))
                             return mostra();
                         if (!corvane::isEditing(*ds))
                             ds->Edit();
                         ds->FieldByName(coluna).setValue(on ? ligado : desligado);
                     }));
}

} // namespace

QFormLayout* MontaCampos(QWidget* folha, TDataSource* fonte, std::initializer_list<TCampoTransporte> campos)
{
    auto* caixa = new QWidget(folha);
    auto* f = new QFormLayout(caixa);
    for (const TCampoTransporte& c : campos) {
        if (QLatin1String(c.nome).startsWith(QLatin1String("chk"))) {
            chave(f, fonte, c);
        } else {
            campo(f, fonte, c.nome, c.coluna, c.rotulo);
        }
    }
    layoutDe(folha)->addWidget(caixa);
    return f;
}

TGridZv* MontaGrade(QWidget* folha, TDataSource* fonte, const char* nome)
{
    auto* g = nomeado<TGridZv>(folha, nome);
    if (fonte)
        g->setDataSource(fonte);
    layoutDe(folha)->addWidget(g, 1);
    return g;
}
