// The edit lock held over a page's controls: whatever the page's own code
// does while the model is locked (enable a button from a data link, raise a
// group's level, make a field writable) leaves the inputs locked; reading
// buttons and the controls declared outside the lock stay usable; once the
// lock goes, each control shows what the page last asked for.
#include "TrancaEntradas.h"

#include "PlainButtons.h"
#include "PlainContainers.h"
#include "PlainEdits.h"

#include <gtest/gtest.h>
#include <QCheckBox>

#include <functional>

namespace {

// A page as the model frame holds it: the root given the read-only level
// and then locked, as a model with results opens.
struct Pagina {
    TGroupBoxZv raiz;
    TBitBtnZv* muda = new TBitBtnZv(&raiz);
    TBitBtnZv* le = new TBitBtnZv(&raiz);
    TEditZv* campo = new TEditZv(&raiz);
    TGroupBoxZv* grupo = new TGroupBoxZv(&raiz);
    TBitBtnZv* doGrupo = new TBitBtnZv(grupo);
    TGroupBoxZv* resultados = new TGroupBoxZv(&raiz);
    TBitBtnZv* ver = new TBitBtnZv(resultados);
    QCheckBox* marcada = new QCheckBox(&raiz);
    QCheckBox* solta = new QCheckBox(&raiz);
    TTrancaEntradas tranca{nullptr};

    Pagina()
    {
        le->setActionType(atRead);
        resultados->S()->setParentLevel(false);
        MarcaEntradaModelo(marcada);
        tranca.adicionaRaiz(&raiz);
        raiz.S()->setInterfaceLevel(alReadOnly);
        tranca.aplica(true);
    }
    void destrava()
    {
        tranca.aplica(false);
        raiz.S()->setInterfaceLevel(alFull);
    }
};

} // namespace

TEST(TrancaEntradas, APagesOwnCodeGivesNoInputBackWhileTheModelIsLocked)
{
    const struct {
        const char* caso;
        std::function<void(Pagina&)> pagina; // what the page's code does while locked
        std::function<bool(Pagina&)> usavel; // whether the user can change it
        bool travada;                        // usable while locked
        bool destravada;                     // usable once unlocked
    } casos[] = {
        {"a data link enables the remove button", [](Pagina& p) { p.muda->setEnabled(true); },
         [](Pagina& p) { return p.muda->isEnabled(); }, false, true},
        {"a box raises its group's level", [](Pagina& p) { p.grupo->S()->setAccessLevel(alFull); },
         [](Pagina& p) { return p.doGrupo->isEnabled(); }, false, true},
        {"a field made writable again", [](Pagina& p) { p.campo->setReadOnly(false); },
         [](Pagina& p) { return !p.campo->isReadOnly(); }, false, true},
        {"a field's level raised", [](Pagina& p) { p.campo->S()->setAccessLevel(alFull); },
         [](Pagina& p) { return !p.campo->isReadOnly(); }, false, true},
        {"a plain box of the model enabled", [](Pagina& p) { p.marcada->setEnabled(true); },
         [](Pagina& p) { return p.marcada->isEnabled(); }, false, true},
        {"a button that only reads", [](Pagina&) {}, [](Pagina& p) { return p.le->isEnabled(); }, true, true},
        {"a button of the results", [](Pagina& p) { p.ver->setEnabled(true); },
         [](Pagina& p) { return p.ver->isEnabled(); }, true, true},
        {"a plain box that is no input", [](Pagina&) {}, [](Pagina& p) { return p.solta->isEnabled(); }, true, true},
        {"a text its window takes out of the lock",
         [](Pagina& p) {
             p.campo->S()->setParentLevel(false);
             p.campo->S()->setAccessLevel(alFull);
         },
         [](Pagina& p) { return !p.campo->isReadOnly(); }, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Pagina p;
        c.pagina(p);
        EXPECT_EQ(c.usavel(p), c.travada);
        p.destrava();
        EXPECT_EQ(c.usavel(p), c.destravada);
    }
}

// Locked again after an unlock (another model with results becomes current),
// the page's earlier wishes do not leak through.
TEST(TrancaEntradas, LockedAgainAfterAnUnlockHoldsEveryInputAgain)
{
    Pagina p;
    p.muda->setEnabled(true);
    p.destrava();
    ASSERT_TRUE(p.muda->isEnabled());
    p.raiz.S()->setInterfaceLevel(alReadOnly);
    p.grupo->S()->setAccessLevel(alFull);
    p.tranca.aplica(true);
    EXPECT_FALSE(p.muda->isEnabled());
    EXPECT_FALSE(p.doGrupo->isEnabled());
    EXPECT_TRUE(p.campo->isReadOnly());
    EXPECT_TRUE(p.ver->isEnabled());
}
