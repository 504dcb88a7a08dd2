// The edit lock of a model window held over its pages. While a model may
// not be edited (it has results, or a run goes on), every control the lock
// reaches stays as the read-only level leaves it, whatever a page's own code
// does meanwhile: a button that changes inputs stays disabled, an edit read
// only, a grid without editing. A page that enables a button from a data
// link, raises a group's level or makes a field writable again changes
// nothing the user can use; what it asked for is put back once the lock
// goes, before the level and the pages' own logic run again.
//
// The lock reaches every library control (one that carries an extension)
// and every plain control marked as an input of the model
// (`MarcaEntradaModelo`) under its roots, except a control whose extension
// does not follow its parent's level (results, estimates:
// `setParentLevel(false)`) or that reads results (`ForaDaTrava`), and what
// lies inside it. Buttons that only read (`ActionType` atRead) stay usable;
// lists show their value disabled.
#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QPalette>

#include <map>
#include <optional>
#include <vector>

class QWidget;

// A plain control of a page (one that carries no extension, which no level
// reaches) that writes an input of the model: the edit lock holds it too.
void MarcaEntradaModelo(QWidget* w);
// A control of a page that reads results (a result button, the choices of
// a result table or map) and that the page itself enables: the edit lock
// leaves it, and what lies inside it, to the page.
void ForaDaTrava(QWidget* w);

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

    // Whether the lock reaches `w`, and whether it holds `w` disabled.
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
        std::optional<QPalette> cores; // the colours of a field shown read only
    };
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
