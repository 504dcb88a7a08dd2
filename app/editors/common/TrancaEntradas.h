// The edit lock of a model window held over its pages. While a model may
// not be edited (it has results, or a run goes on), every input control the
// lock reaches stays locked, whatever a page's own code does meanwhile: a
// button, a box, a list or a slider disabled, a field read only (and
// looking read only), a grid without editing. A page that enables a button
// from a data link, raises a group's level or makes a field writable again
// changes nothing the user can use; what it asked for is put back once the
// lock goes, before the level and the pages' own logic run again.
//
// A control says once what it is (PapelControle.h): every control under the
// roots that takes what the user gives is an input, of whatever kind (the
// library's controls and plain Qt buttons, boxes, lists, fields, spin edits,
// sliders and grids alike; a control's own parts, as the edit of a spin box
// or the buttons of a tab bar, are the control's), also one a page builds
// later. The lock leaves a control marked as reading (`MarcaLeitura`), one
// that keeps a level of its own (`setParentLevel(false)`), and what lies
// inside either; a button that only reads (`ActionType` atRead) stays usable.
#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QPalette>

#include <map>
#include <optional>
#include <vector>

class QWidget;

class TTrancaEntradas : public QObject {
public:
    explicit TTrancaEntradas(QObject* dono) : QObject(dono) {}

    // The widgets whose controls the lock reaches.
    void adicionaRaiz(QWidget* raiz) { raizes_.push_back(raiz); }

    // Locks (every control reached held at once, and again whenever its
    // enabled or read-only state changes) or unlocks (each control given
    // back what its own code last asked for).
    void aplica(bool travada);
    bool travada() const { return travada_; }

    // Whether the lock reaches `w` (an input under a root), and whether it
    // holds `w` disabled.
    bool alcanca(const QWidget* w) const;
    static bool desabilitaNaTrava(const QWidget* w);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    // What a control's own code asked for while the lock held it.
    struct Pedido {
        std::optional<bool> habilitado;
        std::optional<bool> soLeitura;
        std::optional<QAbstractItemView::EditTriggers> edicao;
        std::optional<QPalette> cores; // the colours of a plain field shown read only
    };
    // Where a widget stands to the lock: under a root and in no control
    // that leaves the lock, a part of another control there, or out of it.
    enum class Posicao { Fora, Parte, Dentro };
    Posicao posicao(const QWidget* w) const;
    void seguraArvore(QWidget* raiz);
    void segura(QWidget* w);
    void segue(QWidget* w);
    void devolve();

    std::vector<QWidget*> raizes_;
    std::map<QObject*, Pedido> pedidos_;
    std::map<QObject*, bool> seguidos_;
    bool travada_ = false;
    bool aplicando_ = false;
};
