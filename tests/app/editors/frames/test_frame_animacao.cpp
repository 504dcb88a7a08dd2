// The animation page: the time lists kept or refilled, the interface levels
// of its groups, the counter page locking the start date, the file choices
// and the settings as the animation routine reads them.
#include "TFrameAnimacao.h"

#include "EditNum.h"
#include "Extensions.h"
#include "OpcoesAnimacao.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"

#include <QFontComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Reading the level tells alReadOnly from alFull, which isEnabled alone could not do for a widget
// that is locked but still enabled.
TAccessLevel nivel(QWidget* w)
{
    return TExtensions::GetExtensions(w)->ActualLevel();
}

QStringList itens(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

TEST(FrameAnimacao, TimeListsKeptOnlyWhenOneTimeIsAppended)
{
    struct Caso {
        QStringList antes, novos;
        bool refeitas;
    };
    // Only the first case keeps the lists: 0 and 3600 stay in front and 7200 is one time more.
    // Kept lists are left wholly untouched, so 7200 is not expected in them either. The last case
    // drops 3600, and a shorter list is refilled.
    for (const Caso& c : {Caso{{"0", "3600"}, {"0", "3600", "7200"}, false},
                          Caso{{"0", "3600", "7200"}, {"0", "1800", "3600"}, true}, // same length
                          Caso{{"0", "3600"}, {"100", "3600", "7200"}, true},       // another first time
                          Caso{{"0", "3600"}, {"0"}, true}}) {
        // Each case needs its own frame, or the lists and selections of the case before would
        // decide the outcome.
        TFrameAnimacao f;
        f.AtualizaCombos(c.antes);
        EXPECT_EQ(f.cmbTempoInicial->currentIndex(), 0);
        EXPECT_EQ(f.cmbTempoFinal->currentIndex(), -1);
        // Index 1 differs from both selections a refill makes, 0 in the start list and -1 in the
        // final one, so the checks below can tell a kept selection from a fresh one.
        f.cmbTempoInicial->setCurrentIndex(1);
        f.cmbTempoFinal->setCurrentIndex(1);
        f.AtualizaCombos(c.novos);
        const QStringList esperados = c.refeitas ? c.novos : c.antes;
        EXPECT_EQ(itens(f.cmbTempoInicial), esperados) << c.novos.join(',').toStdString();
        EXPECT_EQ(itens(f.cmbTempoFinal), esperados);
        // Refilled lists select the first time in the start list only.
        EXPECT_EQ(f.cmbTempoInicial->currentIndex(), c.refeitas ? 0 : 1);
        EXPECT_EQ(f.cmbTempoFinal->currentIndex(), c.refeitas ? -1 : 1);
    }
}

TEST(FrameAnimacao, GroupsFollowTheirBoxes)
{
    TFrameAnimacao f;
    EXPECT_EQ(nivel(f.txtArqAnimacao), alFull);
    // The box starts ticked, so this first click clears it and locks the group with its file edit
    // and button; the second click opens them again.
    f.chkGeraAnima->click();
    EXPECT_EQ(nivel(f.grpGeraAnima), alReadOnly);
    EXPECT_EQ(nivel(f.txtArqAnimacao), alReadOnly);
    EXPECT_EQ(nivel(f.btnProcuraArqAnimacao), alReadOnly);
    f.chkGeraAnima->click();
    EXPECT_EQ(nivel(f.txtArqAnimacao), alFull);
    EXPECT_EQ(nivel(f.btnProcuraArqAnimacao), alFull);

    // Reused pictures keep their size.
    f.chktipo->click();
    EXPECT_EQ(nivel(f.txtResolucao), alReadOnly);
    f.chktipo->click();
    EXPECT_EQ(nivel(f.txtResolucao), alFull);

    // The time label's options open with their box: its position, kind,
    // font and start date are chosen while it is ticked, and only then.
    const auto opcoesUsaveis = [&f](bool usaveis) {
        // A line edit can be locked by being disabled or by being read-only, so both are checked;
        // the widgets in the next loops are judged by isEnabled alone.
        for (QLineEdit* e :
             std::initializer_list<QLineEdit*>{f.txtPosXData, f.txtPosYData, f.txtTamanho, f.txtDataInicial}) {
            EXPECT_EQ(e->isEnabled() && !e->isReadOnly(), usaveis) << e->objectName().toStdString();
        }
        for (QWidget* w : std::initializer_list<QWidget*>{f.chkTipoSaidaTempo, f.cmbFonte})
            EXPECT_EQ(w->isEnabled(), usaveis) << w->objectName().toStdString();
        for (QRadioButton* r : f.chkTipoSaidaTempo->findChildren<QRadioButton*>())
            EXPECT_EQ(r->isEnabled(), usaveis) << r->text().toStdString();
    };
    opcoesUsaveis(false);
    f.chkIncluiAnimacaoTempo->click();
    EXPECT_EQ(nivel(f.grpTempoAnimacao), alFull);
    opcoesUsaveis(true);
    // The image counter is chosen there.
    f.chkTipoSaidaTempo->findChildren<QRadioButton*>().at(TFrameAnimacao::kTipoContador)->click();
    EXPECT_EQ(f.chkTipoSaidaTempo->ItemIndex(), TFrameAnimacao::kTipoContador);
    EXPECT_EQ(f.bokDefineComeco->currentWidget(), f.tabContador);
    f.chkTipoSaidaTempo->setItemIndex(TFrameAnimacao::kTipoData);
    f.chkIncluiAnimacaoTempo->click();
    opcoesUsaveis(false);
}

TEST(FrameAnimacao, CounterPageLocksTheDate)
{
    TFrameAnimacao f;
    f.chkIncluiAnimacaoTempo->setChecked(true);
    // In Qt setChecked does not emit clicked, so the handler is called by hand after the state is
    // set.
    f.chkIncluiAnimacaoTempoClick();
    EXPECT_EQ(f.bokDefineComeco->currentWidget(), f.tabTempo);
    f.chkTipoSaidaTempo->setItemIndex(TFrameAnimacao::kTipoContador);
    f.chkTipoSaidaTempoClick();
    EXPECT_EQ(f.bokDefineComeco->currentWidget(), f.tabContador);
    EXPECT_EQ(nivel(f.txtDataInicial), alReadOnly);
    // Leaving the counter must undo both of its effects, the page and the locked date. The two
    // date kinds share tabTempo and differ in whether the edit takes a time of day.
    f.chkTipoSaidaTempo->setItemIndex(TFrameAnimacao::kTipoDataHora);
    f.chkTipoSaidaTempoClick();
    EXPECT_EQ(f.bokDefineComeco->currentWidget(), f.tabTempo);
    EXPECT_EQ(nivel(f.txtDataInicial), alFull);
    EXPECT_TRUE(f.txtDataInicial->comHora());
    f.chkTipoSaidaTempo->setItemIndex(TFrameAnimacao::kTipoData);
    f.chkTipoSaidaTempoClick();
    EXPECT_FALSE(f.txtDataInicial->comHora());
}

TEST(FrameAnimacao, FileChoicesAndTheSettingsRead)
{
    TFrameAnimacao f;
    QStringList filtros;
    // The hook stands in for the file dialog: it notes the filters, picks a name by the dialog's
    // kind and returns true for an accepted choice. It holds filtros by reference, so it is
    // removed before that local goes out of scope.
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        filtros << d.Filters().join(';');
        d.setFileName(d.kind() == TFileDialogZv::Open ? "/tmp/base.srf" : "/tmp/filme.gif");
        return true;
    });
    f.btnProcuraMapaBase->click();
    f.btnProcuraArqAnimacao->click();
    TFileDialogZv::setHook({});
    EXPECT_EQ(filtros, (QStringList{"*.srf (*.srf)", "*.gif (*.gif)"}));
    EXPECT_EQ(f.txtArqMapaBase->text(), "/tmp/base.srf");
    EXPECT_EQ(f.txtArqAnimacao->text(), "/tmp/filme.gif");

    f.AtualizaCombos({"0", "1800", "3600"});
    f.cmbTempoFinal->setCurrentIndex(2);
    f.spnPulados->setValue(1);
    const TOpcoesAnimacao o = LeOpcoesAnimacao(f);
    // The first and last times are read as list positions, not as seconds: choosing 3600 in the
    // final list gives 2. The 0 comes from AtualizaCombos, which selects the first start time.
    EXPECT_EQ(o.primeiro, 0);
    EXPECT_EQ(o.ultimo, 2);
    EXPECT_EQ(o.pulados, 1);
    // From here to the font size and time kind the test has set nothing, so these values are the
    // ones a new frame starts with.
    EXPECT_TRUE(o.novasImagens);
    EXPECT_TRUE(o.geraAnimacao);
    EXPECT_FALSE(o.acumuladas);
    EXPECT_FALSE(o.incluiTempo);
    EXPECT_EQ(o.resolucao, 100);
    EXPECT_EQ(o.posX, 7);
    EXPECT_EQ(o.posY, 6);
    EXPECT_EQ(o.tamanhoFonte, 11);
    EXPECT_EQ(o.tipoTempo, TFrameAnimacao::kTipoData);
    EXPECT_EQ(o.arquivoAnimacao, "/tmp/filme.gif");
    EXPECT_EQ(o.arquivoMapaBase, "/tmp/base.srf");
}
