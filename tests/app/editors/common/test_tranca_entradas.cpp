// The edit lock held over a page's controls: whatever the page's own code
// does while the model is locked (enable a button from a data link, raise a
// group's level, make a field writable) leaves the inputs locked; reading
// controls and the controls declared outside the lock stay usable; once the
// lock goes, each control shows what the page last asked for. Every kind of
// control, of the library or plain Qt, is held as an input unless it is
// marked as reading, also one the page builds while the model is locked.
#include "TrancaEntradas.h"

#include "PapelControle.h"
#include "PlainContainers.h"
#include "TiposControle.h"

#include <gtest/gtest.h>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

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
    QCheckBox* entrada = new QCheckBox(&raiz);
    QCheckBox* leitura = new QCheckBox(&raiz);
    TTrancaEntradas tranca{nullptr};

    Pagina()
    {
        le->setActionType(atRead);
        resultados->S()->setParentLevel(false);
        MarcaLeitura(leitura);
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
        {"a plain box enabled", [](Pagina& p) { p.entrada->setEnabled(true); },
         [](Pagina& p) { return p.entrada->isEnabled(); }, false, true},
        {"a button that only reads", [](Pagina&) {}, [](Pagina& p) { return p.le->isEnabled(); }, true, true},
        {"a button of the results", [](Pagina& p) { p.ver->setEnabled(true); },
         [](Pagina& p) { return p.ver->isEnabled(); }, true, true},
        {"a plain box marked as reading", [](Pagina&) {}, [](Pagina& p) { return p.leitura->isEnabled(); }, true, true},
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

namespace {

using editortest::ehCampo;
using editortest::pareceSoLeitura;
using editortest::TipoControle;
using editortest::usavel;

// Where a page puts a control: on the page itself, inside a plain frame
// of it, in a group marked as reading, or marked as reading itself.
enum class Lugar { Pagina, Moldura, GrupoLeitura, Leitura };

QWidget* poe(const TipoControle& t, QWidget* pagina, Lugar l)
{
    QWidget* pai = pagina;
    if (l == Lugar::Moldura)
        pai = new QFrame(pagina);
    if (l == Lugar::GrupoLeitura) {
        pai = new TGroupBoxZv(pagina);
        MarcaLeitura(pai);
    }
    QWidget* w = t.cria(pai);
    if (l == Lugar::Leitura)
        MarcaLeitura(w);
    if (pai != pagina)
        pai->show();
    w->show();
    return w;
}

} // namespace

// Every kind of control, made by the page before the lock or while it
// holds: as an input it takes nothing while the model is locked (a field
// looking read only) and takes again what the page gave it once the lock
// goes; as a reading control (itself or its group marked) it stays usable
// under the window's read-only level and the lock alike.
TEST(TrancaEntradas, EveryKindOfControlIsHeldAsAnInputOrLeftAsAReadingControl)
{
    for (const TipoControle& t : editortest::tiposControle())
        for (const Lugar lugar : {Lugar::Pagina, Lugar::Moldura, Lugar::GrupoLeitura, Lugar::Leitura})
            for (const bool depois : {false, true}) {
                SCOPED_TRACE(std::string(t.nome) + " place " + std::to_string(int(lugar)) +
                             (depois ? " built while locked" : " built before the lock"));
                TPanelZv raiz;
                raiz.show();
                TTrancaEntradas tranca{nullptr};
                tranca.adicionaRaiz(&raiz);
                QWidget* w = depois ? nullptr : poe(t, &raiz, lugar);
                raiz.S()->setInterfaceLevel(alReadOnly);
                tranca.aplica(true);
                if (depois) {
                    w = poe(t, &raiz, lugar);
                    // The page's own code gives what it built to the user.
                    w->setEnabled(true);
                    if (w->property("readOnly").isValid())
                        w->setProperty("readOnly", false);
                    QCoreApplication::processEvents();
                }
                const bool entrada = lugar == Lugar::Pagina || lugar == Lugar::Moldura;
                EXPECT_EQ(usavel(w), !entrada) << "while locked";
                if (entrada && ehCampo(w)) {
                    EXPECT_TRUE(pareceSoLeitura(w)) << "a field held read only looks writable";
                }
                tranca.aplica(false);
                raiz.S()->setInterfaceLevel(alFull);
                EXPECT_TRUE(usavel(w)) << "once unlocked";
                if (ehCampo(w)) {
                    EXPECT_FALSE(pareceSoLeitura(w)) << "a writable field looks read only";
                }
            }
}

// Moving about a locked page stays possible: the arrows of a tab bar and
// the scroll bars of a grid or a text are parts of those controls, which
// the lock holds whole, not inputs of their own.
TEST(TrancaEntradas, TheArrowsAndScrollBarsOfALockedPageStayUsable)
{
    TPanelZv raiz;
    raiz.resize(120, 120);
    auto* abas = new QTabWidget(&raiz);
    abas->setGeometry(0, 0, 100, 60);
    abas->setUsesScrollButtons(true);
    for (int i = 0; i < 12; ++i)
        abas->addTab(new QWidget, QStringLiteral("Aba número %1").arg(i));
    auto* grade = new QTableView(&raiz);
    grade->setModel(new QStandardItemModel(200, 20, grade));
    grade->setGeometry(0, 60, 100, 60);
    auto* texto = new QPlainTextEdit(QString(400, QLatin1Char('x')), &raiz);
    raiz.show();
    // What the page shows before the lock: the arrow to the last tabs and
    // every scroll bar usable.
    const auto movimentos = [&] {
        QStringList usaveis;
        for (QToolButton* b : abas->tabBar()->findChildren<QToolButton*>())
            usaveis << QString::number(b->isEnabled());
        return usaveis;
    };
    const QStringList antes = movimentos();
    ASSERT_TRUE(antes.contains(QStringLiteral("1")));
    TTrancaEntradas tranca{nullptr};
    tranca.adicionaRaiz(&raiz);
    tranca.aplica(true);
    ASSERT_FALSE(usavel(grade));
    ASSERT_FALSE(usavel(texto));
    EXPECT_EQ(movimentos(), antes) << "a tab arrow is locked";
    for (QScrollBar* b : raiz.findChildren<QScrollBar*>()) {
        SCOPED_TRACE(b->parentWidget()->parentWidget()->metaObject()->className());
        EXPECT_TRUE(b->isEnabled());
    }
}

// A control a page builds while the model is locked is held once the code
// that built it is done: one polished before its page marks it as reading
// (a list made editable is) stays usable, an input is held.
TEST(TrancaEntradas, AControlIsHeldByWhatItsPageSaysOnceThePageHasBuiltIt)
{
    TPanelZv raiz;
    raiz.show();
    TTrancaEntradas tranca{nullptr};
    tranca.adicionaRaiz(&raiz);
    tranca.aplica(true);
    auto* busca = new QLineEdit(&raiz);
    busca->ensurePolished();
    MarcaLeitura(busca);
    busca->show();
    auto* entrada = new QLineEdit(&raiz);
    entrada->ensurePolished();
    entrada->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(usavel(busca));
    EXPECT_FALSE(usavel(entrada));
}
