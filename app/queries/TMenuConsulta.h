// An entry of the generated stored-query menu: the query and the output kind
// it runs. Folder entries of a menu path carry both fields 0 and a submenu.
#pragma once

#include <QAction>
#include <QPointer>

class QMenu;

class TMenuConsulta : public QAction {
    Q_OBJECT
public:
    explicit TMenuConsulta(const QString& caption, QObject* owner);
    ~TMenuConsulta() override;

    int ConsultaID = 0;
    int Tipo = 0;

    // The submenu of a folder or of a query with several output kinds, made
    // on first use under `parent` and freed with the entry.
    QMenu* subMenu(QWidget* parent);
    // True once the entry runs its query when clicked.
    bool Runnable() const { return runnable_; }
    void setRunnable(bool on) { runnable_ = on; }

private:
    QPointer<QMenu> sub_;
    bool runnable_ = false;
};
