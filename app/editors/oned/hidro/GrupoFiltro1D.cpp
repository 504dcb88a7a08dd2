/*
 * Builds and runs the filter choice of a 1D model: three exclusive buttons standing for one letter
 * in the mode column, and two spin edits sharing one count column. Data flows both ways: a click
 * writes the letter to the record, and a change in the record sets the buttons. The caller's
 * notNow flag breaks that circle, so the same variable has to be passed to both functions.
 */
#include "GrupoFiltro1D.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "GuardedAction.h"
#include "PaginaModelo.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

void MontaGrupoFiltro1D(TJanelaModelo& janela, QWidget* pai, TGrupoFiltro1D& g, const char* nome, const char* titulo,
                        const char* colunaPeso, const char* sufixo, const std::function<void()>& clicado)
{
    g.grupo = new QGroupBox(traduz(titulo), pai);
    g.grupo->setObjectName(QStringLiteral("grpFiltragem%1").arg(QLatin1String(nome)));
    auto* grade = new QGridLayout(g.grupo);
    const auto radio = [&](const char* prefixo, const char* texto) {
        auto* r = new QRadioButton(traduz(texto), g.grupo);
        r->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefixo), QLatin1String(sufixo)));
        // The clicked signal comes from the user's click and not from setChecked, so showing a
        // stored mode doesn't call back here.
        QObject::connect(r, &QRadioButton::clicked, g.grupo, corvane::guarded(r, [clicado] { clicado(); }));
        return r;
    };
    const auto spin = [&](const char* prefixo) {
        auto* s = new TDbSpinEditzv(g.grupo);
        s->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefixo), QLatin1String(sufixo)));
        s->setRange(1, 1000);
        // Both spin edits are bound to the same column, so a count typed in one is also the count
        // of the other.
        s->setDataSource(janela.srcModelo());
        s->setDataField(QString::fromLatin1(g.termo));
        return s;
    };
    // The N sits inside the caption of each of the first two buttons.
    g.nVezes = radio("rgrnvezes", QT_TRANSLATE_NOOP("Corvane", "vezes a cada passo de tempo"));
    g.spnNVezes = spin("spnnvezes");
    g.umaVez = radio("rgr1vez", QT_TRANSLATE_NOOP("Corvane", "uma vez a cada"));
    g.spnUmaVez = spin("spn1vez");
    auto* passos = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "passo(s) de tempo")), g.grupo);
    g.nenhuma = radio("rgrNenhumaVez", QT_TRANSLATE_NOOP("Corvane", "Nenhuma vez"));
    grade->addWidget(g.spnNVezes, 0, 0);
    grade->addWidget(g.nVezes, 0, 1, 1, 2);
    grade->addWidget(g.umaVez, 1, 0);
    grade->addWidget(g.spnUmaVez, 1, 1);
    grade->addWidget(passos, 1, 2);
    grade->addWidget(g.nenhuma, 2, 0, 1, 3);
    auto* f = new QFormLayout;
    g.peso = new TDBEditZv(g.grupo);
    g.peso->setObjectName(QStringLiteral("txtForcaFiltro%1").arg(QLatin1String(sufixo)));
    g.peso->setDataSource(janela.srcModelo());
    g.peso->setDataField(QString::fromLatin1(colunaPeso));
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Peso de Ponderação:")), g.peso);
    grade->addLayout(f, 3, 0, 1, 3);
}

void MostraModoFiltro1D(TJanelaModelo& janela, TGrupoFiltro1D& g, bool& notNow)
{
    auto& r = janela.tblModelo();
    // A record being inserted counts as present even when the table has no rows yet.
    const bool vazio = !r.Active() || (r.IsEmpty() && r.State() != dsInsert);
    const QString modo = vazio ? QString() : r.FieldByName(QString::fromLatin1(g.modo)).AsString();
    // Only the spin edit of the stored mode can be changed; with "O" or no mode both are
    // read-only. This comes before the notNow test, so it is done even while the buttons are being
    // left alone.
    g.spnUmaVez->S()->setInterfaceLevel(modo == QLatin1String("U") ? alFull : alReadOnly);
    g.spnNVezes->S()->setInterfaceLevel(modo == QLatin1String("N") ? alFull : alReadOnly);
    if (notNow)
        return;
    notNow = true;
    if (modo == QLatin1String("U"))
        g.umaVez->setChecked(true);
    else if (modo == QLatin1String("O"))
        g.nenhuma->setChecked(true);
    else
        g.nVezes->setChecked(true);
    notNow = false;
}

void FiltroClicado1D(TJanelaModelo& janela, TGrupoFiltro1D& g, bool& notNow)
{
    auto& r = janela.tblModelo();
    const QString modo = QString::fromLatin1(g.modo), termo = QString::fromLatin1(g.termo);
    if (notNow || !r.Active() || (r.IsEmpty() && r.State() != dsInsert) || r.FieldByName(termo).IsNull())
        return;
    // Raised before Edit and the writes: a refresh they set off would otherwise put the buttons
    // back to the stored mode before the clicked one is read.
    notNow = true;
    if (!corvane::isEditing(r))
        r.Edit();
    if (g.umaVez->isChecked()) {
        r.FieldByName(modo).setValue(QStringLiteral("U"));
        // Once every single step is every step: at least every second one.
        if (r.FieldByName(termo).AsInteger() < 2)
            r.FieldByName(termo).setValue(2);
    } else if (g.nenhuma->isChecked()) {
        // Only the letter changes; the count stays for when another mode is chosen.
        r.FieldByName(modo).setValue(QStringLiteral("O"));
    } else {
        r.FieldByName(modo).setValue(QStringLiteral("N"));
    }
    notNow = false;
    // Called with the flag lowered again, so the spin edits and buttons both follow the letter
    // just written.
    MostraModoFiltro1D(janela, g, notNow);
}
